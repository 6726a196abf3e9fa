// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (a screen reader) says about the trim tool's controls.
#pragma once

class QWidget;

namespace trim {

// Gives every control of the window an accessible name and, where the caption alone does not
// tell, a description of what it does.
void setUpAccessibility(QWidget& window);

// Alt+T presses "Trim"; Alt+H shows the help with the focus in its text, and closes it again.
// Each key shows in its button's tooltip and is told to assistive technology.
void setUpKeys(QWidget& window);

} // namespace trim
