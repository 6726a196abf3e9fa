// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the practice actions: each presses its button, or does its action, without taking
// the focus from the box the learner is typing in.
#pragma once

namespace drill {

class TForm1;

// Makes the window's keys and shows each on its buttons (tooltip and accessible key).
void setUpKeys(TForm1& form);

} // namespace drill
