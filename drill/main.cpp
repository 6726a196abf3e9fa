// Flexoria: a drill for German verb conjugation.
#include "appearance/font_substitutes.h"
#include "launch/command_line.h"
#include "window/form1.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A drill for German verb conjugation."));
    parser.addPositionalArgument(
        QStringLiteral("catalogue"),
        QStringLiteral("The verb data file to drill (default: Verb12Data.txt in the working "
                       "folder)."),
        QStringLiteral("[catalogue]"));
    launch::answerWithoutDisplay(argc, argv, parser, "flexoria");

    QApplication app(argc, argv);
    launch::readArguments(parser, "flexoria", 1);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    // Lets docks match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.Flexoria"));
    drill::installFontSubstitutes();
    drill::TForm1 form;
    if (!parser.positionalArguments().isEmpty()) {
        const QString catalogue = parser.positionalArguments().constFirst();
        form.setCatalogueFile(catalogue);
        form.setWindowTitle(
            QStringLiteral("%1 \u2014 Flexoria").arg(QFileInfo(catalogue).fileName()));
    }
    form.show();
    return QApplication::exec();
}
