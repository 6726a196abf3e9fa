// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs of the trim window, behind a seam so that tests can script them.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace trim {

class TrimDialogs {
public:
    virtual ~TrimDialogs() = default;
    // Asks for the file to save to; nothing when the user cancels.
    virtual std::optional<QString> askSavePath(QWidget* parent) = 0;
    // The default error report: an error icon, the application title as caption, one OK button.
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // The message after a save: an information or a warning icon, the application title as
    // caption, one OK button; the details, when there are any, behind a button.
    virtual void showSaved(QWidget* parent, bool warning, const QString& message,
                           const QString& details) = 0;
};

// The standard save-file dialog and message boxes centred on the screen.
class StandardDialogs : public TrimDialogs {
public:
    std::optional<QString> askSavePath(QWidget* parent) override;
    void showError(QWidget* parent, const QString& message) override;
    void showSaved(QWidget* parent, bool warning, const QString& message,
                   const QString& details) override;
};

} // namespace trim
