// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the practice actions on the real window: each acts on the box the learner is typing
// in and leaves the focus there; the help keeps Tab on itself; only the focused box has a caret.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;
using verbdata::testing::RecordSpec;

namespace {

// A plain verb: its present shows E5 to E8 ("lerne", "lernst", "lernen", "lernt") and E21 to E24.
std::string oneVerb() {
    RecordSpec lernen;
    lernen.forms = {{{0, 5}, "lerne"}, {{0, 6}, "lernst"}, {{0, 7}, "lernen"}, {{0, 8}, "lernt"}};
    return verbdata::testing::dataFile({lernen});
}

bool marked(QWidget* box) {
    return box->accessibleDescription().contains(QLatin1String("wrong"));
}

// Types into E6 as the learner does: clicked into, then the letters.
void typeInto(EntryBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysActOnTheBoxBeingTyped_data();
    void keysActOnTheBoxBeingTyped();
    void returnInASheetBoxTests();
    void helpKeepsTabOnItselfAndClosesBackToTheBox();
    void onlyTheFocusedBoxShowsACaret();
    void resultsAreAnnounced();
};

void KeysTest::keysActOnTheBoxBeingTyped_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("e6");    // E6's text afterwards ("lernt" typed)
    QTest::addColumn<bool>("e6Marked"); // E6 marked wrong afterwards
    QTest::addColumn<QString>("e7");    // E7's text afterwards (nothing typed)
    const int alt = Qt::AltModifier, altShift = Qt::AltModifier | Qt::ShiftModifier;
    QTest::newRow("Test Answers") << int(Qt::Key_T) << alt << "lernt" << true << "";
    QTest::newRow("its Restore, after a test")
        << int(Qt::Key_T) << altShift << "lernt" << false << "";
    QTest::newRow("Show All") << int(Qt::Key_A) << alt << "lernst" << false << "lernen";
    QTest::newRow("Show Correct, the box typed in only")
        << int(Qt::Key_C) << alt << "lernst" << false << "";
    QTest::newRow("Restore under Show Correct")
        << int(Qt::Key_C) << altShift << "lernt" << false << "";
    QTest::newRow("Paste of what Copy took")
        << int(Qt::Key_P) << alt << "lerntlernt" << false << "";
    QTest::newRow("F6, as before") << int(Qt::Key_F6) << 0 << "lernt\u00f6" << false << "";
}

// "lernt" typed into E6, the caret at its end; then the key, with the focus in E6.
void KeysTest::keysActOnTheBoxBeingTyped() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, e6);
    QFETCH(bool, e6Marked);
    QFETCH(QString, e7);
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    typeInto(sheetBoxOf(form, 6), QStringLiteral("lernt"));
    if (modifiers == (Qt::AltModifier | Qt::ShiftModifier)) {
        // Something to undo first: a test's marks, or Show Correct's fill.
        QTest::keyClick(sheetBoxOf(form, 6), static_cast<Qt::Key>(key), Qt::AltModifier);
        QVERIFY(sheetBoxOf(form, 6)->text() != QLatin1String("lernt") ||
                marked(sheetBoxOf(form, 6)));
    }
    if (key == Qt::Key_P) {
        QTest::keyClick(sheetBoxOf(form, 6), Qt::Key_O, Qt::AltModifier); // Copy
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("lernt"));
        sheetBoxOf(form, 6)->end(false);
    }
    QTest::keyClick(sheetBoxOf(form, 6), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(sheetBoxOf(form, 6)->text(), e6);
    QCOMPARE(marked(sheetBoxOf(form, 6)), e6Marked);
    QCOMPARE(sheetBoxOf(form, 7)->text(), e7);
    QCOMPARE(QApplication::focusWidget(), sheetBoxOf(form, 6));
}

// Return in a sheet box tests the answers as the button does; in the Alpha box it still looks up.
void KeysTest::returnInASheetBoxTests() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    typeInto(sheetBoxOf(form, 5), QStringLiteral("lerne"));
    QTest::keyClick(sheetBoxOf(form, 5), Qt::Key_Return);
    QVERIFY(!marked(sheetBoxOf(form, 5)));
    QVERIFY(marked(sheetBoxOf(form, 6)));
    QCOMPARE(QApplication::focusWidget(), sheetBoxOf(form, 5));
    typeInto(control<EntryBox>(form, "AlphaEdit"), QStringLiteral("l"));
    QTest::keyClick(control<EntryBox>(form, "AlphaEdit"), Qt::Key_Return);
    QVERIFY(!marked(sheetBoxOf(form, 6))); // the lookup refilled the sheet
}

// With the help shown, Tab and Shift+Tab reach only what is on it (and "H" and "F" beside it);
// the help key closes it again, and the focus goes back to the box the learner was in.
void KeysTest::helpKeepsTabOnItselfAndClosesBackToTheBox() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    typeInto(sheetBoxOf(form, 6), QStringLiteral("x"));
    QTest::keyClick(sheetBoxOf(form, 6), Qt::Key_H, Qt::AltModifier);
    QVERIFY(control<QFrame>(form, "helppanel")->isVisible());
    auto* memo = control<QPlainTextEdit>(form, "ksoOfficeMemo1");
    QCOMPARE(QApplication::focusWidget(), memo);
    QSet<QWidget*> reached;
    for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier})
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
            reached << QApplication::focusWidget();
        }
    QSet<QWidget*> expected{memo, control<QPushButton>(form, "ksoOfficeButton2"),
                            control<QCheckBox>(form, "SecretCheckBox"),
                            control<QPushButton>(form, "btnHelp"),
                            control<QPushButton>(form, "ksoOfficeButton1")};
    QCOMPARE(reached, expected);
    const QString helpText = memo->toPlainText();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("typed"));
    QCOMPARE(memo->toPlainText(), helpText); // read-only

    QTest::keyClick(memo, Qt::Key_H, Qt::AltModifier);
    QVERIFY(!control<QFrame>(form, "helppanel")->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheetBoxOf(form, 6));
}

// Walking the sheet with Tab selects each box's text on entry; a box left with its text selected
// draws no caret: it looks as the same box with nothing selected.
void KeysTest::onlyTheFocusedBoxShowsACaret() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    typeInto(sheetBoxOf(form, 5), QStringLiteral("lerne"));
    sheetBoxOf(form, 6)->setFocus(Qt::TabFocusReason);
    sheetBoxOf(form, 5)->setFocus(Qt::BacktabFocusReason); // selects all, as Shift+Tab does
    sheetBoxOf(form, 6)->setFocus(Qt::TabFocusReason);     // leaves E5 with its selection
    QVERIFY(sheetBoxOf(form, 5)->hasSelectedText());
    const QImage walked = sheetBoxOf(form, 5)->grab().toImage();
    sheetBoxOf(form, 5)->deselect();
    QCOMPARE(walked, sheetBoxOf(form, 5)->grab().toImage());
}

// What a screen reader is given to say: the test's count of wrong boxes among those shown, or
// "all right"; the form Show Correct filled in; the verb, its meaning and the tense after a change.
void KeysTest::resultsAreAnnounced() {
    std::string data = oneVerb();
    testing::StartedWindow started(&data);
    QVERIFY(started.exposed);
    TForm1& form = *started.form;
    auto* notice = form.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notice);
    auto said = [&] { return notice->accessibleName(); };
    const char* const forms[] = {"lerne", "lernst", "lernen", "lernt"};
    for (int k = 5; k <= 8; ++k)
        sheetBoxOf(form, k)->setText(QString::fromLatin1(forms[k - 5]));
    typeInto(sheetBoxOf(form, 5), QString());
    QTest::keyClick(sheetBoxOf(form, 5), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(said(), QStringLiteral("4 of 8 wrong")); // E21 to E24 left empty
    for (int k = 21; k <= 24; ++k)
        sheetBoxOf(form, k)->setText(QStringLiteral("t0b%1").arg(k));
    QTest::keyClick(sheetBoxOf(form, 5), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(said(), QStringLiteral("all right"));
    sheetBoxOf(form, 6)->setFocus(Qt::TabFocusReason);
    sheetBoxOf(form, 6)->setText(QStringLiteral("x"));
    QTest::keyClick(sheetBoxOf(form, 6), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(said(), QStringLiteral("Shown: lernst"));
    QTest::keyClick(sheetBoxOf(form, 6), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(control<QComboBox>(form, "ComboBox2"), Qt::Key_Down);
    QCOMPARE(said(), QStringLiteral("lernen, to test, Indikativ Pr\u00e4teritum"));
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
