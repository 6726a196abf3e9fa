// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: places, sizes, texts, fonts, visibility and tab order.
#include "window/testing/window_fixture.h"

#include "text/ansi.h"
#include "verbdata/testing/record_builder.h"
#include "window/layout_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <tuple>

using namespace drill;
using drill::testing::control;
using drill::testing::sheetBoxOf;

namespace {

// Every place and size a window is given, in order, whoever gives it.
class GeometryLog : public QObject {
public:
    explicit GeometryLog(QWidget* window) { window->installEventFilter(this); }
    QList<QRect> changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QRect now = static_cast<QWidget*>(watched)->geometry();
            if (changes.isEmpty() || changes.back() != now) changes.append(now);
        }
        return false;
    }
};

struct Control {
    const char* name;
    const char* parent;
    int left, top, width, height; // width -1: sized to its text
    const char* text;             // Windows-1252; nullptr: not checked here
    LayoutFont font;
    bool visible; // right after start-up
};

// The layout as the learner sees it at start-up, before the default font set is applied.
const Control kControls[] = {
    {"Label14", "Form1", 44, 24, -1, -1, "Alpha", LayoutFont::Caption, true},
    {"Label10", "Form1", 193, 24, -1, -1, "Verb List", LayoutFont::Caption, true},
    {"Label11", "Form1", 435, 24, -1, -1, "Tense", LayoutFont::Caption, true},
    {"AlphaEdit", "Form1", 20, 48, 100, 27, "", LayoutFont::Window, true},
    {"btnAlpha", "Form1", 120, 48, 8, 30, "", LayoutFont::Small, true},
    {"ComboBox1", "Form1", 135, 48, 193, 27, nullptr, LayoutFont::Text, true},
    {"ComboBox2", "Form1", 336, 48, 256, 27, nullptr, LayoutFont::Text, true},
    {"Label9", "Form1", 609, 37, -1, -1, nullptr, LayoutFont::Header, true},
    {"Label15", "Form1", 609, 61, -1, -1, nullptr, LayoutFont::Header, true},
    {"ComboBox4", "Form1", 608, 48, 241, 28, nullptr, LayoutFont::Window, false},
    {"ComboBox5", "Form1", 859, 48, 57, 27, nullptr, LayoutFont::Text, false},
    {"ComboBox6", "Form1", 926, 48, 57, 27, nullptr, LayoutFont::Text, false},
    {"Label12", "Form1", 799, 1, -1, -1, nullptr, LayoutFont::Small, true},
    {"ksoOfficeButton1", "Form1", 981, 0, 16, 16, "F", LayoutFont::Small, true},
    {"btnHelp", "Form1", 997, 0, 16, 16, "H", LayoutFont::Small, true},
    {"Panel2", "Form1", 34, 104, 454, 89, nullptr, LayoutFont::Window, true},
    {"btnTestAnswers", "Panel2", 52, 20, 129, 25, "Test Answers", LayoutFont::Text, true},
    {"btnTestAnswersRestore", "Panel2", 79, 45, 75, 25, "Restore", LayoutFont::Text, true},
    {"btnShowAll", "Panel2", 266, 20, 129, 25, "Show All", LayoutFont::Text, true},
    {"btnShowAllRestore", "Panel2", 293, 45, 75, 25, "Restore", LayoutFont::Text, true},
    {"Panel1", "Form1", 524, 104, 454, 89, nullptr, LayoutFont::Window, true},
    {"EdS4", "Panel1", 272, 20, 121, 27, "", LayoutFont::Sheet, true},
    {"btnShowRand", "Panel1", 269, 45, 129, 25, "Show Random", LayoutFont::Text, true},
    {"btnShowCorrect", "Panel1", 62, 20, 129, 25, "Show Correct", LayoutFont::Text, true},
    {"btnShowCorrectRestore", "Panel1", 92, 45, 75, 25, "Restore", LayoutFont::Text, true},
    {"SpChar", "Form1", 24, 224, 49, 27, "SpChar", LayoutFont::Window, false},
    {"panTy", "Form1", 133, 224, 65, 25, "Type", LayoutFont::TypePanel, true},
    {"leftCopy", "Form1", 226, 224, 75, 25, "Copy", LayoutFont::Text, true},
    {"leftPaste", "Form1", 306, 224, 75, 25, "Paste", LayoutFont::Text, true},
    {"btnUmlauta", "Form1", 394, 224, 22, 25, "\xe4", LayoutFont::Text, true},
    {"btnUmlauto", "Form1", 421, 224, 22, 25, "\xf6", LayoutFont::Text, true},
    {"btnUmlautu", "Form1", 448, 224, 22, 25, "\xfc", LayoutFont::Text, true},
    {"btnSzet", "Form1", 475, 224, 22, 25, "\xdf", LayoutFont::Text, true},
    {"btnVar", "Form1", 600, 224, 24, 25, nullptr, LayoutFont::Text, true},
    {"rightCopy", "Form1", 691, 224, 75, 25, "Copy", LayoutFont::Text, true},
    {"rightPaste", "Form1", 771, 224, 75, 25, "Paste", LayoutFont::Text, true},
    {"btnUmlautaR", "Form1", 860, 224, 22, 25, "\xe4", LayoutFont::Text, true},
    {"btnUmlautoR", "Form1", 887, 224, 22, 25, "\xf6", LayoutFont::Text, true},
    {"btnUmlautuR", "Form1", 914, 224, 22, 25, "\xfc", LayoutFont::Text, true},
    {"btnSzetR", "Form1", 941, 224, 22, 25, "\xdf", LayoutFont::Text, true},
    {"Label1", "Form1", 96, 252, -1, -1, "ich", LayoutFont::Text, true},
    {"Label2", "Form1", 96, 292, -1, -1, "du", LayoutFont::Text, true},
    {"Label3", "Form1", 88, 332, -1, -1, "Sie", LayoutFont::Text, true},
    {"Label4", "Form1", 48, 372, -1, -1, "er/sie/es", LayoutFont::Text, true},
    {"Label5", "Form1", 566, 249, -1, -1, "wir", LayoutFont::Text, true},
    {"Label6", "Form1", 566, 289, -1, -1, "ihr", LayoutFont::Text, true},
    {"Label7", "Form1", 567, 329, -1, -1, "Sie", LayoutFont::Text, true},
    {"Label8", "Form1", 568, 369, -1, -1, "sie", LayoutFont::Text, true},
    {"Label19", "Form1", 194, 416, -1, -1, "(du)", LayoutFont::Text, true},
    {"Label20", "Form1", 369, 416, -1, -1, "(ihr)", LayoutFont::Text, true},
    {"Label21", "Form1", 703, 416, -1, -1, "Sie", LayoutFont::Text, true},
    {"helppanel", "Form1", 978, 32, 945, 409, nullptr, LayoutFont::HelpPanel, false},
    {"ksoOfficeMemo1", "helppanel", 24, 19, 897, 345, nullptr, LayoutFont::HelpText, true},
    {"ksoOfficeButton2", "helppanel", 441, 377, 62, 22, "Close", LayoutFont::HelpButton, true},
    {"SecretCheckBox", "helppanel", 816, 380, 97, 17, "Secret Check Box", LayoutFont::CheckBox,
     true},
};

// The face and size of each layout font.
struct ExpectedFont {
    LayoutFont font;
    const char* face;
    int points;
};

const ExpectedFont kLayoutFonts[] = {
    {LayoutFont::Window, "Cooper Black", 12},
    {LayoutFont::Text, "Consolas", 12},
    {LayoutFont::TypePanel, "Consolas", 12},
    {LayoutFont::Caption, "Consolas", 14},
    {LayoutFont::Header, "Consolas", 16},
    {LayoutFont::Sheet, "Consolas", 9},
    {LayoutFont::Small, "Consolas", 8},
    {LayoutFont::HelpPanel, "Consolas", 11},
    {LayoutFont::HelpButton, "Franklin Gothic Medium", 10},
    {LayoutFont::HelpText, "Franklin Gothic Medium", 8},
    {LayoutFont::CheckBox, "Arial Narrow", 8},
};

const ExpectedFont& layoutFontOf(LayoutFont font) {
    for (const ExpectedFont& expected : kLayoutFonts)
        if (expected.font == font) return expected;
    qFatal("no layout font %d", static_cast<int>(font));
}

QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

std::string dataFileOf(int records) {
    std::vector<verbdata::testing::RecordSpec> specs(static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i)
        specs[static_cast<std::size_t>(i)].infinitive = "verb" + std::to_string(i);
    return verbdata::testing::dataFile(specs);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAreWhereTheLayoutPutsThem();
    void sheetBoxesFormTheGrid();
    void fontsAtCreation();
    void coloursAndSettings();
    void tenseListHoldsTheFifteenTenses();
    void windowIsCentredWithTheLayoutSize();
    void windowIsLeftWhereItIsPut_data();
    void windowIsLeftWhereItIsPut();
    void startUpShowsTheFirstVerbAndTense();
    void headerLinesCutByTheWindowAreReadWhole_data();
    void headerLinesCutByTheWindowAreReadWhole();
    void tabVisitsTheControlsInLayoutOrder();
    void droppedDownRowsHaveTheirHeights();
    void windowFaceStandInIsHeavy();
    void typePanelTogglesOnceAClick_data();
    void typePanelTogglesOnceAClick();
};

void LayoutTest::controlsAreWhereTheLayoutPutsThem() {
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    for (const Control& c : kControls) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(widget, c.name);
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        QCOMPARE(widget->pos(), QPoint(c.left, c.top));
        if (c.width >= 0)
            QCOMPARE(widget->size(), QSize(c.width, c.height));
        else
            QCOMPARE(widget->size(), widget->sizeHint());
        if (c.text) QCOMPARE(textOf(widget), fromAnsi(c.text));
        QVERIFY2(widget->isVisibleTo(&form) == c.visible ||
                     (c.visible && !widget->parentWidget()->isVisibleTo(&form)),
                 c.name);
    }
}

void LayoutTest::sheetBoxesFormTheGrid() {
    TForm1 form;
    const int lefts[2][4] = {{133, 207, 302, 432}, {600, 674, 770, 900}};
    const int widths[4] = {65, 86, 121, 63};
    const int tops[4] = {252, 292, 332, 372};
    for (int half = 0; half < 2; ++half)
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 4; ++row) {
                int k = verbdata::sheetBox(half == 1, column, row);
                QCOMPARE(sheetBoxOf(form, k)->objectName(), QStringLiteral("E%1").arg(k));
                QCOMPARE(sheetBoxOf(form, k)->geometry(),
                         QRect(lefts[half][column - 1], tops[row - 1], widths[column - 1], 27));
            }
    const QRect imperative[4] = {
        {236, 415, 115, 27}, {420, 415, 115, 27}, {596, 415, 94, 27}, {740, 415, 90, 27}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sheetBoxOf(form, 33 + i)->geometry(), imperative[i]);
}

void LayoutTest::fontsAtCreation() {
    TForm1 form;
    for (const Control& c : kControls) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        const ExpectedFont& expected = layoutFontOf(c.font);
        QCOMPARE(widget->font().family(), QString::fromLatin1(expected.face));
        QCOMPARE(widget->font().pointSize(), expected.points);
        QVERIFY(!widget->font().bold() && !widget->font().italic());
    }
    QCOMPARE(sheetBoxOf(form, 1)->font().family(), QStringLiteral("Cooper Black"));
    for (int k = 2; k <= kSheetBoxes; ++k) {
        QCOMPARE(sheetBoxOf(form, k)->font().family(), QStringLiteral("Consolas"));
        QCOMPARE(sheetBoxOf(form, k)->font().pointSize(), 9);
    }
    QCOMPARE(form.font().family(), QStringLiteral("Cooper Black"));
    QCOMPARE(control<QLabel>(form, "Label9")->font().pointSize(), 16);
}

void LayoutTest::coloursAndSettings() {
    TForm1 form;
    QCOMPARE(control<QFrame>(form, "Panel2")->palette().color(QPalette::Window),
             QColor(179, 227, 166));
    QCOMPARE(control<QFrame>(form, "Panel1")->palette().color(QPalette::Window),
             QColor(234, 224, 185));
    QCOMPARE(control<QFrame>(form, "helppanel")->palette().color(QPalette::Window),
             QColor(187, 201, 255));
    QCOMPARE(control<QLineEdit>(form, "EdS4")->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(control<QLineEdit>(form, "EdS4")->isReadOnly());
    QVERIFY(control<QPlainTextEdit>(form, "ksoOfficeMemo1")->isReadOnly());
    QCOMPARE(control<ClickPanel>(form, "panTy")->palette().color(QPalette::Window),
             buttonFaceColour());
    QCOMPARE(control<ClickPanel>(form, "panTy")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    QCOMPARE(control<QLabel>(form, "Label9")->palette().color(QPalette::WindowText),
             activeTitleColour());
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->isEditable(), false);
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->maxVisibleItems(), 14);
    QCOMPARE(control<QComboBox>(form, "ComboBox2")->maxVisibleItems(), 15);
    QCOMPARE(control<FaceList>(form, "ComboBox4")->maxVisibleItems(), 13);
    // The lists drop down as scrolling lists of those rows, not as menus of every entry.
    for (QComboBox* list :
         {control<QComboBox>(form, "ComboBox1"), control<QComboBox>(form, "ComboBox2"),
          static_cast<QComboBox*>(control<FaceList>(form, "ComboBox4")),
          control<QComboBox>(form, "ComboBox5"), control<QComboBox>(form, "ComboBox6")})
        QCOMPARE(list->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, list), 0);
    // The help text stands on the window colour inside its light blue panel.
    QCOMPARE(control<QPlainTextEdit>(form, "ksoOfficeMemo1")->palette().color(QPalette::Base),
             windowColour());
    QCOMPARE(control<QComboBox>(form, "ComboBox5")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(form, "ComboBox6")->currentIndex(), -1);
    QCOMPARE(control<QComboBox>(form, "ComboBox5")->count(), 4);
    QCOMPARE(control<QComboBox>(form, "ComboBox6")->itemText(4), QStringLiteral(" 12"));
    QVERIFY(!control<QCheckBox>(form, "SecretCheckBox")->isChecked());
    QCOMPARE(form.windowTitle(), QStringLiteral("Flexoria"));
}

void LayoutTest::tenseListHoldsTheFifteenTenses() {
    TForm1 form;
    auto* tenses = control<QComboBox>(form, "ComboBox2");
    QCOMPARE(tenses->count(), 15);
    QCOMPARE(tenses->currentIndex(), -1);
    QCOMPARE(tenses->itemText(0), QStringLiteral(" present"));
    QCOMPARE(tenses->itemText(8), QStringLiteral(" past subjunctive I "));
    QCOMPARE(tenses->itemText(14), QStringLiteral(" (imperative mood)"));
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), 0);
}

void LayoutTest::windowIsCentredWithTheLayoutSize() {
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    QCOMPARE(started.form->frameGeometry().size(), QSize(1020, 500));
    QRect screen = started.form->screen()->availableGeometry();
    // Within the width of the frame, which a platform may only report once the window is mapped.
    QPoint offset = started.form->frameGeometry().center() - screen.center();
    QVERIFY(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3);
}

// Once shown, the window stays where the user or the window manager puts it, at the size they
// give it, just as a window that nothing places; restored, it has its size again. (The offscreen
// platform itself shifts a window by its frame at times: the window beside shows where to.)
void LayoutTest::windowIsLeftWhereItIsPut_data() {
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("dragged") << QPoint(-100, 60) << QSize() << false;
    QTest::newRow("dragged to the corner") << QPoint(-200, -200) << QSize() << false;
    QTest::newRow("dragged and made larger") << QPoint(-52, -40) << QSize(1100, 560) << false;
    QTest::newRow("maximised") << QPoint() << QSize() << true;
}

void LayoutTest::windowIsLeftWhereItIsPut() {
    QFETCH(QPoint, moveBy);
    QFETCH(QSize, size);
    QFETCH(bool, maximise);
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    const QRect placed = form.geometry();
    QWidget unplaced; // the same moves on a window that nothing places
    unplaced.setGeometry(placed);
    unplaced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unplaced));
    unplaced.setGeometry(placed);
    QTest::qWait(20);
    QCOMPARE(unplaced.geometry(), placed);
    // A move of the window's own, however late, shows as a change the other window did not have.
    const GeometryLog formLog(&form), unplacedLog(&unplaced);
    for (int times = 0; times < 4; ++times) { // a drag reports many moves
        for (QWidget* window : {static_cast<QWidget*>(&form), &unplaced}) {
            if (!moveBy.isNull()) window->move(window->pos() + moveBy / 4);
            if (size.isValid()) window->resize(size);
        }
        QTest::qWait(20);
        QCOMPARE(form.geometry(), unplaced.geometry());
    }
    if (!maximise) {
        QTest::qWait(200);
        QCOMPARE(formLog.changes, unplacedLog.changes);
        QVERIFY(form.geometry() != placed);
        return;
    }
    form.showMaximized();
    unplaced.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    QTest::qWait(50);
    QVERIFY(form.isMaximized());
    QCOMPARE(form.frameGeometry(), unplaced.frameGeometry());
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    form.showNormal();
    QTest::qWait(50);
    QCOMPARE(form.size(), placed.size());
}

// A header line that reaches past the window's right edge is cut there; its whole text is then
// its tooltip and its accessible description. Where and in which font it is shown stays.
void LayoutTest::headerLinesCutByTheWindowAreReadWhole_data() {
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<int>("windowWidth"); // 0: as placed
    QTest::addColumn<bool>("cut1");
    QTest::addColumn<bool>("cut2");
    const QString meaning = QStringLiteral("to board up; to knock away; to drive off course");
    QTest::newRow("short lines") << "verschlagen"
                                 << "to hit" << 0 << false << false;
    QTest::newRow("long second line") << "verschlagen" << meaning << 0 << false << true;
    QTest::newRow("long first line") << "verschlagen, verschlug, hat verschlagen, verschlaegt"
                                     << "to hit" << 0 << true << false;
    QTest::newRow("a narrow window") << "verschlagen"
                                     << "to hit" << 690 << true << false;
}

void LayoutTest::headerLinesCutByTheWindowAreReadWhole() {
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(int, windowWidth);
    QFETCH(bool, cut1);
    QFETCH(bool, cut2);
    verbdata::testing::RecordSpec verb;
    verb.infinitive = "verschlagen";
    verb.headers = {{0, {toAnsi(line1), toAnsi(line2)}}};
    std::string data = verbdata::testing::dataFile({verb});
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    if (windowWidth) form.resize(windowWidth, form.height());
    const QFont headerFont = control<QLabel>(form, "Label9")->font();
    for (auto [label, text, cut, description] :
         {std::tuple{control<QLabel>(form, "Label9"), line1, cut1,
                     "First heading line of the sheet"},
          std::tuple{control<QLabel>(form, "Label15"), line2, cut2,
                     "Second heading line of the sheet"}}) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font(), headerFont);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->x() + label->width() > form.width(), cut);
        QCOMPARE(label->toolTip(), cut ? text : QString());
        QCOMPARE(label->accessibleDescription(), cut ? text : QString::fromLatin1(description));
    }
    QCOMPARE(control<QLabel>(form, "Label9")->pos(), QPoint(609, 37));
    QCOMPARE(control<QLabel>(form, "Label15")->pos(), QPoint(609, 61));
}

void LayoutTest::startUpShowsTheFirstVerbAndTense() {
    std::string data = dataFileOf(3);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->count(), 3);
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->currentIndex(), 0);
    QCOMPARE(control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral(" verb0"));
    QCOMPARE(control<QComboBox>(form, "ComboBox2")->currentIndex(), 0);
    QCOMPARE(control<QLabel>(form, "Label9")->text(), QStringLiteral("verb0"));
    QCOMPARE(control<QLabel>(form, "Label12")->text(), QStringLiteral("Indikativ Pr\u00e4sens"));
    QCOMPARE(control<ClickPanel>(form, "panTy")->text(), QStringLiteral("Type"));
    QCOMPARE(control<QPushButton>(form, "btnVar")->text(), QStringLiteral("1"));
    QVERIFY(sheetBoxOf(form, 5)->isVisible() && !sheetBoxOf(form, 1)->isVisible());
    QCOMPARE(sheetBoxOf(form, 5)->text(), QString());
    QCOMPARE(form.practiceState().answers[5], std::string("t0b5"));
    QVERIFY(!control<QFrame>(form, "helppanel")->isVisible() &&
            !control<FaceList>(form, "ComboBox4")->isVisible());
    QVERIFY(started.errors.empty() && started.informations.empty());
    // The reveal box is no tab stop, so the first button of its panel starts with the focus.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QPushButton>(form, "btnShowRand")));
    QCOMPARE(form.practiceState().activeBox, kNoBox);
}

void LayoutTest::tabVisitsTheControlsInLayoutOrder() {
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    // A plain verb in the present shows E5 to E8 and E21 to E24; hidden controls are skipped,
    // and after the last control the order starts again.
    QStringList expected = {"btnShowRand",
                            "btnShowCorrect",
                            "btnShowCorrectRestore",
                            "btnTestAnswers",
                            "btnTestAnswersRestore",
                            "btnShowAll",
                            "btnShowAllRestore",
                            "E5",
                            "E6",
                            "E7",
                            "E8",
                            "E21",
                            "E22",
                            "E23",
                            "E24",
                            "leftPaste",
                            "rightCopy",
                            "rightPaste",
                            "btnHelp",
                            "ksoOfficeButton1",
                            "btnUmlauta",
                            "btnUmlauto",
                            "btnUmlautu",
                            "btnSzet",
                            "btnUmlautaR",
                            "btnUmlautoR",
                            "btnUmlautuR",
                            "btnSzetR",
                            "ComboBox1",
                            "ComboBox2",
                            "leftCopy",
                            "AlphaEdit",
                            "btnAlpha",
                            "btnVar",
                            "btnShowRand",
                            "btnShowCorrect"};
    control<QPushButton>(form, "btnShowRand")->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
    // Shift+Tab walks the same way back.
    sheetBoxOf(form, 21)->setFocus();
    QTest::keyClick(sheetBoxOf(form, 21), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheetBoxOf(form, 8)));
}

// Rows of a dropped-down list are 19 pixels high, those of the face list 22.
void LayoutTest::droppedDownRowsHaveTheirHeights() {
    std::string data = dataFileOf(3);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    QTest::mouseClick(control<QPushButton>(form, "ksoOfficeButton1"), Qt::LeftButton);
    const std::pair<QComboBox*, int> lists[] = {{control<QComboBox>(form, "ComboBox1"), 19},
                                                {control<QComboBox>(form, "ComboBox2"), 19},
                                                {control<FaceList>(form, "ComboBox4"), 22},
                                                {control<QComboBox>(form, "ComboBox5"), 19},
                                                {control<QComboBox>(form, "ComboBox6"), 19}};
    for (auto [list, height] : lists) {
        list->showPopup();
        QAbstractItemView* rows = list->view();
        QVERIFY(rows->isVisible());
        for (int row : {0, 1})
            QCOMPARE(rows->visualRect(list->model()->index(row, 0)).height(), height);
        list->hidePopup();
    }
}

// The window's face is a heavy one: its stand-in is drawn in a demi or bold weight.
void LayoutTest::windowFaceStandInIsHeavy() {
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    const QFontInfo drawn(started.form->font());
    QCOMPARE(started.form->font().family(), QStringLiteral("Cooper Black"));
    if (drawn.family() != QStringLiteral("Cooper Black"))
        QVERIFY2(QFontDatabase::weight(drawn.family(), drawn.styleName()) >= QFont::DemiBold,
                 qPrintable(drawn.family() + " " + drawn.styleName()));
}

void LayoutTest::typePanelTogglesOnceAClick_data() {
    QTest::addColumn<QList<QEvent::Type>>("events");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("revealed");
    const QPoint inside(30, 12), outside(30, 60);
    using E = QEvent;
    QTest::newRow("press alone") << QList{E::MouseButtonPress} << inside << false;
    QTest::newRow("click") << QList{E::MouseButtonPress, E::MouseButtonRelease} << inside << true;
    QTest::newRow("press dragged off")
        << QList{E::MouseButtonPress, E::MouseButtonRelease} << outside << false;
    QTest::newRow("double-click") << QList{E::MouseButtonPress, E::MouseButtonRelease,
                                           E::MouseButtonDblClick, E::MouseButtonRelease}
                                  << inside << true;
    QTest::newRow("two clicks") << QList{E::MouseButtonPress, E::MouseButtonRelease,
                                         E::MouseButtonPress, E::MouseButtonRelease}
                                << inside << false;
}

// The events a mouse sends the Type panel: presses at the panel's middle, releases where given.
void LayoutTest::typePanelTogglesOnceAClick() {
    QFETCH(QList<QEvent::Type>, events);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, revealed);
    std::string data = dataFileOf(1);
    testing::StartedWindow started(&data);
    TForm1& form = *started.form;
    const QPoint inside(30, 12);
    for (QEvent::Type type : events) {
        const bool release = type == QEvent::MouseButtonRelease;
        const QPoint at = release ? releasedAt : inside;
        QMouseEvent event(type, at, control<ClickPanel>(form, "panTy")->mapToGlobal(at),
                          Qt::LeftButton, release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<ClickPanel>(form, "panTy"), &event);
    }
    QCOMPARE(control<ClickPanel>(form, "panTy")->text(),
             revealed ? QStringLiteral("Weak") : QStringLiteral("Type"));
    QCOMPARE(control<ClickPanel>(form, "panTy")->palette().color(QPalette::Window) ==
                 windowColour(),
             revealed);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
