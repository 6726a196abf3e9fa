// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "verbdata/alternatives.h"
#include "verbdata/format.h"

#include <algorithm>

namespace drill {

namespace {

constexpr std::array<std::string_view, verbdata::kTenseCount> kTenseCaptions = {
    "Indikativ Pr\xe4sens",
    "Indikativ Pr\xe4teritum",
    "Indikativ Futur I",
    "Indikativ Perfekt",
    "Indikativ Plusquamperfekt",
    "Indikativ Futur II",
    "Konjunktiv I Pr\xe4sens",
    "Konjunktiv II Pr\xe4teritum",
    "Konjunktiv I Perfekt",
    "Konjunktiv II Plusquamperfekt",
    "Konjunktiv I Futur I",
    "Konjunktiv II Futur I",
    "Konjunktiv I Futur II",
    "Konjunktiv II Futur II",
    "Imperativ",
};

bool isTenseIndex(int tense) {
    return tense >= 0 && tense < verbdata::kTenseCount;
}

char firstChar(std::string_view line) {
    return line.empty() ? '\0' : line.front();
}

std::string_view typeWordOf(char typeCode) {
    switch (typeCode) {
    case 'w':
        return "Weak";
    case 's':
        return "Strong";
    case 'm':
        return "Mixed";
    case 'i':
        return "Irreg";
    case 'd':
        return "Modal";
    default:
        return {};
    }
}

std::string_view variantDigitOf(char variantCode) {
    switch (variantCode) {
    case '2':
        return "2";
    case '3':
        return "3";
    case '4':
        return "4";
    default:
        return "1";
    }
}

} // namespace

std::string_view tenseCaption(int tenseIndex) {
    return isTenseIndex(tenseIndex) ? kTenseCaptions[static_cast<std::size_t>(tenseIndex)]
                                    : std::string_view{};
}

Sheet::Sheet(SheetView& view, const verbdata::LineFile& verbLines)
    : view_(view), verbLines_(verbLines) {}

void Sheet::RefreshEBoxes() {
    for (int k = 1; k <= kSheetBoxes; ++k) {
        view_.setBoxVisible(k, false);
        view_.setBoxText(k, {});
    }
    for (int k = 1; k <= kSheetBoxes; ++k) {
        state_.answers[k].clear();
        state_.alternatives[k].clear();
        state_.savedEntries[k].clear();
    }
    state_.revealPool.clear();
    if (state_.activeBox != kAlphaBox) state_.activeBox = kNoBox;

    std::string_view header1, header2;
    int verb = view_.verbPosition();
    int tense = view_.tensePosition();
    std::size_t start = verbdata::recordStart(static_cast<std::size_t>(verb));
    if (verb >= 0 && start + verbdata::kRecordLines <= verbLines_.size()) {
        if (auto kind = verbdata::recordKindFromChar(verbLines_[start])) {
            if (std::string_view word = typeWordOf(firstChar(verbLines_[start + 1])); !word.empty())
                state_.verbTypeWord = word;
            state_.variantDigit = variantDigitOf(firstChar(verbLines_[start + 2]));
            readTenseBlock(start, *kind, tense, header1, header2);
        }
    }

    for (int k = 1; k <= kSheetBoxes; ++k)
        state_.answers[k] = verbdata::trimmed(verbdata::lineValue(state_.answers[k]));
    for (int k = 1; k <= kSheetBoxes; ++k)
        if (!state_.answers[k].empty()) view_.setBoxVisible(k, true);
    view_.setHeaderLines(verbdata::lineValue(header1), verbdata::lineValue(header2));
    view_.setRevealText({});
    if (view_.typePanelRevealed()) view_.setTypeCaption(state_.verbTypeWord);
    view_.setVariantCaption(state_.variantDigit);
    if (isTenseIndex(tense)) view_.setTenseCaption(tenseCaption(tense));
    if (view_.secretChecked()) btnShowAllClick();
    btnTestAnswersRestoreClick();
}

// Puts the tense's header lines and form lines (labels still on) where the refill reads them.
void Sheet::readTenseBlock(std::size_t recordStart, verbdata::RecordKind kind, int tense,
                           std::string_view& header1, std::string_view& header2) {
    if (!isTenseIndex(tense)) return;
    const verbdata::TenseBlock& block = verbdata::tenseBlockOf(kind, tense);
    auto line = [&](int recordLine) {
        return verbLines_[recordStart + static_cast<std::size_t>(recordLine)];
    };
    header1 = line(block.startLine);
    header2 = line(block.startLine + 1);
    for (std::size_t i = 0; i < block.boxes.size(); ++i) {
        std::string_view formLine = line(block.formLine(i));
        state_.answers[block.boxes[i]] = formLine;
        for (std::string_view other : verbdata::labelAlternatives(formLine))
            state_.alternatives[block.boxes[i]].emplace_back(other);
    }
}

int Sheet::activeSheetBox() const {
    return state_.activeBox >= 1 && state_.activeBox <= kSheetBoxes ? state_.activeBox : kNoBox;
}

void Sheet::enterSheetBox(int box) {
    state_.activeBox = box;
    state_.revealPool = state_.answers[box];
    view_.setRevealText({});
    state_.revealDone = false;
}

// The Alpha box has no correct form of its own, so Show Random has nothing to reveal there.
void Sheet::AlphaEditGetFocus() {
    state_.activeBox = kAlphaBox;
    state_.revealPool.clear();
    view_.setRevealText({});
    state_.revealDone = false;
}

bool Sheet::isAlternative(int box, std::string_view text) const {
    const std::vector<std::string>& others = state_.alternatives[box];
    return std::find(others.begin(), others.end(), text) != others.end();
}

void Sheet::btnTestAnswersRestoreClick() {
    for (int k = 1; k <= kSheetBoxes; ++k) {
        view_.setBoxColour(k, BoxColour::Normal);
        view_.setAcceptedNote(k, {});
    }
}

// A box is right when it holds its form or one of the box's other standard forms, exactly.
void Sheet::btnTestAnswersClick() {
    btnTestAnswersRestoreClick();
    for (int k = 1; k <= kSheetBoxes; ++k) {
        std::string text = view_.boxText(k);
        if (text == state_.answers[k]) continue;
        if (isAlternative(k, text))
            view_.setAcceptedNote(k, state_.answers[k]);
        else
            view_.setBoxColour(k, BoxColour::Mismatch);
    }
}

void Sheet::btnShowAllClick() {
    bool differs = false;
    for (int k = 1; k <= kSheetBoxes && !differs; ++k)
        differs = view_.boxText(k) != state_.answers[k];
    if (differs)
        for (int k = 1; k <= kSheetBoxes; ++k)
            state_.savedEntries[k] = view_.boxEntry(k);
    for (int k = 1; k <= kSheetBoxes; ++k)
        view_.setBoxText(k, state_.answers[k]);
}

void Sheet::btnShowAllRestoreClick() {
    for (int k = 1; k <= kSheetBoxes; ++k)
        view_.setBoxEntry(k, state_.savedEntries[k]);
}

void Sheet::btnShowCorrectClick() {
    int k = activeSheetBox();
    if (k == kNoBox) return;
    state_.savedEntries[k] = view_.boxEntry(k);
    view_.setBoxText(k, state_.answers[k]);
}

void Sheet::btnShowCorrectRestoreClick() {
    int k = activeSheetBox();
    if (k == kNoBox) return;
    view_.setBoxEntry(k, state_.savedEntries[k]);
}

// Reveals one letter of the pool; the pool's last letter always comes last.
void Sheet::btnShowRandClick() {
    std::string& pool = state_.revealPool;
    if (state_.revealDone || pool.empty()) return;
    if (pool.size() == 1) {
        view_.setRevealText(view_.revealText() + pool);
        state_.revealDone = true;
        return;
    }
    std::uniform_int_distribution<std::size_t> draw(0, pool.size() - 1);
    std::size_t p;
    do
        p = draw(random_);
    while (p == 0);
    view_.setRevealText(view_.revealText() + pool[p - 1]);
    pool.erase(p - 1, 1);
}

void Sheet::panTyClick() {
    std::string caption = view_.typeCaption();
    if (caption == "Type") {
        view_.setTypePanelRevealed(true);
        view_.setTypeCaption(state_.verbTypeWord);
    } else if (caption == state_.verbTypeWord) {
        view_.setTypeCaption("Type");
        view_.setTypePanelRevealed(false);
    }
}

} // namespace drill
