// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include "window/accessibility.h"
#include "window/form1.h"

#include "common/accessible_roles.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace drill {

namespace {

// Alt with a letter: no desktop, window manager or browser of the platforms takes these, and a
// one-line edit box does nothing with them. Shift with the same letter undoes.
struct ButtonKey {
    const char* key;
    const char* button; // pressed by the key
    const char* twin;   // shows the same key; nullptr: none
};
const ButtonKey kButtonKeys[] = {
    {"Alt+T", "btnTestAnswers", nullptr}, {"Alt+Shift+T", "btnTestAnswersRestore", nullptr},
    {"Alt+A", "btnShowAll", nullptr},     {"Alt+Shift+A", "btnShowAllRestore", nullptr},
    {"Alt+C", "btnShowCorrect", nullptr}, {"Alt+Shift+C", "btnShowCorrectRestore", nullptr},
    {"Alt+R", "btnShowRand", nullptr},    {"Alt+O", "leftCopy", "rightCopy"},
    {"Alt+P", "leftPaste", "rightPaste"}, {"Alt+S", "ksoOfficeButton1", nullptr},
};

// The special characters' keys belong to the boxes (F5 to F8); the buttons show them.
struct ShownKey {
    const char* key;
    const char* button;
    const char* twin;
};
const ShownKey kCharacterKeys[] = {
    {"F5", "btnUmlauta", "btnUmlautaR"},
    {"F6", "btnUmlauto", "btnUmlautoR"},
    {"F7", "btnUmlautu", "btnUmlautuR"},
    {"F8", "btnSzet", "btnSzetR"},
};

const char* const kTypeKey = "Alt+Y";
const char* const kVariantKey = "Alt+N";
const char* const kHelpKey = "Alt+H";
const char* const kAlphaKey = "Alt+L";
const char* const kSheetKey = "Alt+W";
const char* const kVerbListKey = "Alt+V";
const char* const kTenseListKey = "Alt+M";

QPushButton* buttonOf(TForm1& form, const char* name) {
    return name ? form.findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

void onKey(TForm1& form, const char* key, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), &form);
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

// The tooltip names the button as a screen reader does, the key after it.
void showKeyOn(TForm1& form, const char* key, std::initializer_list<const char*> buttons,
               const QString& what = {}) {
    for (const char* name : buttons)
        if (QPushButton* button = buttonOf(form, name))
            flexoria::showKey(button, QKeySequence(QString::fromLatin1(key)),
                              what.isEmpty() ? button->accessibleName() : what);
}

// The help key shows the help and puts the focus into its text, so that it is read at once;
// pressed again, it closes the help.
void toggleHelp(const QWidget* panel, QPushButton* open, QPushButton* close, QWidget* text) {
    if (panel->isVisible()) {
        close->click();
        return;
    }
    open->click();
    text->setFocus(Qt::ShortcutFocusReason);
}

void enterFirstSheetBox(const SheetBoxes& boxes) {
    for (int k = 1; k <= kSheetBoxes; ++k)
        if (!boxes[k]->isHidden()) {
            boxes[k]->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

} // namespace

void setUpKeys(TForm1& form) {
    for (const ButtonKey& key : kButtonKeys) {
        QPushButton* button = buttonOf(form, key.button);
        onKey(form, key.key, [button] { button->click(); });
        showKeyOn(form, key.key, {key.button, key.twin});
    }
    for (const ShownKey& key : kCharacterKeys)
        showKeyOn(form, key.key, {key.button, key.twin});

    onKey(form, kTypeKey, [&form] {
        form.panTyClick();
        announce(form, form.panTy->text());
    });
    onKey(form, kVariantKey, [&form] { announce(form, form.btnVar->accessibleName()); });
    showKeyOn(form, kVariantKey, {"btnVar"}, QStringLiteral("Participle variants"));
    onKey(form, kHelpKey, [&form] {
        toggleHelp(form.helppanel, form.btnHelp, form.ksoOfficeButton2, form.ksoOfficeMemo1);
    });
    showKeyOn(form, kHelpKey, {"btnHelp", "ksoOfficeButton2"});
    onKey(form, kAlphaKey, [&form] { form.AlphaEdit->setFocus(Qt::ShortcutFocusReason); });
    onKey(form, kSheetKey, [&form] { enterFirstSheetBox(form.E); });
    onKey(form, kVerbListKey, [&form] { form.ComboBox1->setFocus(Qt::ShortcutFocusReason); });
    onKey(form, kTenseListKey, [&form] { form.ComboBox2->setFocus(Qt::ShortcutFocusReason); });

    form.panTy->setToolTip(QStringLiteral("Type (%1)").arg(QString::fromLatin1(kTypeKey)));
    form.AlphaEdit->setToolTip(QStringLiteral("Alpha (%1)").arg(QString::fromLatin1(kAlphaKey)));
    form.ComboBox1->setToolTip(
        QStringLiteral("Verb List (%1)").arg(QString::fromLatin1(kVerbListKey)));
    form.ComboBox2->setToolTip(
        QStringLiteral("Tense (%1)").arg(QString::fromLatin1(kTenseListKey)));
}

} // namespace drill
