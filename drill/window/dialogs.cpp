// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "common/message_box.h"

#include <QApplication>

namespace drill {

void MessageBoxDialogs::showError(const QString& message) {
    flexoria::showMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                             message);
}

void MessageBoxDialogs::showInformation(const QString& text) {
    flexoria::showMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, nullptr,
                             {}, true);
}

} // namespace drill
