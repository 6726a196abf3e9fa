// SPDX-License-Identifier: GPL-3.0-or-later
// The save question on the desktop: the standard save-file dialog. The browser's twin is
// save_dialog_web.cpp.
#include "dialogs.h"

#include <QFileDialog>

namespace trim {

namespace {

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

} // namespace trim
