// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "common/accessible_roles.h"
#include "text/ansi.h"
#include "window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace drill {

namespace {

struct ControlText {
    const char* control;     // objectName
    const char* name;        // nullptr: the control's own caption or text is its name
    const char* description; // nullptr: none
};

// Captions that change (the header lines, the tense caption, the verb type, the variant digit)
// stay the names of their controls, so that a screen reader reads what is shown.
const ControlText kControlTexts[] = {
    {"Form1", nullptr, "Drill for German verb conjugation"},
    {"AlphaEdit", "Alpha",
     "Type the first letters of a verb, then press Return to find it in the verb list; Alt+L "
     "comes here from anywhere"},
    {"btnAlpha", "Find verb",
     "Selects the verb in the verb list that begins with the letters in the Alpha box"},
    {"ComboBox1", "Verb List", "The verb on the sheet; Alt+V comes here from anywhere"},
    {"ComboBox2", "Tense", "The tense or mood on the sheet; Alt+M comes here from anywhere"},
    {"Label9", nullptr, "First heading line of the sheet"},
    {"Label15", nullptr, "Second heading line of the sheet"},
    {"Label12", nullptr, "The tense on the sheet"},
    {"ComboBox4", "Font", "The font face of the window's text"},
    {"ComboBox5", "Font style", "Regular, bold, italic, or bold and italic"},
    {"ComboBox6", "Sheet font size", "The size of the text in the sheet boxes"},
    {"ksoOfficeButton1", "Fonts", "Shows or hides the font lists"},
    {"btnHelp", "Help", "Shows the help panel"},
    {"Panel2", "Test Answers and Show All", nullptr},
    {"btnTestAnswers", nullptr, "Marks every box whose entry is not the correct form"},
    {"btnTestAnswersRestore", "Restore after Test Answers", "Removes the marks of Test Answers"},
    {"btnShowAll", nullptr, "Shows the correct form in every box"},
    {"btnShowAllRestore", "Restore after Show All",
     "Puts your entries back into the boxes that Show All filled"},
    {"Panel1", "Show Correct and Show Random", nullptr},
    {"EdS4", "Random letters",
     "The letters of the active box's correct form that Show Random has revealed"},
    {"btnShowRand", nullptr,
     "Reveals one more letter of the active box's correct form, in random order"},
    {"btnShowCorrect", nullptr, "Shows the correct form in the active box"},
    {"btnShowCorrectRestore", "Restore after Show Correct",
     "Puts your entry back into the box that Show Correct filled"},
    {"SpChar", "Special character", "Carries a special character to the clipboard"},
    {"panTy", nullptr, "Click or press Alt+Y to show or hide the verb's type"},
    {"leftCopy", "Copy, left", "Copies the text of the active box to the clipboard"},
    {"rightCopy", "Copy, right", "Copies the text of the active box to the clipboard"},
    {"leftPaste", "Paste, left", "Pastes the clipboard's text into the active box at the cursor"},
    {"rightPaste", "Paste, right", "Pastes the clipboard's text into the active box at the cursor"},
    {"btnUmlauta", "Insert \xe4, left", "Types \xe4 into the active box; the key F5 does the same"},
    {"btnUmlauto", "Insert \xf6, left", "Types \xf6 into the active box; the key F6 does the same"},
    {"btnUmlautu", "Insert \xfc, left", "Types \xfc into the active box; the key F7 does the same"},
    {"btnSzet", "Insert \xdf, left", "Types \xdf into the active box; the key F8 does the same"},
    {"btnUmlautaR", "Insert \xe4, right",
     "Types \xe4 into the active box; the key F5 does the same"},
    {"btnUmlautoR", "Insert \xf6, right",
     "Types \xf6 into the active box; the key F6 does the same"},
    {"btnUmlautuR", "Insert \xfc, right",
     "Types \xfc into the active box; the key F7 does the same"},
    {"btnSzetR", "Insert \xdf, right", "Types \xdf into the active box; the key F8 does the same"},
    {"btnVar", "Participle variants", "The number of past participle forms of the verb"},
    {"helppanel", "Help", nullptr},
    {"ksoOfficeMemo1", "Help text", nullptr},
    {"ksoOfficeButton2", "Close help", "Hides the help panel"},
    {"SecretCheckBox", nullptr,
     "When ticked, every change of verb or tense shows all correct forms at once"},
};

const char* const kMismatchDescription = "Marked wrong: this is not the correct form";
// Set on a sheet box while Test Answers has it marked.
const char* const kMarkedProperty = "flexoriaMarked";
// The window's announcer.
const char* const kAnnouncerProperty = "flexoriaAnnouncer";

// Persons of the rows 1 to 4 of the left and the right half of the sheet.
const char* const kPersons[2][4] = {{"ich", "du", "Sie", "er/sie/es"},
                                    {"wir", "ihr", "Sie", "sie"}};
constexpr int kImperativeTense = 14;
// The imperative row E33 to E36: the du form, the ihr form, and the Sie form around "Sie".
constexpr int kImperativeRow = 33;
const char* const kImperativeNames[4] = {"(du), %1", "(ihr), %1", "Sie, %1, verb before Sie",
                                         "Sie, %1, words after Sie"};

// Qt tells assistive technology of every name or description set, changed or not; setting only
// changes keeps a screen reader from announcing the same text again.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}
void setDescription(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// "du, Indikativ Präteritum, word 2"; without a tense "du, word 2". `word` counts the boxes of the
// person's row that the sheet shows, from the left.
QString sheetBoxName(int box, const QString& tense, int word) {
    if (box >= kImperativeRow)
        return QString::fromLatin1(kImperativeNames[box - kImperativeRow])
            .arg(fromAnsi(tenseCaption(kImperativeTense)));
    int half = (box - 1) / 16, row = (box - 1) % 4;
    QStringList parts{QString::fromLatin1(kPersons[half][row])};
    if (!tense.isEmpty()) parts << tense;
    parts << QStringLiteral("word %1").arg(word);
    return parts.join(QStringLiteral(", "));
}

// The place of sheet box k among the shown boxes of its row; a hidden box counts as if shown.
int wordInRow(const SheetBoxes& boxes, int box) {
    int first = (box - 1) / 16 * 16 + (box - 1) % 4 + 1; // column 1 of the same row
    int word = 1;
    for (int k = first; k < box; k += 4)
        if (!boxes[k]->isHidden()) ++word;
    return word;
}

// Keeps the names of the sheet boxes in step with the tense list.
class SheetBoxNames : public QObject {
public:
    SheetBoxNames(TForm1& form, const QComboBox* tenses, const SheetBoxes& boxes)
        : QObject(&form), form(form), tenses(tenses), boxes(boxes) {
        // The tense list is first set, with its signals blocked, while the window is first
        // shown; the window hears that it has been shown (ShowToParent) only after that.
        form.installEventFilter(this);
        // Every later refill: a change of verb or tense, or a lookup.
        connect(&form, &TForm1::refilled, this, &SheetBoxNames::update);
        update();
    }

    void update() {
        QString tense = fromAnsi(tenseCaption(tenses->currentIndex()));
        for (int k = 1; k <= kSheetBoxes; ++k)
            setName(boxes[k], sheetBoxName(k, tense, wordInRow(boxes, k)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form && event->type() == QEvent::ShowToParent) update();
        return false;
    }

private:
    TForm1& form;
    const QComboBox* tenses;
    const SheetBoxes boxes;
};

// The description a control has while nothing changes it.
QString standardDescription(const QWidget* widget) {
    for (const ControlText& text : kControlTexts)
        if (widget->objectName() == QLatin1String(text.control) && text.description)
            return fromAnsi(text.description);
    return {};
}

// Follows the window's and the header lines' sizes, which decide where a header line is cut.
class HeaderLineCuts : public QObject {
public:
    HeaderLineCuts(TForm1& form, QLabel* line1, QLabel* line2)
        : QObject(&form), line1(line1), line2(line2) {
        for (QWidget* watched : {static_cast<QWidget*>(&form), static_cast<QWidget*>(line1),
                                 static_cast<QWidget*>(line2)})
            watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            showWholeTextWhereCut(line1);
            showWholeTextWhereCut(line2);
        }
        return false;
    }

private:
    QLabel* line1;
    QLabel* line2;
};

// A notice of no size in the window's corner: shown again with each text, which a screen reader
// then speaks.
class Announcer : public QWidget {
public:
    explicit Announcer(TForm1& form) : QWidget(&form) {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        flexoria::tellAsNotice(this);
        setAccessibleName(QStringLiteral("Announcements"));
        hide(); // until the first announcement
    }

    void announce(const QString& text) {
        hide();
        setAccessibleName(text);
        show();
    }
};

// The focus is set while the window is still being shown, before a screen reader hears that the
// window is active, and so is not told: it is told again once the window is active.
class FirstFocus : public QObject {
public:
    explicit FirstFocus(TForm1& form) : QObject(&form), form(form) {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            form.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (QWidget* focus = form.focusWidget()) {
                    QAccessibleEvent focused(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
            });
        }
        return false;
    }

private:
    TForm1& form;
};

// The controls whose actions are announced, and those the announcements read.
struct AnnouncedControls {
    QPushButton *testAnswers, *testAnswersRestore, *showAll, *showAllRestore, *showCorrect,
        *showCorrectRestore, *showRandom, *leftCopy, *rightCopy;
    SheetBoxes boxes;
    const QLineEdit* revealed;
    std::array<const QLabel*, 3> sheetLines; // the two header lines and the tense caption
};

// What a screen reader is told after each practice action.
class Announcements : public QObject {
public:
    Announcements(TForm1& form, const AnnouncedControls& controls)
        : QObject(&form), form(form), boxes(controls.boxes), revealed(controls.revealed),
          sheetLines(controls.sheetLines) {
        after(controls.testAnswers, [this] { return testResult(); });
        after(controls.testAnswersRestore, [] { return QStringLiteral("Marks removed"); });
        after(controls.showAll, [] { return QStringLiteral("All forms shown"); });
        after(controls.showAllRestore, [] { return QStringLiteral("Your entries are back"); });
        after(controls.showCorrect, [this] { return activeBoxText(QStringLiteral("Shown")); });
        after(controls.showCorrectRestore,
              [this] { return activeBoxText(QStringLiteral("Restored")); });
        after(controls.showRandom, [this] { return revealedLetters(); });
        for (QPushButton* copy : {controls.leftCopy, controls.rightCopy})
            after(copy, [this] { return activeBoxText(QStringLiteral("Copied")); });
        connect(&form, &TForm1::refilled, this, [this] { drill::announce(this->form, sheet()); });
    }

private:
    template <class Text> void after(QPushButton* button, Text text) {
        connect(button, &QPushButton::clicked, this, [this, text] {
            QString said = text();
            if (!said.isEmpty()) drill::announce(form, said);
        });
    }

    // "3 of 8 wrong", or "all right".
    QString testResult() const {
        int shown = 0, wrong = 0;
        for (int k = 1; k <= kSheetBoxes; ++k) {
            if (boxes[k]->isHidden()) continue;
            ++shown;
            if (boxes[k]->property(kMarkedProperty).toBool()) ++wrong;
        }
        if (wrong == 0) return QStringLiteral("all right");
        return QStringLiteral("%1 of %2 wrong").arg(wrong).arg(shown);
    }

    // "Shown: wusch"; nothing when no sheet box is active.
    QString activeBoxText(const QString& what) const {
        int box = form.practiceState().activeBox;
        if (box < 1 || box > kSheetBoxes) return {};
        QString text = boxes[box]->text();
        return QStringLiteral("%1: %2").arg(what, text.isEmpty() ? QStringLiteral("empty") : text);
    }

    // The letters so far, one by one: "w, u, s".
    QString revealedLetters() const {
        QString letters = revealed->text();
        if (letters.isEmpty()) return {};
        QStringList each;
        for (QChar letter : letters)
            each << QString(letter);
        return QStringLiteral("Letters: %1").arg(each.join(QStringLiteral(", ")));
    }

    // "sich waschen, to wash (oneself), Indikativ Präteritum".
    QString sheet() const {
        QStringList parts;
        for (const QLabel* line : sheetLines)
            if (!line->text().trimmed().isEmpty()) parts << line->text().trimmed();
        return parts.join(QStringLiteral(", "));
    }

    TForm1& form;
    const SheetBoxes boxes;
    const QLineEdit* revealed;
    const std::array<const QLabel*, 3> sheetLines;
};

} // namespace

void announce(TForm1& form, const QString& text) {
    if (!form.isActiveWindow()) return;
    if (auto* announcer = qvariant_cast<QObject*>(form.property(kAnnouncerProperty)))
        static_cast<Announcer*>(announcer)->announce(text);
}

void nameVariantButton(QWidget* button, const QString& digit) {
    setName(button, QStringLiteral("Participle variants: %1").arg(digit));
}

void showWholeTextWhereCut(QLabel* line) {
    const bool cut = line->x() + line->width() > line->parentWidget()->width();
    const QString tip = cut ? line->text() : QString();
    if (line->toolTip() != tip) line->setToolTip(tip);
    setDescription(line, cut ? line->text() : standardDescription(line));
}

void setUpAccessibility(TForm1& form) {
    // Before any name is set: a name set tells assistive technology, which makes the interface.
    flexoria::tellAsWindow(&form);
    for (QWidget* panel : {form.Panel1, form.Panel2, form.helppanel})
        flexoria::tellAsGroup(panel);
    for (const ControlText& text : kControlTexts) {
        QWidget* widget = form.objectName() == QLatin1String(text.control)
                              ? &form
                              : form.findChild<QWidget*>(QString::fromLatin1(text.control));
        if (!widget) continue;
        if (text.name) setName(widget, fromAnsi(text.name));
        if (text.description) setDescription(widget, fromAnsi(text.description));
    }
    // A list is told by its current entry (on Linux, Qt's only name for it): its caption above
    // it labels it.
    form.Label10->setBuddy(form.ComboBox1);
    form.Label11->setBuddy(form.ComboBox2);
    form.Label14->setBuddy(form.AlphaEdit);
    new SheetBoxNames(form, form.ComboBox2, form.E);
    new HeaderLineCuts(form, form.Label9, form.Label15);
    form.setProperty(kAnnouncerProperty, QVariant::fromValue<QObject*>(new Announcer(form)));
    new FirstFocus(form);
    new Announcements(form, {form.btnTestAnswers,
                             form.btnTestAnswersRestore,
                             form.btnShowAll,
                             form.btnShowAllRestore,
                             form.btnShowCorrect,
                             form.btnShowCorrectRestore,
                             form.btnShowRand,
                             form.leftCopy,
                             form.rightCopy,
                             form.E,
                             form.EdS4,
                             {form.Label9, form.Label15, form.Label12}});
}

void setMismatchMark(QWidget* box, bool marked) {
    box->setProperty(kMarkedProperty, marked);
    setDescription(box, marked ? QString::fromLatin1(kMismatchDescription) : QString());
}

void setAcceptedMark(QWidget* box, const QString& shownForm) {
    QString note = shownForm.isEmpty() ? QString() : QStringLiteral("also right: ") + shownForm;
    if (box->toolTip() != note) box->setToolTip(note);
    setDescription(box, note);
}

} // namespace drill
