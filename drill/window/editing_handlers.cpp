// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and Paste through the clipboard, the special characters and the keys of the boxes.
#include "form1.h"

#include "text/ansi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace drill {

EntryBox* TForm1::activeEntryBox() const {
    int box = practiceState().activeBox;
    if (box == kAlphaBox) return AlphaEdit;
    if (box >= 1 && box <= kSheetBoxes) return E[box];
    return nullptr;
}

// Copies the whole text of the active sheet box; the text stays selected.
void TForm1::leftCopyClick() {
    EntryBox* box = activeEntryBox();
    if (!box || box == AlphaEdit) return;
    box->selectAll();
    box->copy(); // an empty selection leaves the clipboard as it was
}

// Pastes the clipboard's text over the active box's selection, or at its caret.
void TForm1::leftPasteClick() {
    EntryBox* box = activeEntryBox();
    if (!box) return;
    // A clipboard without text inserts nothing and leaves the selection in place.
    if (QGuiApplication::clipboard()->text().isEmpty()) return;
    box->paste();
}

void TForm1::btnUmlautaClick() {
    insertSpecialCharacter('\xe4');
}
void TForm1::btnUmlautoClick() {
    insertSpecialCharacter('\xf6');
}
void TForm1::btnUmlautuClick() {
    insertSpecialCharacter('\xfc');
}
void TForm1::btnSzetClick() {
    insertSpecialCharacter('\xdf');
}

// Puts the character on the clipboard through SpChar, pastes it and returns to the box.
void TForm1::insertSpecialCharacter(char character) {
    SpChar->setText(QString());
    SpChar->setText(fromAnsi(std::string_view(&character, 1)));
    SpChar->selectAll();
    SpChar->copy();
    leftPasteClick();
    ReturnCursor();
}

// Gives the focus back to the active box with the caret behind its last character. A box that
// is not shown cannot take the focus, which then stays where it is.
void TForm1::ReturnCursor() {
    EntryBox* box = activeEntryBox();
    if (!box) return;
    if (box->isVisible()) box->setFocus();
    box->deselect();
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

// F5 to F8 insert the special characters whatever modifiers are held; Return in the Alpha box
// looks the typed letters up, and in a sheet box tests the answers as the button does.
void TForm1::KeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F5) btnUmlautaClick();
    if (key == Qt::Key_F6) btnUmlautoClick();
    if (key == Qt::Key_F7) btnUmlautuClick();
    if (key == Qt::Key_F8) btnSzetClick();
    bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    int box = practiceState().activeBox;
    if (returnKey && box == kAlphaBox) InitializeComboBoxes();
    if (returnKey && box >= 1 && box <= kSheetBoxes) btnTestAnswers->click();
}

} // namespace drill
