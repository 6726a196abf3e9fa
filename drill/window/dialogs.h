// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes the drill shows, behind a seam so that tests can record them.
#pragma once

#include <QString>

class QWidget;

namespace drill {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The default error report: an error icon, the application title as caption, one OK button.
    virtual void showError(const QString& message) = 0;
    // The information box of the catalogue loading: title "Information", one OK button.
    virtual void showInformation(const QString& text) = 0;
};

// Real message boxes, centred on the screen: modal on the desktop, open without waiting in
// the browser.
class MessageBoxDialogs : public Dialogs {
public:
    void showError(const QString& message) override;
    void showInformation(const QString& text) override;
};

} // namespace drill
