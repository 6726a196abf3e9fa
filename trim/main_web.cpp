// SPDX-License-Identifier: GPL-3.0-or-later
// Flexoria Trim in the browser: the trim window beside its inputs (the wanted list and the
// catalogue), the site's catalogue downloaded compressed, the trimmed file offered as a
// download. The desktop's twin is main.cpp.
#include "common/font_substitutes.h"
#include "common/page.h"
#include "trim_page.h"
#include "trim_window.h"
#include "verbdata/download.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Flexoria Trim"));
    flexoria::addBundledFonts();
    flexoria::installFontSubstitutes();
    auto* page = new trim::TrimPage;
    verbdata::downloadCompressed("Verb12Data.txt.gz",
                                 [page](std::optional<verbdata::FileBytes> catalogue) {
                                     page->siteCatalogueArrived(std::move(catalogue));
                                 });
    page->show();
    flexoria::announceShown();
    return QApplication::exec();
}
