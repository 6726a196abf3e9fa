// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "common/message_box.h"

#include <QApplication>
#include <QFileDialog>

namespace trim {

std::optional<QString> StandardDialogs::askSavePath(QWidget* parent) {
    // No title, filter, default suffix or proposed name of our own, and an existing file is
    // replaced without asking.
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void StandardDialogs::showError(QWidget* parent, const QString& message) {
    flexoria::CentredMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                    message, parent);
    box.exec();
}

void StandardDialogs::showSaved(QWidget* parent, bool warning, const QString& message,
                                const QString& details) {
    flexoria::CentredMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                                    QApplication::applicationDisplayName(), message, parent);
    box.setDetailedText(details);
    box.exec();
}

} // namespace trim
