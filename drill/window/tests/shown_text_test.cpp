// SPDX-License-Identifier: GPL-3.0-or-later
// Text from the data file and from the learner shown as it stands: the header lines and the
// message boxes never read it as HTML, and Restore puts back exactly what the learner typed.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"
#include "window/dialogs.h"
#include "window/layout_style.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;

namespace {

// Types the text into the widget as key events that carry it.
void type(QWidget* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// What a modal message box showed, read while it is open.
struct ShownBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QRect screen;
};

// Runs `open`, which shows a modal message box, and closes the box once it is read.
ShownBox readMessageBox(const std::function<void()>& open) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = {box->text(), box->textFormat(), box->frameGeometry(),
                 box->screen()->availableGeometry()};
        box->done(QMessageBox::Ok);
    });
    open();
    return shown;
}

} // namespace

class ShownTextTest : public QObject {
    Q_OBJECT
private slots:
    void headerLinesShowTheirValuesAsTheyStand_data();
    void headerLinesShowTheirValuesAsTheyStand();
    void messageBoxesArePlainAndCentred_data();
    void messageBoxesArePlainAndCentred();
    void restoreGivesBackWhatWasTyped_data();
    void restoreGivesBackWhatWasTyped();
};

void ShownTextTest::headerLinesShowTheirValuesAsTheyStand_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("bold tags and leading blanks") << QByteArray("  <b>anrufen</b> ruft an");
    QTest::newRow("entity and blank runs") << QByteArray("a &lt; b   c");
    QTest::newRow("line break tag") << QByteArray("a<br>b");
}

// Each header line's label is as wide as its value drawn character by character (within a pixel of
// rounding), blanks and markup included.
void ShownTextTest::headerLinesShowTheirValuesAsTheyStand() {
    QFETCH(QByteArray, value);
    verbdata::testing::RecordSpec verb;
    verb.headers[0] = {value.toStdString(), value.toStdString()};
    const std::string data = verbdata::testing::dataFile({verb});
    testing::StartedWindow started(&data);
    for (QLabel* line :
         {control<QLabel>(*started.form, "Label9"), control<QLabel>(*started.form, "Label15")}) {
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->text(), QString::fromLatin1(value));
        const int drawn = line->fontMetrics().horizontalAdvance(line->text());
        QVERIFY2(qAbs(line->width() - drawn) <= 1,
                 qPrintable(QStringLiteral("%1 wide, %2 drawn").arg(line->width()).arg(drawn)));
    }
}

void ShownTextTest::messageBoxesArePlainAndCentred_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("error") << true;
    QTest::newRow("information") << false;
}

void ShownTextTest::messageBoxesArePlainAndCentred() {
    QFETCH(bool, error);
    const QString text = QStringLiteral("Cannot open file /tmp/a<b>x</b>/Verb12Data.txt.");
    MessageBoxDialogs dialogs;
    const ShownBox shown =
        readMessageBox([&] { error ? dialogs.showError(text) : dialogs.showInformation(text); });
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.frame.center(), shown.screen.center());
}

void ShownTextTest::restoreGivesBackWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("showAll");
    for (bool showAll : {true, false}) {
        const char* how = showAll ? "Show All" : "Show Correct";
        QTest::addRow("%s: arrow", how) << QStringLiteral("a\u2192b") << showAll;
        QTest::addRow("%s: o with double acute", how) << QStringLiteral("a\u0151b") << showAll;
        QTest::addRow("%s: emoji", how) << QStringLiteral("a\U0001F600b") << showAll;
        QTest::addRow("%s: umlaut", how) << QStringLiteral("\u00e4\u00df") << showAll;
    }
}

void ShownTextTest::restoreGivesBackWhatWasTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, showAll);
    const std::string data = verbdata::testing::dataFile({verbdata::testing::RecordSpec{}});
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QVERIFY(started.exposed);
    QTest::mouseClick(sheetBoxOf(form, 5), Qt::LeftButton);
    type(sheetBoxOf(form, 5), typed);
    QCOMPARE(sheetBoxOf(form, 5)->text(), typed);

    // Test Answers compares the entry's Windows-1252 bytes: none of these is the form.
    control<QPushButton>(form, "btnTestAnswers")->click();
    QCOMPARE(sheetBoxOf(form, 5)->palette().color(QPalette::Base), kMismatchColour);

    if (showAll) {
        control<QPushButton>(form, "btnShowAll")->click();
        QCOMPARE(sheetBoxOf(form, 5)->text(), QStringLiteral("t0b5"));
        control<QPushButton>(form, "btnShowAllRestore")->click();
    } else {
        control<QPushButton>(form, "btnShowCorrect")->click();
        QCOMPARE(sheetBoxOf(form, 5)->text(), QStringLiteral("t0b5"));
        control<QPushButton>(form, "btnShowCorrectRestore")->click();
    }
    QCOMPARE(sheetBoxOf(form, 5)->text(), typed);
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
