// SPDX-License-Identifier: GPL-3.0-or-later
// The practice actions on the real window: entering boxes by mouse and keyboard, the buttons,
// the marks as background colours and the Type panel.
#include "window/testing/window_fixture.h"

#include "verbdata/testing/record_builder.h"
#include "window/layout_style.h"

#include <QtTest>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;
using verbdata::testing::RecordSpec;

namespace {

std::string twoVerbs() {
    RecordSpec lernen, fahren;
    lernen.forms = {{{0, 5}, "lerne"},
                    {{0, 6}, "lernst"},
                    {{0, 7}, "lernen"},
                    {{0, 8}, "lernt"},
                    {{14, 33}, "lern"}};
    lernen.labels = {{{14, 33}, "E33 \xA6lerne"}};
    fahren.infinitive = "fahren";
    fahren.typeCode = "s";
    fahren.variantCode = "2";
    RecordSpec longForms;
    longForms.infinitive = "durcheinanderbringen";
    longForms.forms = {{{0, 5}, "durcheinandergebracht"}, {{0, 6}, "verselbstst\xe4ndigte"}};
    // Forms that hold every byte from 0x80 up, the five that Windows-1252 leaves undefined among
    // them.
    RecordSpec highBytes;
    highBytes.infinitive = "hoch";
    for (int box = 5; box <= 8; ++box) {
        std::string form;
        for (int byte = 0x80 + 32 * (box - 5); byte < 0xA0 + 32 * (box - 5); ++byte)
            form += static_cast<char>(byte);
        highBytes.forms[{0, box}] = form;
    }
    return verbdata::testing::dataFile({lernen, fahren, longForms, highBytes});
}

QColor background(QWidget* box) {
    return box->palette().color(QPalette::Base);
}

void press(QAbstractButton* button, bool byKeyboard) {
    if (!byKeyboard) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        data = twoVerbs();
        started = std::make_unique<testing::StartedWindow>(&data);
        form = started->form.get();
    }
    void cleanup() { started.reset(); }

    void everyWayIntoABoxMakesItActive();
    void clicksIntoAnInactiveWindowAreEntries();
    void theRevealBoxChangesNothing();
    void buttonsWorkByMouseAndKeyboard_data();
    void buttonsWorkByMouseAndKeyboard();
    void showRandomRevealsIntoTheRevealBox();
    void typePanelShowsTheTypeWordInItsColours();
    void anAcceptedOtherFormTellsTheFormShown();
    void secretCheckBoxShowsEveryFormAtEveryChange();
    void revealedFormsTestAsCorrectWhateverTheirBytes();
    void longTextsAreShownFromTheirFirstLetter_data();
    void longTextsAreShownFromTheirFirstLetter();

private:
    std::string data;
    std::unique_ptr<testing::StartedWindow> started;
    TForm1* form = nullptr;
};

void PracticeWindowTest::everyWayIntoABoxMakesItActive() {
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    QCOMPARE(form->practiceState().activeBox, 5);
    QCOMPARE(form->practiceState().revealPool, std::string("lerne"));
    QTest::keyClick(sheetBoxOf(*form, 5), Qt::Key_Tab);
    QCOMPARE(form->practiceState().activeBox, 6);
    QTest::keyClick(sheetBoxOf(*form, 6), Qt::Key_Backtab);
    QCOMPARE(form->practiceState().activeBox, 5);
    sheetBoxOf(*form, 8)->setFocus();
    QCOMPARE(form->practiceState().activeBox, 8);
    QTest::mouseClick(control<EntryBox>(*form, "AlphaEdit"), Qt::LeftButton);
    QCOMPARE(form->practiceState().activeBox, kAlphaBox);
    // Clicking a button moves the focus but leaves the active box.
    QTest::mouseClick(sheetBoxOf(*form, 7), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*form, "btnTestAnswers"), Qt::LeftButton);
    QCOMPARE(form->practiceState().activeBox, 7);
    // A new verb leaves no sheet box active.
    control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
    QCOMPARE(form->practiceState().activeBox, kNoBox);
    // Each of the 36 boxes, entered, is the active box, whether shown or not.
    for (int k = 1; k <= kSheetBoxes; ++k) {
        emit sheetBoxOf(*form, k)->entered();
        QCOMPARE(form->practiceState().activeBox, k);
    }
}

// A click into a box of an inactive window comes with its activation; it is an entry unless the
// box already had the focus when the window was left.
void PracticeWindowTest::clicksIntoAnInactiveWindowAreEntries() {
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget other;
    auto away = [&] {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    };
    auto back = [&] {
        other.hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    };
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    away();
    QTest::mouseClick(sheetBoxOf(*form, 6), Qt::LeftButton);
    back();
    QCOMPARE(form->practiceState().activeBox, 6);
    QTest::mouseClick(control<EntryBox>(*form, "AlphaEdit"), Qt::LeftButton);
    away();
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    back();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheetBoxOf(*form, 5)));
    QCOMPARE(form->practiceState().activeBox, 5);
    // Leaving and coming back with the focus where it was is no entry: the letters stay.
    control<QPushButton>(*form, "btnShowRand")->click();
    away();
    back();
    QCOMPARE(control<QLineEdit>(*form, "EdS4")->text().size(), 1);
    QCOMPARE(form->practiceState().revealPool.size(),
             std::size_t(form->practiceState().answers[5].size() - 1));
}

void PracticeWindowTest::theRevealBoxChangesNothing() {
    QTest::mouseClick(sheetBoxOf(*form, 6), Qt::LeftButton);
    control<QPushButton>(*form, "btnShowRand")->click();
    control<QPushButton>(*form, "btnShowRand")->click();
    auto* reveal = control<QLineEdit>(*form, "EdS4");
    QTest::mouseClick(reveal, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reveal));
    QCOMPARE(form->practiceState().activeBox, 6);
    QCOMPARE(reveal->text().size(), 2);
    QTest::keyClicks(reveal, "xyz");
    QCOMPARE(reveal->text().size(), 2);
    QVERIFY(!(reveal->focusPolicy() & Qt::TabFocus));
}

void PracticeWindowTest::buttonsWorkByMouseAndKeyboard_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void PracticeWindowTest::buttonsWorkByMouseAndKeyboard() {
    QFETCH(bool, byKeyboard);
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    QTest::keyClicks(sheetBoxOf(*form, 5), "lerne");
    QTest::mouseClick(sheetBoxOf(*form, 6), Qt::LeftButton);
    QTest::keyClicks(sheetBoxOf(*form, 6), "lernt");

    press(control<QPushButton>(*form, "btnTestAnswers"), byKeyboard);
    QCOMPARE(background(sheetBoxOf(*form, 5)), windowColour());
    QCOMPARE(background(sheetBoxOf(*form, 6)), kMismatchColour);
    QCOMPARE(background(sheetBoxOf(*form, 7)), kMismatchColour);
    QCOMPARE(background(sheetBoxOf(*form, 1)), windowColour());
    QCOMPARE(sheetBoxOf(*form, 6)->text(), QStringLiteral("lernt"));

    press(control<QPushButton>(*form, "btnShowCorrect"), byKeyboard);
    QCOMPARE(sheetBoxOf(*form, 6)->text(), QStringLiteral("lernst"));
    press(control<QPushButton>(*form, "btnShowCorrectRestore"), byKeyboard);
    QCOMPARE(sheetBoxOf(*form, 6)->text(), QStringLiteral("lernt"));

    press(control<QPushButton>(*form, "btnShowAll"), byKeyboard);
    QCOMPARE(sheetBoxOf(*form, 8)->text(), QStringLiteral("lernt"));
    QCOMPARE(background(sheetBoxOf(*form, 7)), kMismatchColour);
    press(control<QPushButton>(*form, "btnShowAllRestore"), byKeyboard);
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QStringLiteral("lerne"));
    QCOMPARE(sheetBoxOf(*form, 8)->text(), QString());

    press(control<QPushButton>(*form, "btnTestAnswersRestore"), byKeyboard);
    for (int k = 1; k <= kSheetBoxes; ++k)
        QCOMPARE(background(sheetBoxOf(*form, k)), windowColour());
    QCOMPARE(form->practiceState().activeBox, 6);

    press(control<QPushButton>(*form, "btnTestAnswers"), byKeyboard);
    control<QComboBox>(*form, "ComboBox2")->setCurrentIndex(1);
    QCOMPARE(background(sheetBoxOf(*form, 6)), windowColour());
    QCOMPARE(sheetBoxOf(*form, 5)->text(), QString());
}

void PracticeWindowTest::showRandomRevealsIntoTheRevealBox() {
    form->seedRandom(7);
    QTest::mouseClick(sheetBoxOf(*form, 8), Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(control<QPushButton>(*form, "btnShowRand"), Qt::LeftButton);
    QString shown = control<QLineEdit>(*form, "EdS4")->text();
    QCOMPARE(shown.size(), 5);
    QVERIFY(shown.endsWith(QLatin1Char('t')));
    QCOMPARE(sheetBoxOf(*form, 8)->text(), QString());
    QTest::mouseClick(sheetBoxOf(*form, 8), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(*form, "EdS4")->text(), QString());
}

void PracticeWindowTest::typePanelShowsTheTypeWordInItsColours() {
    auto* typePanel = control<ClickPanel>(*form, "panTy");
    QTest::mouseClick(typePanel, Qt::LeftButton);
    QCOMPARE(typePanel->text(), QStringLiteral("Weak"));
    QCOMPARE(typePanel->palette().color(QPalette::Window), windowColour());
    QCOMPARE(typePanel->palette().color(QPalette::WindowText), QColor(191, 14, 4));
    control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
    QCOMPARE(typePanel->text(), QStringLiteral("Strong"));
    auto* variants = control<QPushButton>(*form, "btnVar");
    QCOMPARE(variants->text(), QStringLiteral("2"));
    QTest::mouseClick(typePanel, Qt::LeftButton);
    QCOMPARE(typePanel->text(), QStringLiteral("Type"));
    QCOMPARE(typePanel->palette().color(QPalette::Window), buttonFaceColour());
    QCOMPARE(typePanel->palette().color(QPalette::WindowText), QColor(Qt::black));
    control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(0);
    QCOMPARE(typePanel->text(), QStringLiteral("Type"));
    QCOMPARE(variants->text(), QStringLiteral("1"));
    // The variant button has no action of its own.
    QTest::mouseClick(variants, Qt::LeftButton);
    QCOMPARE(variants->text(), QStringLiteral("1"));
}

void PracticeWindowTest::secretCheckBoxShowsEveryFormAtEveryChange() {
    control<QCheckBox>(*form, "SecretCheckBox")->setChecked(true);
    control<QComboBox>(*form, "ComboBox2")->setCurrentIndex(2);
    for (int k = 1; k <= kSheetBoxes; ++k)
        QCOMPARE(sheetBoxOf(*form, k)->text(),
                 QString::fromStdString(form->practiceState().answers[k]));
    QVERIFY(!sheetBoxOf(*form, 1)->text().isEmpty());
    control<QPushButton>(*form, "btnShowAllRestore")->click();
    QCOMPARE(sheetBoxOf(*form, 1)->text(), QString());
    control<QCheckBox>(*form, "SecretCheckBox")->setChecked(false);
    control<QComboBox>(*form, "ComboBox2")->setCurrentIndex(3);
    QCOMPARE(sheetBoxOf(*form, 1)->text(), QString());
}

void PracticeWindowTest::revealedFormsTestAsCorrectWhateverTheirBytes() {
    control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(3);
    control<QPushButton>(*form, "btnShowAll")->click();
    control<QPushButton>(*form, "btnTestAnswers")->click();
    for (int k = 5; k <= 8; ++k) {
        QCOMPARE(sheetBoxOf(*form, k)->text().size(), 32);
        QCOMPARE(background(sheetBoxOf(*form, k)), windowColour());
    }
}

// A text wider than its box, put there by a reveal, a Restore or a refill, is shown from its
// first letter: the caret stands before it, and the box scrolls there.
void PracticeWindowTest::longTextsAreShownFromTheirFirstLetter_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("Show All") << "Show All";
    QTest::newRow("Show Correct") << "Show Correct";
    QTest::newRow("Restore under Show All") << "Restore under Show All";
    QTest::newRow("Restore under Show Correct") << "Restore under Show Correct";
    QTest::newRow("refill with the Secret Check Box ticked") << "refill";
}

void PracticeWindowTest::longTextsAreShownFromTheirFirstLetter() {
    QFETCH(QString, action);
    EntryBox* box = sheetBoxOf(*form, 5);
    control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(2);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "durcheinanderbringenden"); // the caret ends behind what is typed
    if (action == QLatin1String("Show All"))
        press(control<QPushButton>(*form, "btnShowAll"), false);
    if (action == QLatin1String("Show Correct"))
        press(control<QPushButton>(*form, "btnShowCorrect"), false);
    if (action == QLatin1String("Restore under Show All")) {
        press(control<QPushButton>(*form, "btnShowAll"), false);
        press(control<QPushButton>(*form, "btnShowAllRestore"), false);
    }
    if (action == QLatin1String("Restore under Show Correct")) {
        press(control<QPushButton>(*form, "btnShowCorrect"), false);
        press(control<QPushButton>(*form, "btnShowCorrectRestore"), false);
    }
    if (action == QLatin1String("refill")) {
        control<QCheckBox>(*form, "SecretCheckBox")->setChecked(true);
        control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(0);
        control<QComboBox>(*form, "ComboBox1")->setCurrentIndex(2);
    }
    const bool restored = action.startsWith(QLatin1String("Restore"));
    QCOMPARE(box->text(), restored ? QStringLiteral("durcheinanderbringenden")
                                   : QStringLiteral("durcheinandergebracht"));
    for (int k : {5, 6}) {
        EntryBox* shown = sheetBoxOf(*form, k);
        if (shown->text().isEmpty()) continue;
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) > shown->width());
        QCOMPARE(shown->cursorPosition(), 0);
        QVERIFY(shown->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                shown->width() / 4);
    }
}

// The learner's "lerne" is right; the box stays white and its tooltip and accessible description
// name the catalogue's "lern" until the marks go.
void PracticeWindowTest::anAcceptedOtherFormTellsTheFormShown() {
    control<QComboBox>(*form, "ComboBox2")->setCurrentIndex(14);
    QTest::mouseClick(sheetBoxOf(*form, 33), Qt::LeftButton);
    QTest::keyClicks(sheetBoxOf(*form, 33), "lerne");
    QTest::mouseClick(sheetBoxOf(*form, 34), Qt::LeftButton);
    QTest::keyClicks(sheetBoxOf(*form, 34), "lerne");
    press(control<QPushButton>(*form, "btnTestAnswers"), false);
    QCOMPARE(background(sheetBoxOf(*form, 33)), windowColour());
    QCOMPARE(sheetBoxOf(*form, 33)->toolTip(), QStringLiteral("also right: lern"));
    QCOMPARE(sheetBoxOf(*form, 33)->accessibleDescription(), QStringLiteral("also right: lern"));
    QCOMPARE(background(sheetBoxOf(*form, 34)), kMismatchColour);
    QCOMPARE(sheetBoxOf(*form, 34)->toolTip(), QString());

    press(control<QPushButton>(*form, "btnShowCorrect"), false);
    QCOMPARE(sheetBoxOf(*form, 34)->text(), QStringLiteral("t14b34"));
    QTest::mouseClick(sheetBoxOf(*form, 33), Qt::LeftButton);
    press(control<QPushButton>(*form, "btnShowCorrect"), false);
    QCOMPARE(sheetBoxOf(*form, 33)->text(), QStringLiteral("lern"));
    press(control<QPushButton>(*form, "btnTestAnswers"), false);
    QCOMPARE(sheetBoxOf(*form, 33)->toolTip(), QString());
    QCOMPARE(sheetBoxOf(*form, 33)->accessibleDescription(), QString());

    press(control<QPushButton>(*form, "btnShowCorrectRestore"), false);
    press(control<QPushButton>(*form, "btnTestAnswers"), false);
    QCOMPARE(sheetBoxOf(*form, 33)->toolTip(), QStringLiteral("also right: lern"));
    press(control<QPushButton>(*form, "btnTestAnswersRestore"), false);
    QCOMPARE(sheetBoxOf(*form, 33)->toolTip(), QString());
    QCOMPARE(sheetBoxOf(*form, 33)->accessibleDescription(), QString());
}

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
