// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser a box cannot be waited for (the page would stop): it is opened, window-modal
// over its parent (application-modal without one), and the program goes on. The desktop's twin is
// show_message_box.cpp.
#include "message_box.h"

#include <QTimer>

namespace flexoria {

void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QWidget* parent, const QString& details, bool okIsDefault) {
    auto* box = new CentredMessageBox(icon, title, text, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDetailedText(details);
    if (okIsDefault) box->setDefaultButton(QMessageBox::Ok);
    box->open();
    // A box opened while a window is being shown (the drill's, from its show handler) would lie
    // beneath that window: once it is up, the box comes on top.
    QTimer::singleShot(0, box, [box] {
        box->raise();
        box->activateWindow();
    });
}

} // namespace flexoria
