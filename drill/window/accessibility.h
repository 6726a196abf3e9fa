// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (a screen reader) says about the main window's controls.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace drill {

class TForm1;

// Gives every control of the window an accessible name and, where the caption alone does not
// tell, a description of what it does. The sheet boxes are named by person, tense and word,
// e.g. "du, Indikativ Präteritum, word 2", and follow every change of the tense list.
void setUpAccessibility(TForm1& form);

// Has a screen reader say `text` at once, wherever the focus is; nothing while the window is not
// the active one.
void announce(TForm1& form, const QString& text);

// The name of the variant button, which tells its digit.
void nameVariantButton(QWidget* button, const QString& digit);

// Tells assistive technology whether Test Answers marked the sheet box wrong: the box's
// accessible description says so while its background shows the mismatch colour.
void setMismatchMark(QWidget* box, bool marked);

// A sheet box whose entry Test Answers accepted as another standard form tells which form the
// catalogue shows, "also right: lern", in its tooltip and accessible description; an empty form
// takes both away.
void setAcceptedMark(QWidget* box, const QString& shownForm);

// A text label cut by its parent's right edge (a long header line) gives its whole text as its
// tooltip and its accessible description; uncut, it has no tooltip and its usual description.
// The header lines follow every change of their size and of the window's; a new text of the same
// size is told here.
void showWholeTextWhereCut(QLabel* line);

} // namespace drill
