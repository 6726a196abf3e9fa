// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include "common/message_box.h"

#include <QApplication>
#include <QFileDialog> // for the destructor of the dialog held ahead
#include <QIcon>

namespace trim {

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

StandardDialogs::StandardDialogs() = default;
StandardDialogs::~StandardDialogs() = default;

void StandardDialogs::showError(QWidget* parent, const QString& message) {
    skipFallbackIconSearch();
    flexoria::showMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                             parent);
}

void StandardDialogs::showSaved(QWidget* parent, bool warning, const QString& message,
                                const QString& details) {
    skipFallbackIconSearch();
    flexoria::showMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information,
                             QApplication::applicationDisplayName(), message, parent, details);
}

} // namespace trim
