// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "common/message_box.h"

#include <QApplication>

namespace drill {

void MessageBoxDialogs::showError(const QString& message) {
    flexoria::CentredMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                    message);
    box.exec();
}

void MessageBoxDialogs::showInformation(const QString& text) {
    flexoria::CentredMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace drill
