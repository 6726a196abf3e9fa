// SPDX-License-Identifier: GPL-3.0-or-later
// Flexoria: a drill for German verb conjugation.
#include "common/font_substitutes.h"
#include "common/window_title.h"
#include "launch/command_line.h"
#include "window/form1.h"

#include "launch/user_folder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>

namespace {

// Asks for a catalogue in an open dialog, starting in the user's Flexoria folder where there is
// one; empty when the user cancels.
QString chooseCatalogue() {
    QString start = launch::userFolder();
    if (!QDir(start).exists()) start = launch::documentsFolder();
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Drill a Catalogue"), start,
                                        QStringLiteral("Verb catalogues (*.txt);;All files (*)"));
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A drill for German verb conjugation."));
    parser.addPositionalArgument(
        QStringLiteral("catalogue"),
        QStringLiteral("The verb data file to drill (default: Verb12Data.txt in the working "
                       "folder)."),
        QStringLiteral("[catalogue]"));
    const QCommandLineOption choose(
        QStringLiteral("choose-catalogue"),
        QStringLiteral("Ask for the catalogue in an open dialog, starting in the folder Flexoria "
                       "in your documents folder."));
    parser.addOption(choose);
    launch::answerWithoutDisplay(argc, argv, parser, "flexoria", 1);

    QApplication app(argc, argv);
    launch::readArguments(parser, "flexoria", 1);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    // Lets docks match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.Flexoria"));
    QApplication::setWindowIcon(
        QIcon(launch::installedIcon(QStringLiteral("io.github.flexoria.Flexoria"))));
    flexoria::installFontSubstitutes();
    QString catalogue = parser.positionalArguments().value(0);
    if (catalogue.isEmpty() && parser.isSet(choose)) {
        catalogue = chooseCatalogue();
        if (catalogue.isEmpty()) return 0;
    }
    drill::TForm1 form;
    if (!catalogue.isEmpty()) {
        form.setCatalogueFile(catalogue);
        form.setWindowTitle(
            flexoria::windowTitle(QFileInfo(catalogue).fileName(), QStringLiteral("Flexoria")));
    }
    form.show();
    return QApplication::exec();
}
