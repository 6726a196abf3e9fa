// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "common/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>

namespace trim {

namespace {

// With no icon theme chosen, Qt falls back on hicolor, which holds programs' own icons and none
// of the folder, file, arrow and message icons that the dialogs ask for; Qt would still look for
// each of them in every one of hicolor's hundreds of folders, on every search path, at the cost
// of tens of thousands of file look-ups. Searched only among the program's resources (an empty
// list would mean the default paths), the dialogs show Qt's own icons at once. A real icon theme
// stays in use.
void skipFallbackIconSearch() {
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QIcon::fallbackThemeName())
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

// No title, filter, default suffix or proposed name of our own, and an existing file is replaced
// without asking.
std::unique_ptr<QFileDialog> newSaveDialog(QWidget* parent) {
    skipFallbackIconSearch();
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

} // namespace

StandardDialogs::StandardDialogs() = default;
StandardDialogs::~StandardDialogs() = default;

// Building the dialog (its file list, icons and settings) takes about as long as picking the
// records of a large catalogue; done ahead, the click shows it at once.
void StandardDialogs::prepare(QWidget* parent) {
    if (!saveDialog || saveDialog->parentWidget() != parent) saveDialog = newSaveDialog(parent);
}

std::optional<QString> StandardDialogs::askSavePath(QWidget* parent) {
    prepare(parent); // unless the window has had the time
    const std::unique_ptr<QFileDialog> dialog = std::move(saveDialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

void StandardDialogs::showError(QWidget* parent, const QString& message) {
    skipFallbackIconSearch();
    flexoria::CentredMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                    message, parent);
    box.exec();
}

void StandardDialogs::showSaved(QWidget* parent, bool warning, const QString& message,
                                const QString& details) {
    skipFallbackIconSearch();
    flexoria::CentredMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                                    QApplication::applicationDisplayName(), message, parent);
    box.setDetailedText(details);
    box.exec();
}

} // namespace trim
