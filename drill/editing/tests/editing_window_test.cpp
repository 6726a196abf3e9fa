// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, Paste and the special characters on the real window, through the clipboard.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"

#include <QClipboard>
#include <QtTest>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;
using verbdata::testing::RecordSpec;

namespace {

// E5 to E8 on the left and E21 to E24 on the right are shown for the first tense.
std::string oneVerb() {
    RecordSpec lernen;
    lernen.forms = {{{0, 5}, "lerne"}, {{0, 7}, "lernt"}, {{0, 21}, "lernen"}};
    return verbdata::testing::dataFile({lernen});
}

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

// A click into the box (which enters it), then the caret put at `caret`.
void clickInto(QLineEdit* box, int caret) {
    QTest::mouseClick(box, Qt::LeftButton);
    box->setCursorPosition(caret);
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget* focus() {
    return QApplication::focusWidget();
}

// Whether the box, as drawn now, shows a selection in the highlight colour.
bool showsSelection(QLineEdit* box) {
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QImage drawn = box->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == highlight) return true;
    return false;
}

} // namespace

class EditingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        data = oneVerb();
        started = std::make_unique<testing::StartedWindow>(&data);
        form = started->form.get();
        QVERIFY(started->exposed);
        sheetBoxOf(*form, 5)->setText(QStringLiteral("lerne"));
        sheetBoxOf(*form, 7)->setText(QStringLiteral("lernt"));
        clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { started.reset(); }

    void copyThenPasteAtTheCaretOfAnotherBox();
    void onlyTheFocusedBoxShowsItsSelection();
    void pasteRightAfterCopyChangesNothing();
    void copyOfAnEmptyBoxKeepsTheClipboard();
    void eitherButtonOfAPairServesEitherHalf();
    void theAlphaBoxTakesPastesButGivesNoCopy();
    void nothingIsActiveAfterARefill();
    void pasteReplacesASelectionMadeBeforeTheClick_data();
    void pasteReplacesASelectionMadeBeforeTheClick();
    void clipboardWithoutTextInsertsNothing();
    void characterButtonsInsertAndReturnTheCursor_data();
    void characterButtonsInsertAndReturnTheCursor();
    void specialCharacterAfterCopyReplacesTheWholeText();
    void functionKeysInsertAtTheCaretWithAnyModifier_data();
    void functionKeysInsertAtTheCaretWithAnyModifier();
    void heldKeyInsertsOncePerRepeat();
    void theClipboardKeepsTheCharacterForPaste();
    void buttonsEnterTheBoxAgainButKeysDoNot();
    void functionKeysInTheAlphaBox();
    void aHiddenActiveBoxLeavesTheFocusWhereItIs();

private:
    std::string data;
    std::unique_ptr<testing::StartedWindow> started;
    TForm1* form = nullptr;
};

void EditingWindowTest::copyThenPasteAtTheCaretOfAnotherBox() {
    clickInto(sheetBoxOf(*form, 5), 2);
    click(control<QPushButton>(*form, "leftCopy"));
    QCOMPARE(clipboard()->text(), QStringLiteral("lerne"));
    QCOMPARE(sheetBoxOf(*form, 5)->selectedText(), QStringLiteral("lerne"));
    QCOMPARE(focus(), control<QPushButton>(*form, "leftCopy"));

    clickInto(sheetBoxOf(*form, 7), 3);
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(sheetBoxOf(*form, 7)->text(), QStringLiteral("lerlernent"));
    QCOMPARE(sheetBoxOf(*form, 7)->cursorPosition(), 8);
    QCOMPARE(focus(), control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(form->practiceState().activeBox, 7);
}

// As in any edit box, only the box with the focus shows its selection; a box without the focus
// keeps its selection for Paste, unseen.
void EditingWindowTest::onlyTheFocusedBoxShowsItsSelection() {
    clickInto(sheetBoxOf(*form, 5), 0);
    QCOMPARE(sheetBoxOf(*form, 5)->selectedText(), QString());
    sheetBoxOf(*form, 5)->selectAll();
    QVERIFY(showsSelection(sheetBoxOf(*form, 5)));
    click(control<QPushButton>(*form, "leftCopy")); // the button takes the focus
    QCOMPARE(sheetBoxOf(*form, 5)->selectedText(), QStringLiteral("lerne"));
    QVERIFY(!showsSelection(sheetBoxOf(*form, 5)));

    clickInto(sheetBoxOf(*form, 21), 0);
    sheetBoxOf(*form, 21)->setText(QStringLiteral("lernen"));
    sheetBoxOf(*form, 21)->selectAll();
    QVERIFY(showsSelection(sheetBoxOf(*form, 21)));
    QVERIFY(!showsSelection(sheetBoxOf(*form, 5)));
    QCOMPARE(sheetBoxOf(*form, 5)->selectedText(), QStringLiteral("lerne"));

    sheetBoxOf(*form, 5)->setFocus(Qt::TabFocusReason);
    QVERIFY(showsSelection(sheetBoxOf(*form, 5)));
    QVERIFY(!showsSelection(sheetBoxOf(*form, 21)));
}

void EditingWindowTest::pasteRightAfterCopyChangesNothing() {
    clickInto(sheetBoxOf(*form, 5), 1);
    click(control<QPushButton>(*form, "leftCopy"));
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lerne"));
    QCOMPARE(sheetBoxOf(*form, 5)->cursorPosition(), 5);
}

void EditingWindowTest::copyOfAnEmptyBoxKeepsTheClipboard() {
    clickInto(sheetBoxOf(*form, 6), 0);
    click(control<QPushButton>(*form, "rightCopy"));
    QCOMPARE(clipboard()->text(), QStringLiteral("before"));
    click(control<QPushButton>(*form, "rightPaste"));
    QCOMPARE(sheetBoxOf(*form, 6)->text(), QStringLiteral("before"));
}

void EditingWindowTest::eitherButtonOfAPairServesEitherHalf() {
    sheetBoxOf(*form, 21)->setText(QStringLiteral("lernen"));
    clickInto(sheetBoxOf(*form, 21), 0);
    click(control<QPushButton>(*form, "leftCopy"));
    QCOMPARE(clipboard()->text(), QStringLiteral("lernen"));
    clickInto(sheetBoxOf(*form, 5), 5);
    click(control<QPushButton>(*form, "rightPaste"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lernelernen"));
    click(control<QPushButton>(*form, "btnUmlautaR"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lernelernen\u00e4"));
    QCOMPARE(focus(), sheetBoxOf(*form, 5));
}

void EditingWindowTest::theAlphaBoxTakesPastesButGivesNoCopy() {
    auto* alpha = control<EntryBox>(*form, "AlphaEdit");
    alpha->setText(QStringLiteral("fhren"));
    clickInto(alpha, 1);
    QCOMPARE(form->practiceState().activeBox, kAlphaBox);
    click(control<QPushButton>(*form, "leftCopy"));
    QCOMPARE(clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!alpha->hasSelectedText());
    clipboard()->setText(QStringLiteral("a"));
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(alpha->text(), QStringLiteral("fahren"));
    QCOMPARE(alpha->cursorPosition(), 2);
}

void EditingWindowTest::nothingIsActiveAfterARefill() {
    clickInto(sheetBoxOf(*form, 5), 0);
    control<QComboBox>(*form, "ComboBox2")
        ->setCurrentIndex(1); // a refill: no sheet box is active now
    QCOMPARE(form->practiceState().activeBox, kNoBox);
    sheetBoxOf(*form, 5)->setText(QStringLiteral("lerne"));
    click(control<QPushButton>(*form, "leftCopy"));
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lerne"));

    // A special character still goes to the clipboard; the focus stays on the button.
    click(control<QPushButton>(*form, "btnUmlautu"));
    QCOMPARE(clipboard()->text(), QStringLiteral("\u00fc"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lerne"));
    QCOMPARE(focus(), control<QPushButton>(*form, "btnUmlautu"));

    // An active Alpha box outlives the refill and still takes pastes.
    clickInto(control<EntryBox>(*form, "AlphaEdit"), 0);
    control<QComboBox>(*form, "ComboBox2")->setCurrentIndex(2);
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(control<EntryBox>(*form, "AlphaEdit")->text(), QStringLiteral("\u00fc"));
}

void EditingWindowTest::pasteReplacesASelectionMadeBeforeTheClick_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("selected left to right") << 1 << 3;
    QTest::newRow("selected right to left") << 4 << -3;
}

void EditingWindowTest::pasteReplacesASelectionMadeBeforeTheClick() {
    QFETCH(int, start);
    QFETCH(int, length);
    clickInto(sheetBoxOf(*form, 7), 0);
    sheetBoxOf(*form, 7)->setSelection(start, length); // "ern"
    clipboard()->setText(QStringLiteral("ie"));
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(sheetBoxOf(*form, 7)->text(), QStringLiteral("liet"));
    QCOMPARE(sheetBoxOf(*form, 7)->cursorPosition(), 3);
}

void EditingWindowTest::clipboardWithoutTextInsertsNothing() {
    clickInto(sheetBoxOf(*form, 7), 0);
    sheetBoxOf(*form, 7)->setSelection(1, 3);
    clipboard()->clear();
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(sheetBoxOf(*form, 7)->text(), QStringLiteral("lernt"));
    QCOMPARE(sheetBoxOf(*form, 7)->selectedText(), QStringLiteral("ern"));
}

void EditingWindowTest::characterButtonsInsertAndReturnTheCursor_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("character");
    for (auto [name, character] : {std::pair{"btnUmlauta", u"\u00e4"},
                                   {"btnUmlautaR", u"\u00e4"},
                                   {"btnUmlauto", u"\u00f6"},
                                   {"btnUmlautoR", u"\u00f6"},
                                   {"btnUmlautu", u"\u00fc"},
                                   {"btnUmlautuR", u"\u00fc"},
                                   {"btnSzet", u"\u00df"},
                                   {"btnSzetR", u"\u00df"}})
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf16(character);
}

// A selection made in the box is replaced; the caret then stands at the end of the text.
void EditingWindowTest::characterButtonsInsertAndReturnTheCursor() {
    QFETCH(QString, button);
    QFETCH(QString, character);
    clickInto(sheetBoxOf(*form, 7), 0);
    sheetBoxOf(*form, 7)->setSelection(1, 3);
    click(form->findChild<QPushButton*>(button));
    QCOMPARE(sheetBoxOf(*form, 7)->text(), QStringLiteral("l") + character + QStringLiteral("t"));
    QCOMPARE(focus(), sheetBoxOf(*form, 7));
    QVERIFY(!sheetBoxOf(*form, 7)->hasSelectedText());
    QCOMPARE(sheetBoxOf(*form, 7)->cursorPosition(), 3);
    QCOMPARE(clipboard()->text(), character);
    QCOMPARE(form->practiceState().activeBox, 7);
}

void EditingWindowTest::specialCharacterAfterCopyReplacesTheWholeText() {
    clickInto(sheetBoxOf(*form, 5), 2);
    click(control<QPushButton>(*form, "leftCopy"));
    click(control<QPushButton>(*form, "btnSzet"));
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("\u00df"));
}

void EditingWindowTest::functionKeysInsertAtTheCaretWithAnyModifier_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers()
                        << QStringLiteral("M\u00e4nner");
    QTest::newRow("Alt+F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::AltModifier)
                            << QStringLiteral("M\u00e4nner");
    QTest::newRow("F6") << int(Qt::Key_F6) << Qt::KeyboardModifiers()
                        << QStringLiteral("M\u00f6nner");
    QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << QStringLiteral("M\u00fcnner");
    QTest::newRow("Shift+F8") << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                              << QStringLiteral("M\u00dfnner");
    QTest::newRow("F4 does nothing")
        << int(Qt::Key_F4) << Qt::KeyboardModifiers() << QStringLiteral("Mnner");
}

void EditingWindowTest::functionKeysInsertAtTheCaretWithAnyModifier() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    sheetBoxOf(*form, 6)->setText(QStringLiteral("Mnner"));
    clickInto(sheetBoxOf(*form, 6), 1);
    QTest::keyClick(sheetBoxOf(*form, 6), Qt::Key(key), modifiers);
    QCOMPARE(sheetBoxOf(*form, 6)->text(), expected);
    QCOMPARE(focus(), sheetBoxOf(*form, 6));
    if (expected != QStringLiteral("Mnner")) QCOMPARE(sheetBoxOf(*form, 6)->cursorPosition(), 6);
}

void EditingWindowTest::heldKeyInsertsOncePerRepeat() {
    clickInto(sheetBoxOf(*form, 6), 0);
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(sheetBoxOf(*form, 6), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(sheetBoxOf(*form, 6), &release);
    QCOMPARE(sheetBoxOf(*form, 6)->text(), QStringLiteral("\u00fc\u00fc\u00fc"));
}

void EditingWindowTest::theClipboardKeepsTheCharacterForPaste() {
    clickInto(sheetBoxOf(*form, 7), 0);
    QTest::keyClick(sheetBoxOf(*form, 7), Qt::Key_F5);
    click(control<QPushButton>(*form, "leftPaste"));
    QCOMPARE(sheetBoxOf(*form, 7)->text(), QStringLiteral("\u00e4lernt\u00e4"));
}

// A button takes the focus away and the cursor's return enters the box again, which empties the
// reveal box and reloads the pool; a key leaves the focus in the box, which is not entered again.
void EditingWindowTest::buttonsEnterTheBoxAgainButKeysDoNot() {
    clickInto(sheetBoxOf(*form, 5), 0);
    QSignalSpy entered(sheetBoxOf(*form, 5), &EntryBox::entered);
    click(control<QPushButton>(*form, "btnShowRand"));
    click(control<QPushButton>(*form, "btnShowRand"));
    QCOMPARE(control<QLineEdit>(*form, "EdS4")->text().size(), 2);
    click(control<QPushButton>(*form, "btnUmlauta"));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(control<QLineEdit>(*form, "EdS4")->text(), QString());
    QCOMPARE(form->practiceState().revealPool, std::string("lerne"));
    QTest::keyClick(sheetBoxOf(*form, 5), Qt::Key_F6);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("\u00e4lerne\u00f6"));
}

void EditingWindowTest::functionKeysInTheAlphaBox() {
    auto* alpha = control<EntryBox>(*form, "AlphaEdit");
    alpha->setText(QStringLiteral("mgen"));
    clickInto(alpha, 1);
    QTest::keyClick(alpha, Qt::Key_F6);
    QCOMPARE(alpha->text(), QStringLiteral("m\u00f6gen"));
    QCOMPARE(focus(), alpha);
    QCOMPARE(alpha->cursorPosition(), 5);
}

void EditingWindowTest::aHiddenActiveBoxLeavesTheFocusWhereItIs() {
    clickInto(sheetBoxOf(*form, 5), 0);
    click(control<QPushButton>(*form, "btnTestAnswers"));
    sheetBoxOf(*form, 5)->hide();
    click(control<QPushButton>(*form, "btnUmlauta"));
    QCOMPARE(focus(), control<QPushButton>(*form, "btnUmlauta"));
    QCOMPARE(clipboard()->text(), QStringLiteral("\u00e4"));
    QCOMPARE(form->practiceState().activeBox, 5);
}

QTEST_MAIN(EditingWindowTest)
#include "editing_window_test.moc"
