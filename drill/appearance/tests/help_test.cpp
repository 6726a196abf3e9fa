// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel: its text, showing and hiding it, and the Secret Check Box.
#include "window/testing/window_fixture.h"

#include "text/ansi.h"

#include "verbdata/testing/record_builder.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;

namespace {

// Two plain verbs with the record builder's forms.
const std::string kTwoVerbs = verbdata::testing::dataFile({{}, {}});

bool covers(QWidget* area, QWidget* found) {
    return found == area || area->isAncestorOf(found);
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void memoHoldsTheHelpTextByteForByte();
    void everyHelpLineFitsTheMemoUnwrapped();
    void helpShowsThePanelAndCloseHidesIt();
    void memoIsReadOnlyAndKeepsItsScrollPosition();
    void fontButtonWorksWhileThePanelIsShown();
    void secretCheckBoxMakesTheRefillShowAllForms();
};

void HelpTest::memoHoldsTheHelpTextByteForByte() {
    QFile fixture(QStringLiteral(HELP_TEXT_FIXTURE));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QList<QByteArray> expected = fixture.readAll().split('\n');
    QCOMPARE(expected.size(), 42); // 41 lines, each ended by a line feed

    testing::StartedWindow started(&kTwoVerbs, false);
    QVERIFY(started.start());
    QPlainTextEdit& memo = *control<QPlainTextEdit>(*started.form, "ksoOfficeMemo1");
    QCOMPARE(memo.document()->blockCount(), 41);
    const std::string shown = toAnsi(memo.toPlainText() + QLatin1Char('\n'));
    const QList<QByteArray> lines = QByteArray::fromStdString(shown).split('\n');
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], expected[i]);
}

// The help text's lines were broken to the memo's width: each shows as one line on the screen.
void HelpTest::everyHelpLineFitsTheMemoUnwrapped() {
    testing::StartedWindow started(&kTwoVerbs);
    QTest::mouseClick(control<QPushButton>(*started.form, "btnHelp"), Qt::LeftButton);
    QPlainTextEdit& memo = *control<QPlainTextEdit>(*started.form, "ksoOfficeMemo1");
    QCoreApplication::processEvents(); // the memo takes its width as it is shown
    QStringList wrapped;
    for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next())
        if (memo.document()->documentLayout()->blockBoundingRect(line).isValid() &&
            line.layout()->lineCount() != 1)
            wrapped << QStringLiteral("line %1 in %2 lines")
                           .arg(line.blockNumber() + 1)
                           .arg(line.layout()->lineCount());
    QVERIFY2(wrapped.isEmpty(), qPrintable(memo.font().toString() + ": " + wrapped.join(", ")));
}

void HelpTest::helpShowsThePanelAndCloseHidesIt() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    sheetBoxOf(form, 5)->setFocus();
    sheetBoxOf(form, 5)->setText(QStringLiteral("entry"));
    QCOMPARE(form.practiceState().activeBox, 5);

    for (int showing = 0; showing < 2; ++showing) {
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QVERIFY(control<QFrame>(form, "helppanel")->isVisible());
        QCOMPARE(control<QFrame>(form, "helppanel")->pos(), QPoint(34, 24));
        // It lies over the sheet, the action panels and the lists; "F" and "H" stay outside.
        QVERIFY(covers(control<QFrame>(form, "helppanel"), form.childAt(300, 300)));
        QVERIFY(covers(control<QFrame>(form, "helppanel"), form.childAt(600, 150)));
        QVERIFY(covers(control<QFrame>(form, "helppanel"), form.childAt(200, 60)));
        QCOMPARE(form.childAt(989, 8), control<QPushButton>(form, "ksoOfficeButton1"));
        QCOMPARE(form.childAt(1005, 8), control<QPushButton>(form, "btnHelp"));

        // "H" again changes nothing.
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QVERIFY(control<QFrame>(form, "helppanel")->isVisible());
        QCOMPARE(control<QFrame>(form, "helppanel")->pos(), QPoint(34, 24));

        QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton2"), Qt::LeftButton);
        QVERIFY(control<QFrame>(form, "helppanel")->isHidden());
        QCOMPARE(control<QFrame>(form, "helppanel")->pos(), QPoint(34, 24));
        QCOMPARE(form.childAt(250, 265), sheetBoxOf(form, 5));
    }
    // Showing and hiding left the sheet and the practice state alone.
    QCOMPARE(sheetBoxOf(form, 5)->text(), QStringLiteral("entry"));
    QCOMPARE(form.practiceState().activeBox, 5);
    QVERIFY(!control<QCheckBox>(form, "SecretCheckBox")->isChecked());
}

void HelpTest::memoIsReadOnlyAndKeepsItsScrollPosition() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
    QPlainTextEdit& memo = *control<QPlainTextEdit>(form, "ksoOfficeMemo1");
    const QString text = memo.toPlainText();
    QScrollBar& bar = *memo.verticalScrollBar();
    QVERIFY(bar.maximum() > 0);

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_PageDown);
    const int scrolled = bar.value();
    QVERIFY(scrolled > 0);
    QTest::keyClicks(&memo, QStringLiteral("typed"));
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Delete);
    QTest::keyClick(&memo, Qt::Key_Return);
    QCOMPARE(memo.toPlainText(), text);

    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton2"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
    QCOMPARE(bar.value(), scrolled);
    QCOMPARE(memo.toPlainText(), text);
}

void HelpTest::fontButtonWorksWhileThePanelIsShown() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    QVERIFY(control<FaceList>(form, "ComboBox4")->isVisible() &&
            control<QComboBox>(form, "ComboBox5")->isVisible() &&
            control<QComboBox>(form, "ComboBox6")->isVisible());
    // The lists lie beneath the panel, all but a narrow strip of the size list.
    QVERIFY(covers(control<QFrame>(form, "helppanel"), form.childAt(700, 60)));
    QVERIFY(covers(control<QFrame>(form, "helppanel"), form.childAt(960, 60)));
    QVERIFY(covers(control<QComboBox>(form, "ComboBox6"), form.childAt(980, 60)));
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    QVERIFY(control<FaceList>(form, "ComboBox4")->isHidden());
    QVERIFY(control<QFrame>(form, "helppanel")->isVisible());
}

void HelpTest::secretCheckBoxMakesTheRefillShowAllForms() {
    testing::StartedWindow started(&kTwoVerbs, false);
    TForm1& form = *started.form;
    QVERIFY(started.start());
    QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
    auto* secret = control<QCheckBox>(form, "SecretCheckBox");
    QTest::mouseClick(secret, Qt::LeftButton);
    QVERIFY(secret->isChecked());
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton2"), Qt::LeftButton);

    control<QComboBox>(form, "ComboBox1")->setCurrentIndex(1);
    int shown = 0;
    for (int k = 1; k <= kSheetBoxes; ++k) {
        if (sheetBoxOf(form, k)->isHidden()) continue;
        ++shown;
        QCOMPARE(sheetBoxOf(form, k)->text(),
                 QString::fromStdString(verbdata::testing::defaultForm(0, k)));
    }
    QVERIFY(shown > 0);

    QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
    QTest::mouseClick(secret, Qt::LeftButton);
    QVERIFY(!secret->isChecked());
    control<QComboBox>(form, "ComboBox2")->setCurrentIndex(1);
    for (int k = 1; k <= kSheetBoxes; ++k)
        QCOMPARE(sheetBoxOf(form, k)->text(), QString());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
