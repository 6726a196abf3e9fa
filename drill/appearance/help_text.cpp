// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the help panel.
#include "help_text.h"

#include "text/ansi.h"

#include <array>
#include <string>
#include <string_view>

namespace drill {

namespace {

// One paragraph a line, in Windows-1252. Trailing and doubled blanks are part of the text.
constexpr std::array<std::string_view, 41> kHelpLines = {
    "Flexoria Version 1.2",
    "",
    "1. Note the way that the clipboard works.  It is not necessary to highlight the contents of "
    "an edit box; merely clicking into the edit box will ready the contents for copying. However, ",
    "when pasting, the position of the cursor is noted, and the paste takes place there.  "
    "Copy/Paste is prominent because it is a way to study conjugation forms.  For example, you "
    "may ",
    "want to take the first person singular form, paste it into other edit boxes, and then play "
    "with the endings until they are correct.",
    "",
    "2. The 'Test Answers' button is a basic way to test your answers.  If  an edit box contains "
    "an incorrect answer, it turns orange when the 'Test Answers' button is pressed.  Make ",
    "changes and press the 'Test Answers' button as many times as necessary, until it turns white, "
    "at which time the answer is correct.",
    "",
    "3. The 'Show All' button shows all the verb conjugation forms.  You may want to use this "
    "initially to study a particular verb, then press 'Restore' to erase the forms before trying "
    "to ",
    "write them on your own.",
    "",
    "4. The 'Show Correct' button shows the correct answer for one single edit box at a time.",
    "",
    "5. When the 'Show Random' button is pressed it shows one random character of the active edit "
    "box.  If pressed additional times, additional characters appear, until the ",
    "entire form is shown, scrambled.",
    "",
    "6. For the special characters, buttons are provided.  Shortcut keys are also available for "
    "these:",
    "\t\xe4 = F5",
    "\t\xf6 = F6",
    "\t\xfc = F7",
    "                \xdf = F8",
    "",
    "7. All installed fonts should be available.  The default font is Franklin Gothic Medium. In "
    "the font size combo box, the size adjustment (8, 9, 10, 11, 12) affects only the user edit ",
    "boxes.",
    "",
    "8. With a data list as long as the Flexoria's, it is important that the 'Verb List' combo box "
    "functions well.  Note that when the drop-down list is dropped down, and the cursor is in the ",
    "list, the mouse wheel scrolls.  The mouse wheel also scrolls when either the 'Verb List' or "
    "'Tense' combo box is selected but not dropped down.",
    "",
    "9. The 'Alpha' edit box is used to navigate to within one entry of the submitted character "
    "string.  If searching for a reflexive verb, do not enter 'sich'.  A narrow button, or "
    "keyboard ",
    "'Return', initiates the look-up.",
    "",
    "10. Pressing the 'Type' button, located below the green panel, reveals the verb type, the "
    "choices being:  weak, strong, mixed, modal, and irregular.  It will continue to display the ",
    "verb types until pressed a second time.",
    "",
    "11. The 'Secret Check Box', located on the lower border of the Help Panel, locks the 'Show "
    "All' button.  This mode enables a parade of verb forms in response to mouse wheel or ",
    "arrow keys, after selecting either 'Verb List' or 'Tense' combo box (combo box must show "
    "focus highlighting).  The scrolling effect also works with the Font Combo Box.  Unchecking ",
    "the box releases the 'Show All' button.",
    "",
    "12. On the right hand side of the interface is a small button enclosing a number, usually "
    "'1'.  The number refers to possible variants in participle form.  Obviously the Flexoria "
    "shows a ",
    "single variant for all verbs.",
};

} // namespace

QString helpText() {
    std::string text;
    for (std::string_view line : kHelpLines)
        text.append(line).append("\n");
    text.pop_back(); // the last paragraph has no line break after it
    return fromAnsi(text);
}

} // namespace drill
