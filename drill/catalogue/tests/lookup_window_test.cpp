// SPDX-License-Identifier: GPL-3.0-or-later
// The verb lookup on the real window: the Alpha box with its button and the Return key, in the
// order of a given locale.
#include "window/testing/window_fixture.h"

#include "catalogue/lookup_collation.h"
#include "text/ansi.h"
#include "verbdata/testing/record_builder.h"

#include <QtTest>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;
using verbdata::testing::RecordSpec;

namespace {

// In German order; "ärgern" sorts among the a's.
const char* const kInfinitives[] = {"anfangen", "\xe4rgern", "atmen", "sich beeilen",
                                    "fahren",   "lernen",    "zahlen"};

std::string catalogue() {
    std::vector<RecordSpec> records;
    for (const char* infinitive : kInfinitives) {
        RecordSpec plan;
        plan.infinitive = infinitive;
        if (std::string_view(infinitive).starts_with("sich ")) plan.kindCode = "refl";
        records.push_back(plan);
    }
    return verbdata::testing::dataFile(records);
}

// Types the text key by key, each key event carrying its character.
void type(QWidget* box, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

class LookupWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        data = catalogue();
        started = std::make_unique<testing::StartedWindow>(&data);
        form = started->form.get();
        QVERIFY(started->exposed);
        form->setLookupLocale(kGerman);
    }
    void cleanup() { started.reset(); }

    void buttonAndReturnLookUpTheTypedLetters_data();
    void buttonAndReturnLookUpTheTypedLetters();
    void returnInASheetBoxDoesNotLookUp();
    void theLookupRefillsTheSheetOnce();
    void theLocaleDecidesTheOrder();
    void germanStandsInForTheCLocale();
    void anEmptyListStaysEmpty();

private:
    std::string data;
    std::unique_ptr<testing::StartedWindow> started;
    TForm1* form = nullptr;
};

void LookupWindowTest::buttonAndReturnLookUpTheTypedLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("expected");
    for (bool byReturn : {false, true}) {
        const char* how = byReturn ? "Return: " : "button: ";
        QTest::addRow("%sinfinitive", how) << QStringLiteral("lernen") << byReturn << 5;
        QTest::addRow("%sumlaut among the a's", how) << QStringLiteral("\u00e4r") << byReturn << 1;
        QTest::addRow("%sreflexive", how) << QStringLiteral("beei") << byReturn << 3;
        QTest::addRow("%sbefore its place", how) << QStringLiteral("fb") << byReturn << 4;
    }
}

void LookupWindowTest::buttonAndReturnLookUpTheTypedLetters() {
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(int, expected);
    auto* alpha = control<EntryBox>(*form, "AlphaEdit");
    QTest::mouseClick(alpha, Qt::LeftButton);
    type(alpha, typed);
    if (byReturn)
        QTest::keyClick(alpha, Qt::Key_Return);
    else
        QTest::mouseClick(control<QPushButton>(*form, "btnAlpha"), Qt::LeftButton);
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), expected);
    QCOMPARE(control<QLabel>(*form, "Label9")->text(),
             fromAnsi(kInfinitives[expected])); // the sheet follows
    QCOMPARE(alpha->text(), typed);
    QCOMPARE(form->practiceState().activeBox, kAlphaBox);
}

void LookupWindowTest::returnInASheetBoxDoesNotLookUp() {
    control<EntryBox>(*form, "AlphaEdit")->setText(QStringLiteral("zahlen"));
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    QTest::keyClick(sheetBoxOf(*form, 5), Qt::Key_Return);
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 0);
    QCOMPARE(form->practiceState().activeBox, 5);
    QTest::mouseClick(control<EntryBox>(*form, "AlphaEdit"), Qt::LeftButton);
    QTest::keyClick(control<EntryBox>(*form, "AlphaEdit"), Qt::Key_Enter); // the keypad's key
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 6);
}

// The selection made by the lookup raises no change of its own; the refill runs even when the
// selection stays, leaving no sheet box active.
void LookupWindowTest::theLookupRefillsTheSheetOnce() {
    QSignalSpy changes(control<QComboBox>(*form, "ComboBox1"), &QComboBox::currentIndexChanged);
    control<EntryBox>(*form, "AlphaEdit")->setText(QStringLiteral("fahren"));
    control<QPushButton>(*form, "btnAlpha")->click();
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 4);
    QCOMPARE(changes.count(), 0);
    QTest::mouseClick(sheetBoxOf(*form, 5), Qt::LeftButton);
    QCOMPARE(form->practiceState().activeBox, 5);
    QTest::mouseClick(control<QPushButton>(*form, "btnAlpha"), Qt::LeftButton);
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 4);
    QCOMPARE(form->practiceState().activeBox, kNoBox);
}

// "äz" sorts after "atmen" and before "beeilen" in German; by character codes "ä" follows every
// letter and "äz" reaches "ärgern" only.
void LookupWindowTest::theLocaleDecidesTheOrder() {
    control<EntryBox>(*form, "AlphaEdit")->setText(QStringLiteral("\u00e4z"));
    control<QPushButton>(*form, "btnAlpha")->click();
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 2);
    form->setLookupLocale(QLocale::c());
    control<QPushButton>(*form, "btnAlpha")->click();
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), 0);
}

void LookupWindowTest::germanStandsInForTheCLocale() {
    QCOMPARE(lookupLocale(QLocale::c()).language(), QLocale::German);
    QCOMPARE(lookupLocale(QLocale(QLocale::French, QLocale::France)).language(), QLocale::French);
    LocaleOrder order(lookupLocale(QLocale::c()));
    QVERIFY(order("\xe4rgern", "atmen") < 0);
    QVERIFY(order("lernen", "Lernen") != 0);
    QCOMPARE(order("lernen", "lernen"), 0);
}

void LookupWindowTest::anEmptyListStaysEmpty() {
    started.reset();
    started = std::make_unique<testing::StartedWindow>(nullptr);
    form = started->form.get();
    control<EntryBox>(*form, "AlphaEdit")->setText(QStringLiteral("lernen"));
    control<QPushButton>(*form, "btnAlpha")->click();
    QCOMPARE(control<QComboBox>(*form, "ComboBox1")->currentIndex(), -1);
    QVERIFY(!sheetBoxOf(*form, 5)->isVisibleTo(form));
}

QTEST_MAIN(LookupWindowTest)
#include "lookup_window_test.moc"
