// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugation sheet and the practice actions on it, written against a small view so that
// they run without a window.
#pragma once

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

using verbdata::kSheetBoxes;
// activeBox names one sheet box (1 to 36), the Alpha box, or none.
constexpr int kNoBox = 0;
constexpr int kAlphaBox = 37;

enum class BoxColour { Normal, Mismatch };

// What the sheet logic needs of the window. Boxes are numbered 1 to 36; texts are
// Windows-1252 bytes.
class SheetView {
public:
    virtual ~SheetView() = default;

    virtual std::string boxText(int box) const = 0;
    virtual void setBoxText(int box, std::string_view text) = 0;
    // The learner's entry exactly as typed, in the view's own encoding, which may hold characters
    // that Windows-1252 lacks: saved before a reveal and put back by Restore.
    virtual std::string boxEntry(int box) const = 0;
    virtual void setBoxEntry(int box, std::string_view entry) = 0;
    virtual void setBoxVisible(int box, bool visible) = 0;
    virtual void setBoxColour(int box, BoxColour colour) = 0;
    // Tells the learner whose entry was right but not the form the catalogue shows which form
    // that is; an empty form takes the note away.
    virtual void setAcceptedNote(int box, std::string_view shownForm) = 0;

    virtual void setHeaderLines(std::string_view line1, std::string_view line2) = 0;
    virtual void setTenseCaption(std::string_view caption) = 0;
    virtual void setVariantCaption(std::string_view digit) = 0;

    virtual std::string revealText() const = 0;
    virtual void setRevealText(std::string_view text) = 0;

    // The Type panel: revealed while its background is the window colour.
    virtual bool typePanelRevealed() const = 0;
    virtual void setTypePanelRevealed(bool revealed) = 0;
    virtual std::string typeCaption() const = 0;
    virtual void setTypeCaption(std::string_view caption) = 0;

    // Selected positions of the verb and tense lists; -1 when nothing is selected.
    virtual int verbPosition() const = 0;
    virtual int tensePosition() const = 0;
    virtual bool secretChecked() const = 0;
};

// The practice state the main window keeps; index k of the arrays belongs to sheet box k
// (index 0 is unused).
struct PracticeState {
    std::array<std::string, kSheetBoxes + 1> answers;
    // The other standard forms of each box, which Test Answers accepts as well.
    std::array<std::vector<std::string>, kSheetBoxes + 1> alternatives;
    std::array<std::string, kSheetBoxes + 1> savedEntries; // as the view's boxEntry gives them
    int activeBox = kNoBox;
    std::string revealPool;
    bool revealDone = false;
    std::string verbTypeWord;
    std::string variantDigit;
};

std::string_view tenseCaption(int tenseIndex);

class Sheet {
public:
    Sheet(SheetView& view, const verbdata::LineFile& verbLines);

    // Seeds the one pseudo-random generator that Show Random draws from.
    void seed(std::uint32_t value) { random_.seed(value); }

    const PracticeState& state() const { return state_; }
    void emptyRevealPool() { state_.revealPool.clear(); }

    void RefreshEBoxes();

    void enterSheetBox(int box);
    void AlphaEditGetFocus();

    void btnTestAnswersClick();
    void btnTestAnswersRestoreClick();

    void btnShowAllClick();
    void btnShowAllRestoreClick();
    void btnShowCorrectClick();
    void btnShowCorrectRestoreClick();
    void btnShowRandClick();

    void panTyClick();

private:
    void readTenseBlock(std::size_t recordStart, verbdata::RecordKind kind, int tense,
                        std::string_view& header1, std::string_view& header2);
    int activeSheetBox() const;
    bool isAlternative(int box, std::string_view text) const;

    SheetView& view_;
    const verbdata::LineFile& verbLines_;
    PracticeState state_;
    std::mt19937 random_;
};

} // namespace drill
