// Flexoria Trim: builds a smaller verb data file from the verbs listed in "listin.txt".
#include "trim_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Flexoria Trim"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.flexoria.FlexoriaTrim"));
    // The window's Windows font names, with free look-alikes where they are not installed.
    QFont::insertSubstitutions(QStringLiteral("Consolas"),
                               {QStringLiteral("Inconsolata"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Franklin Gothic Medium"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    trim::TrimWindow window;
    window.show();
    return app.exec();
}
