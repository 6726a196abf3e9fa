// SPDX-License-Identifier: GPL-3.0-or-later
// The actions of the refill fuzz target. An action byte holds the action in its low four bits
// and a parameter (0 to 15) in its high four bits.
#pragma once

#include <cstdint>

namespace fuzzing {

enum RefillAction : std::uint8_t {
    EnterBox,   // the visible box picked by the parameter receives the focus
    EnterAlpha, // the Alpha box receives the focus
    TypeForm,   // the active box gets its form, a near miss, nothing or a blank before
    TestAnswers,
    TestAnswersRestore,
    ShowAll,
    ShowAllRestore,
    ShowCorrect,
    ShowCorrectRestore,
    ShowRandom,
    ShowRandomAgain,
    TypePanel,
    ChooseVerb,  // position parameter % 6 - 1 (-1 is no verb)
    ChooseTense, // tense index = parameter (15 is none)
    ToggleSecret,
    TypeLetter, // one more letter typed into the active box
};

constexpr std::uint8_t action(RefillAction kind, int parameter = 0) {
    return static_cast<std::uint8_t>(parameter << 4 | kind);
}

} // namespace fuzzing
