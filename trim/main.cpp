// Flexoria Trim: builds a smaller verb data file from the verbs listed in "listin.txt".
#include "common/font_substitutes.h"
#include "trim_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Flexoria Trim"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.FlexoriaTrim"));
    flexoria::installFontSubstitutes();
    trim::TrimWindow window;
    window.show();
    return app.exec();
}
