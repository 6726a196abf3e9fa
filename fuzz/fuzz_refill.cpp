// SPDX-License-Identifier: GPL-3.0-or-later
// The refill of the sheet and the practice actions, on any data file bytes, any verb and tense
// position and any order of actions. After every step the sheet must be consistent: the visible
// boxes are exactly those with a correct form, hidden boxes are empty, the Type panel reads
// "Type" or the type word, and Show Random reveals the letters of the entered box's form with
// its last letter last.
//
// Input: verb byte, tense byte, flags byte, action count n, n action bytes (refill_actions.h),
// then the file.
#include "refill_actions.h"
#include "sheet/testing/fake_view.h"

#include "verbdata/alternatives.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"

#include "check.h"
#include "input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using drill::BoxColour;
using drill::kAlphaBox;
using drill::kNoBox;
using drill::kSheetBoxes;

namespace {

// What the refill must have read: the form lines of the tense block, by kind character.
std::array<std::string_view, kSheetBoxes + 1> formLines(const verbdata::LineFile& lines, int verb,
                                                        int tense) {
    std::array<std::string_view, kSheetBoxes + 1> formLine{};
    if (verb < 0 || tense < 0 || tense >= verbdata::kTenseCount) return formLine;
    std::size_t start = verbdata::recordStart(static_cast<std::size_t>(verb));
    if (start + verbdata::kRecordLines > lines.size()) return formLine;
    auto kind = verbdata::recordKindFromChar(lines[start]);
    if (!kind) return formLine;
    const verbdata::TenseBlock& block = verbdata::tenseBlockOf(*kind, tense);
    for (std::size_t i = 0; i < block.boxes.size(); ++i)
        formLine[block.boxes[i]] = lines[start + static_cast<std::size_t>(block.formLine(i))];
    return formLine;
}

// The answers: the form lines' values, trimmed.
std::array<std::string, kSheetBoxes + 1> expectedAnswers(const verbdata::LineFile& lines, int verb,
                                                         int tense) {
    std::array<std::string, kSheetBoxes + 1> answers;
    auto formLine = formLines(lines, verb, tense);
    for (int k = 1; k <= kSheetBoxes; ++k)
        answers[k] = verbdata::trimmed(verbdata::lineValue(formLine[k]));
    return answers;
}

// The other forms that the form lines' labels give.
std::array<std::vector<std::string>, kSheetBoxes + 1>
expectedAlternatives(const verbdata::LineFile& lines, int verb, int tense) {
    std::array<std::vector<std::string>, kSheetBoxes + 1> alternatives;
    auto formLine = formLines(lines, verb, tense);
    for (int k = 1; k <= kSheetBoxes; ++k)
        for (std::string_view form : verbdata::labelAlternatives(formLine[k]))
            alternatives[k].emplace_back(form);
    return alternatives;
}

std::string sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

struct Run {
    verbdata::LineFile lines;
    drill::testing::FakeView view;
    drill::Sheet sheet{view, lines};
    std::array<BoxColour, kSheetBoxes + 1> colours{};
    std::string revealSource; // the form Show Random draws from since the last box entry

    const drill::PracticeState& state() const { return sheet.state(); }

    void refresh() {
        sheet.RefreshEBoxes();
        colours.fill(BoxColour::Normal);
        revealSource.clear();
        FUZZ_CHECK(state().answers == expectedAnswers(lines, view.verb, view.tenseIndex));
        FUZZ_CHECK(state().alternatives == expectedAlternatives(lines, view.verb, view.tenseIndex));
        FUZZ_CHECK(view.reveal.empty() && state().revealPool.empty());
        FUZZ_CHECK(state().activeBox == kNoBox || state().activeBox == kAlphaBox);
        for (int k = 1; k <= kSheetBoxes; ++k) {
            FUZZ_CHECK(state().savedEntries[k].empty());
            FUZZ_CHECK(view.text[k] == (view.secret ? state().answers[k] : std::string()));
        }
    }

    int activeSheetBox() const {
        int k = state().activeBox;
        return k >= 1 && k <= kSheetBoxes ? k : kNoBox;
    }

    void act(std::uint8_t action) {
        int param = action / 16;
        int active = activeSheetBox();
        switch (static_cast<fuzzing::RefillAction>(action % 16)) {
        case fuzzing::EnterBox: {
            std::vector<int> boxes = view.visibleBoxes();
            if (boxes.empty()) break;
            int box = boxes[static_cast<std::size_t>(param) % boxes.size()];
            sheet.enterSheetBox(box);
            revealSource = state().answers[box];
            FUZZ_CHECK(state().activeBox == box && view.reveal.empty());
            break;
        }
        case fuzzing::EnterAlpha:
            sheet.AlphaEditGetFocus();
            revealSource.clear();
            FUZZ_CHECK(state().activeBox == kAlphaBox && view.reveal.empty());
            break;
        case fuzzing::TypeForm:
        case fuzzing::TypeLetter: {
            // Typing into the active box: the form, a near miss, nothing, or one more letter.
            if (active == kNoBox) break;
            const std::string& answer = state().answers[active];
            const std::vector<std::string>& others = state().alternatives[active];
            const std::string typed[] = {answer, answer + "e", "", " " + answer,
                                         others.empty() ? answer : others.back()};
            view.text[active] =
                action % 16 == fuzzing::TypeLetter ? view.text[active] + "x" : typed[param % 5];
            break;
        }
        case fuzzing::TestAnswers:
            sheet.btnTestAnswersClick();
            for (int k = 1; k <= kSheetBoxes; ++k) {
                const std::vector<std::string>& others = state().alternatives[k];
                bool other = view.text[k] != state().answers[k] &&
                             std::find(others.begin(), others.end(), view.text[k]) != others.end();
                colours[k] = view.text[k] == state().answers[k] || other ? BoxColour::Normal
                                                                         : BoxColour::Mismatch;
                FUZZ_CHECK(view.note[k] == (other ? state().answers[k] : std::string()));
            }
            break;
        case fuzzing::TestAnswersRestore:
            sheet.btnTestAnswersRestoreClick();
            colours.fill(BoxColour::Normal);
            for (int k = 1; k <= kSheetBoxes; ++k)
                FUZZ_CHECK(view.note[k].empty());
            break;
        case fuzzing::ShowAll:
            sheet.btnShowAllClick();
            for (int k = 1; k <= kSheetBoxes; ++k)
                FUZZ_CHECK(view.text[k] == state().answers[k]);
            break;
        case fuzzing::ShowAllRestore:
            sheet.btnShowAllRestoreClick();
            for (int k = 1; k <= kSheetBoxes; ++k)
                FUZZ_CHECK(view.boxEntry(k) == state().savedEntries[k]);
            break;
        case fuzzing::ShowCorrect: {
            auto before = view.text;
            sheet.btnShowCorrectClick();
            if (active != kNoBox) before[active] = state().answers[active];
            FUZZ_CHECK(view.text == before); // only the active box changes
            break;
        }
        case fuzzing::ShowCorrectRestore: {
            auto before = view.text;
            sheet.btnShowCorrectRestoreClick();
            if (active != kNoBox) {
                FUZZ_CHECK(view.boxEntry(active) == state().savedEntries[active]);
                before[active] = view.text[active];
            }
            FUZZ_CHECK(view.text == before); // only the active box changes
            break;
        }
        case fuzzing::ShowRandom:
        case fuzzing::ShowRandomAgain:
            sheet.btnShowRandClick();
            break;
        case fuzzing::TypePanel:
            sheet.panTyClick();
            break;
        case fuzzing::ChooseVerb:
            view.verb = param % 6 - 1;
            refresh();
            break;
        case fuzzing::ChooseTense:
            view.tenseIndex = param;
            refresh();
            break;
        case fuzzing::ToggleSecret:
            view.secret = !view.secret;
            break;
        }
    }

    void checkInvariants() const {
        const drill::PracticeState& s = state();
        for (int k = 1; k <= kSheetBoxes; ++k) {
            FUZZ_CHECK(view.visible[k] == !s.answers[k].empty());
            FUZZ_CHECK(s.answers[k] == verbdata::trimmed(s.answers[k]));
            if (!view.visible[k]) FUZZ_CHECK(view.text[k].empty() && s.savedEntries[k].empty());
            FUZZ_CHECK(view.colour[k] == colours[k]);
        }
        FUZZ_CHECK(s.activeBox >= kNoBox && s.activeBox <= kAlphaBox);
        if (activeSheetBox() != kNoBox) FUZZ_CHECK(view.visible[s.activeBox]);

        FUZZ_CHECK(view.type == (view.revealed ? s.verbTypeWord : std::string("Type")));
        const std::string_view words[] = {"", "Weak", "Strong", "Mixed", "Irreg", "Modal"};
        FUZZ_CHECK(std::find(std::begin(words), std::end(words), s.verbTypeWord) !=
                   std::end(words));
        const std::string_view digits[] = {"", "1", "2", "3", "4"};
        FUZZ_CHECK(std::find(std::begin(digits), std::end(digits), s.variantDigit) !=
                   std::end(digits));

        // Show Random: the revealed letters and the pool make up the form; the form's last
        // letter stays in the pool until it is revealed last.
        if (revealSource.empty()) {
            FUZZ_CHECK(view.reveal.empty() && s.revealPool.empty());
        } else if (s.revealDone) {
            FUZZ_CHECK(sorted(view.reveal) == sorted(revealSource));
            FUZZ_CHECK(!view.reveal.empty() && view.reveal.back() == revealSource.back());
            FUZZ_CHECK(s.revealPool == revealSource.substr(revealSource.size() - 1));
        } else {
            FUZZ_CHECK(sorted(view.reveal + s.revealPool) == sorted(revealSource));
            if (!s.revealPool.empty()) FUZZ_CHECK(s.revealPool.back() == revealSource.back());
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    auto run = std::make_unique<Run>();
    run->view.verb = in.next() % 6 - 1;
    run->view.tenseIndex = in.next() % 19 - 2;
    run->view.secret = in.next() & 1;
    std::string actions;
    for (int n = in.next(); n > 0 && in.size > 0; --n)
        actions += static_cast<char>(in.next());
    run->lines.assign(std::string(reinterpret_cast<const char*>(in.data), in.size));

    run->refresh();
    run->checkInvariants();
    for (char action : actions) {
        run->act(static_cast<std::uint8_t>(action));
        run->checkInvariants();
    }
    return 0;
}
