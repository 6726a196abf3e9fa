// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "text/ansi.h"
#include "window/form1.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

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
     "Type the first letters of a verb, then press Return to find it in the verb list"},
    {"btnAlpha", "Find verb",
     "Selects the verb in the verb list that begins with the letters in the Alpha box"},
    {"ComboBox1", "Verb List", "The verb on the sheet"},
    {"ComboBox2", "Tense", "The tense or mood on the sheet"},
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
    {"panTy", nullptr, "Click to show or hide the verb's type"},
    {"leftCopy", nullptr, "Copies the text of the active box to the clipboard"},
    {"rightCopy", nullptr, "Copies the text of the active box to the clipboard"},
    {"leftPaste", nullptr, "Pastes the clipboard's text into the active box at the cursor"},
    {"rightPaste", nullptr, "Pastes the clipboard's text into the active box at the cursor"},
    {"btnUmlauta", "Insert \xe4", "Types \xe4 into the active box; the key F5 does the same"},
    {"btnUmlauto", "Insert \xf6", "Types \xf6 into the active box; the key F6 does the same"},
    {"btnUmlautu", "Insert \xfc", "Types \xfc into the active box; the key F7 does the same"},
    {"btnSzet", "Insert \xdf", "Types \xdf into the active box; the key F8 does the same"},
    {"btnUmlautaR", "Insert \xe4", "Types \xe4 into the active box; the key F5 does the same"},
    {"btnUmlautoR", "Insert \xf6", "Types \xf6 into the active box; the key F6 does the same"},
    {"btnUmlautuR", "Insert \xfc", "Types \xfc into the active box; the key F7 does the same"},
    {"btnSzetR", "Insert \xdf", "Types \xdf into the active box; the key F8 does the same"},
    {"btnVar", nullptr, "The number of past participle forms of the verb"},
    {"helppanel", "Help", nullptr},
    {"ksoOfficeMemo1", "Help text", nullptr},
    {"ksoOfficeButton2", "Close help", "Hides the help panel"},
    {"SecretCheckBox", nullptr,
     "When ticked, every change of verb or tense shows all correct forms at once"},
};

const char* const kMismatchDescription = "Marked wrong: this is not the correct form";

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

// "du, Indikativ Präteritum, word 2"; without a tense "du, word 2".
QString sheetBoxName(int box, const QString& tense) {
    if (box >= kImperativeRow)
        return QString::fromLatin1(kImperativeNames[box - kImperativeRow])
            .arg(fromAnsi(tenseCaption(kImperativeTense)));
    int half = (box - 1) / 16, column = (box - 1) % 16 / 4 + 1, row = (box - 1) % 4;
    QStringList parts{QString::fromLatin1(kPersons[half][row])};
    if (!tense.isEmpty()) parts << tense;
    parts << QStringLiteral("word %1").arg(column);
    return parts.join(QStringLiteral(", "));
}

// Keeps the names of the sheet boxes in step with the tense list.
class SheetBoxNames : public QObject {
public:
    explicit SheetBoxNames(TForm1& form) : QObject(&form), form(form) {
        // The tense list is first set, with its signals blocked, while the window is first
        // shown; the window hears that it has been shown (ShowToParent) only after that.
        form.installEventFilter(this);
        // Every later change of tense comes through the list's selection.
        connect(form.ComboBox2, &QComboBox::currentIndexChanged, this, &SheetBoxNames::update);
        update();
    }

    void update() {
        QString tense = fromAnsi(tenseCaption(form.ComboBox2->currentIndex()));
        for (int k = 1; k <= kSheetBoxes; ++k)
            setName(form.E[k], sheetBoxName(k, tense));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form && event->type() == QEvent::ShowToParent) update();
        return false;
    }

private:
    TForm1& form;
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
    explicit HeaderLineCuts(TForm1& form) : QObject(&form), form(form) {
        for (QWidget* watched : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Label9),
                                 static_cast<QWidget*>(form.Label15)})
            watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            showWholeTextWhereCut(form.Label9);
            showWholeTextWhereCut(form.Label15);
        }
        return false;
    }

private:
    TForm1& form;
};

} // namespace

void showWholeTextWhereCut(QLabel* line) {
    const bool cut = line->x() + line->width() > line->parentWidget()->width();
    const QString tip = cut ? line->text() : QString();
    if (line->toolTip() != tip) line->setToolTip(tip);
    setDescription(line, cut ? line->text() : standardDescription(line));
}

void setUpAccessibility(TForm1& form) {
    for (const ControlText& text : kControlTexts) {
        QWidget* widget = form.objectName() == QLatin1String(text.control)
                              ? &form
                              : form.findChild<QWidget*>(QString::fromLatin1(text.control));
        if (!widget) continue;
        if (text.name) setName(widget, fromAnsi(text.name));
        if (text.description) setDescription(widget, fromAnsi(text.description));
    }
    new SheetBoxNames(form);
    new HeaderLineCuts(form);
}

void setMismatchMark(QWidget* box, bool marked) {
    setDescription(box, marked ? QString::fromLatin1(kMismatchDescription) : QString());
}

void setAcceptedMark(QWidget* box, const QString& shownForm) {
    QString note = shownForm.isEmpty() ? QString() : QStringLiteral("also right: ") + shownForm;
    if (box->toolTip() == note) return;
    box->setToolTip(note);
    setDescription(box, note);
}

} // namespace drill
