// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_substitutes.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace flexoria {

void addBundledFonts() {
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

} // namespace flexoria
