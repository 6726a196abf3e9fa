// Flexoria: a drill for German verb conjugation.
#include "window/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flexoria"));
    drill::TForm1 form;
    form.show();
    return QApplication::exec();
}
