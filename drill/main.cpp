// Flexoria: a drill for German verb conjugation.
#include "common/font_substitutes.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    // Lets docks match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.Flexoria"));
    flexoria::installFontSubstitutes();
    drill::TForm1 form;
    form.show();
    return QApplication::exec();
}
