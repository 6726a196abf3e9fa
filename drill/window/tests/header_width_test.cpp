// SPDX-License-Identifier: GPL-3.0-or-later
// Every verb of the shipped catalogue, selected in the real window after its first activation:
// both header lines are drawn whole, each label as wide as its text and ending inside the window.
// Run on a real display (the X server the learner has) as well as offscreen: the label's font is
// the one the window gave it, not one made for the measurement.
//
//   header_width_test PATH/TO/Verb12Data.txt
#include "window/testing/window_fixture.h"

#include "verbdata/lines.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>
#include <string>

using namespace drill;
using drill::testing::control;

namespace {

QString cataloguePath;

} // namespace

class HeaderWidthTest : public QObject {
    Q_OBJECT
private slots:
    void everyHeaderLineIsShownWhole();
};

void HeaderWidthTest::everyHeaderLineIsShownWhole() {
    std::string data;
    QVERIFY2(verbdata::readFile(cataloguePath.toStdString(), data), qPrintable(cataloguePath));
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    auto* verbs = control<QComboBox>(form, "ComboBox1");
    QVERIFY(verbs->count() > 0);

    QStringList cut;
    int widest = 0;
    for (int verb = 0; verb < verbs->count(); ++verb) {
        verbs->setCurrentIndex(verb);
        for (QLabel* line : {control<QLabel>(form, "Label9"), control<QLabel>(form, "Label15")}) {
            // The font the learner reads: the default set's, as the activation gave it.
            QCOMPARE(line->font().family(), QStringLiteral("Franklin Gothic Medium"));
            QCOMPARE(line->font().pointSize(), 16);
            QCOMPARE(line->x(), 609);
            const int drawn = line->fontMetrics().horizontalAdvance(line->text());
            const int right = line->x() + std::max(drawn, line->width());
            widest = std::max(widest, right);
            if (line->width() < drawn || right > form.width())
                cut << QStringLiteral("%1: \"%2\" ends at %3 of %4")
                           .arg(verbs->itemText(verb).trimmed(), line->text())
                           .arg(right)
                           .arg(form.width());
        }
    }
    std::printf("%s: the widest header line ends at %d of %d pixels\n",
                qPrintable(QGuiApplication::platformName()), widest, form.width());
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("header lines cut at the window's edge:\n  ") +
                        cut.join(QStringLiteral("\n  "))));
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/Verb12Data.txt [QTEST OPTIONS]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    cataloguePath = QString::fromLocal8Bit(argv[1]);
    HeaderWidthTest test;
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "header_width_test.moc"
