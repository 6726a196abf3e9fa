#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace drill {

void MessageBoxDialogs::showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.exec();
}

void MessageBoxDialogs::showInformation(const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace drill
