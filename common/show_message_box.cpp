// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message boxes wait for their OK; the browser's twin is show_message_box_web.cpp.
#include "message_box.h"

namespace flexoria {

void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QWidget* parent, const QString& details, bool okIsDefault) {
    CentredMessageBox box(icon, title, text, parent);
    box.setDetailedText(details);
    if (okIsDefault) box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace flexoria
