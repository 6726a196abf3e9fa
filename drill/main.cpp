// Flexoria: a drill for German verb conjugation.
#include "appearance/font_substitutes.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    drill::installFontSubstitutes();
    drill::TForm1 form;
    form.show();
    return QApplication::exec();
}
