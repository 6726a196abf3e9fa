// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs of the trim window, behind a seam so that tests can script them.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace trim {

class TrimDialogs {
public:
    virtual ~TrimDialogs() = default;
    // Builds what the next save asks with, while the window waits for a click.
    virtual void prepare(QWidget* /*parent*/) {}
    // Asks for the file to save to; nothing when the user cancels.
    virtual std::optional<QString> askSavePath(QWidget* parent) = 0;
    // Asks for the file to save to and hands it to `save`, not at all when the user cancels. In
    // the browser, which cannot wait for an answer, the question is still open when this returns.
    virtual void askSavePathThen(QWidget* parent, const std::function<void(const QString&)>& save) {
        if (std::optional<QString> path = askSavePath(parent)) save(*path);
    }
    // Hands on the file just saved: in the browser as a download under its name, after which it
    // is gone from the page's memory; on the desktop it stays where it was saved.
    virtual void deliver(const QString& /*path*/) {}
    // The default error report: an error icon, the application title as caption, one OK button.
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // The message after a save: an information or a warning icon, the application title as
    // caption, one OK button; the details, when there are any, behind a button.
    virtual void showSaved(QWidget* parent, bool warning, const QString& message,
                           const QString& details) = 0;
};

// Qt's own icons for the dialogs and message boxes, found without a search of the icon folders.
void skipFallbackIconSearch();

// The standard save-file dialog and message boxes centred on the screen. In the browser: a
// question for the download's name, and the download (save_dialog_web.cpp).
class StandardDialogs : public TrimDialogs {
public:
    StandardDialogs();
    ~StandardDialogs() override;
    void prepare(QWidget* parent) override;
    std::optional<QString> askSavePath(QWidget* parent) override;
#ifdef __EMSCRIPTEN__
    void askSavePathThen(QWidget* parent, const std::function<void(const QString&)>& save) override;
    void deliver(const QString& path) override;
#endif
    void showError(QWidget* parent, const QString& message) override;
    void showSaved(QWidget* parent, bool warning, const QString& message,
                   const QString& details) override;

private:
    // The save dialog built ahead, used once: each save starts as a new dialog does.
    std::unique_ptr<QFileDialog> saveDialog;
};

} // namespace trim
