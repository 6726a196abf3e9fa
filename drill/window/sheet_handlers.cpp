// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers for the sheet: each hands on to the sheet logic.
#include "form1.h"

namespace drill {

void TForm1::RefreshEBoxes() {
    sheet.RefreshEBoxes();
    emit refilled();
}

void TForm1::EGetFocus(int box) {
    sheet.enterSheetBox(box);
}

void TForm1::AlphaEditGetFocus() {
    sheet.AlphaEditGetFocus();
}
void TForm1::btnTestAnswersClick() {
    sheet.btnTestAnswersClick();
}
void TForm1::btnTestAnswersRestoreClick() {
    sheet.btnTestAnswersRestoreClick();
}
void TForm1::btnShowAllClick() {
    sheet.btnShowAllClick();
}
void TForm1::btnShowAllRestoreClick() {
    sheet.btnShowAllRestoreClick();
}
void TForm1::btnShowCorrectClick() {
    sheet.btnShowCorrectClick();
}
void TForm1::btnShowCorrectRestoreClick() {
    sheet.btnShowCorrectRestoreClick();
}
void TForm1::btnShowRandClick() {
    sheet.btnShowRandClick();
}
void TForm1::panTyClick() {
    sheet.panTyClick();
}

} // namespace drill
