// SPDX-License-Identifier: GPL-3.0-or-later
// The practice actions on a filled sheet: entering boxes, testing and revealing answers.
#include "sheet/testing/fake_view.h"

#include "verbdata/testing/record_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace drill;
using drill::testing::FakeView;
using verbdata::testing::RecordSpec;

namespace {

// A plain verb in the present: E5..E8 and E21..E24 are shown.
struct Practice : ::testing::Test {
    verbdata::LineFile lines;
    FakeView view;
    Sheet sheet{view, lines};

    void SetUp() override {
        RecordSpec plan;
        plan.forms = {{{0, 5}, "lerne"}, {{0, 6}, "lernst"}, {{0, 7}, "lernen"},
                      {{0, 8}, "lernt"}, {{0, 21}, "\xe4"},  {{0, 22}, "f\xe4hrt"}};
        lines.assign(verbdata::testing::dataFile({plan}));
        sheet.RefreshEBoxes();
    }
    const PracticeState& state() const { return sheet.state(); }
};

} // namespace

TEST_F(Practice, EnteringABoxMakesItActiveAndLoadsThePool) {
    sheet.enterSheetBox(5);
    view.reveal = "le";
    sheet.enterSheetBox(7);
    EXPECT_EQ(state().activeBox, 7);
    EXPECT_EQ(state().revealPool, "lernen");
    EXPECT_EQ(view.reveal, "");
    EXPECT_FALSE(state().revealDone);
}

TEST_F(Practice, EnteringTheAlphaBoxLeavesNothingToReveal) {
    sheet.enterSheetBox(5);
    sheet.AlphaEditGetFocus();
    EXPECT_EQ(state().activeBox, kAlphaBox);
    EXPECT_EQ(state().revealPool, "");
    sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal, "");
}

TEST_F(Practice, TestAnswersMarksEveryBoxThatDiffersExactly) {
    struct Case {
        int box;
        std::string typed;
        BoxColour expected;
    };
    const Case cases[] = {
        {5, "lerne", BoxColour::Normal},    {6, "", BoxColour::Mismatch},
        {7, "Lernen", BoxColour::Mismatch}, {8, "lernt ", BoxColour::Mismatch},
        {21, "ae", BoxColour::Mismatch},    {22, "f\xe4hrt", BoxColour::Normal},
    };
    for (const Case& c : cases)
        view.text[c.box] = c.typed;
    sheet.btnTestAnswersClick();
    for (const Case& c : cases)
        EXPECT_EQ(view.colour[c.box], c.expected) << c.box;
    EXPECT_EQ(view.colour[1], BoxColour::Normal); // hidden and empty
    // Correcting a box and testing again clears its mark; texts are never touched.
    view.text[6] = "lernst";
    sheet.btnTestAnswersClick();
    EXPECT_EQ(view.colour[6], BoxColour::Normal);
    EXPECT_EQ(view.colour[7], BoxColour::Mismatch);
    EXPECT_EQ(view.text[8], "lernt ");
    sheet.btnTestAnswersRestoreClick();
    for (int k = 1; k <= kSheetBoxes; ++k)
        EXPECT_EQ(view.colour[k], BoxColour::Normal);
}

TEST_F(Practice, ShowAllAndRestoreBringBackTheLearnersEntries) {
    view.text[5] = "lern";
    view.text[7] = "lernen";
    sheet.btnTestAnswersClick();
    sheet.btnShowAllClick();
    sheet.btnShowAllClick(); // finds nothing to save the second time
    for (int k = 1; k <= kSheetBoxes; ++k)
        EXPECT_EQ(view.text[k], state().answers[k]) << k;
    EXPECT_EQ(view.colour[5], BoxColour::Mismatch); // marks stay until the next test
    sheet.btnShowAllRestoreClick();
    EXPECT_EQ(view.text[5], "lern");
    EXPECT_EQ(view.text[6], "");
    EXPECT_EQ(view.text[7], "lernen");
}

TEST_F(Practice, ShowAllOnACorrectSheetKeepsEarlierSavedEntries) {
    sheet.enterSheetBox(6);
    view.text[6] = "lernt";
    sheet.btnShowCorrectClick(); // saves "lernt" for E6
    for (int k = 1; k <= kSheetBoxes; ++k)
        view.text[k] = state().answers[k];
    sheet.btnShowAllClick();
    sheet.btnShowAllRestoreClick();
    EXPECT_EQ(view.text[6], "lernt");
    EXPECT_EQ(view.text[5], "");
}

TEST_F(Practice, RestoreUnderShowAllOnAFreshSheetEmptiesTheBoxes) {
    view.text[5] = "typed";
    sheet.btnShowAllRestoreClick();
    EXPECT_EQ(view.text[5], "");
}

TEST_F(Practice, ShowCorrectActsOnTheActiveSheetBoxOnly) {
    view.text[6] = "lernen";
    sheet.btnShowCorrectClick(); // nothing active
    EXPECT_EQ(view.text[6], "lernen");
    sheet.enterSheetBox(6);
    sheet.btnShowCorrectClick();
    EXPECT_EQ(view.text[6], "lernst");
    sheet.btnShowCorrectRestoreClick();
    EXPECT_EQ(view.text[6], "lernen");
    // Pressed twice, the second press saves the correct form over the entry.
    sheet.btnShowCorrectClick();
    sheet.btnShowCorrectClick();
    sheet.btnShowCorrectRestoreClick();
    EXPECT_EQ(view.text[6], "lernst");
    // Restore acts on whichever box is active when it is pressed.
    view.text[7] = "typed";
    sheet.enterSheetBox(7);
    sheet.btnShowCorrectRestoreClick();
    EXPECT_EQ(view.text[7], "");
    EXPECT_EQ(view.text[6], "lernst");
    sheet.AlphaEditGetFocus();
    view.text[7] = "x";
    sheet.btnShowCorrectClick();
    sheet.btnShowCorrectRestoreClick();
    EXPECT_EQ(view.text[7], "x");
}

TEST_F(Practice, ShowRandomRevealsEveryLetterOnceEndingWithTheLast) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        sheet.seed(seed);
        sheet.enterSheetBox(8); // "lernt"
        for (int press = 0; press < 5; ++press)
            sheet.btnShowRandClick();
        std::string shown = view.reveal;
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown.back(), 't');
        EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), std::string("lernt").begin()));
        EXPECT_TRUE(state().revealDone);
        sheet.btnShowRandClick();
        EXPECT_EQ(view.reveal, shown);
    }
}

TEST_F(Practice, ShowRandomDrawsEveryLetterButTheLastFirst) {
    std::set<char> firsts;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        sheet.seed(seed);
        sheet.enterSheetBox(6); // "lernst": its last letter stands nowhere else
        sheet.btnShowRandClick();
        firsts.insert(view.reveal.at(0));
    }
    EXPECT_EQ(firsts, (std::set<char>{'l', 'e', 'r', 'n', 's'}));
}

TEST_F(Practice, ShowRandomOnOneLetterAndUmlauts) {
    sheet.enterSheetBox(21); // "ä"
    sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal, "\xe4");
    sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal, "\xe4");
    sheet.enterSheetBox(22); // "fährt": five single-byte letters
    for (int press = 0; press < 5; ++press)
        sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal.size(), 5u);
    EXPECT_NE(view.reveal.find('\xe4'), std::string::npos);
}

TEST_F(Practice, ShowRandomStartsOverWhenTheBoxIsEnteredAgain) {
    sheet.enterSheetBox(7);
    sheet.btnShowRandClick();
    sheet.btnShowRandClick();
    sheet.enterSheetBox(7);
    EXPECT_EQ(view.reveal, "");
    EXPECT_EQ(state().revealPool, "lernen");
    sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal.size(), 1u);
}

TEST_F(Practice, ShowRandomBeforeAnyBoxIsEnteredDoesNothing) {
    sheet.btnShowRandClick();
    EXPECT_EQ(view.reveal, "");
}

namespace {

// A verb whose labels give other standard forms for some boxes, beside labels that give none.
struct Alternatives : ::testing::Test {
    verbdata::LineFile lines;
    FakeView view;
    Sheet sheet{view, lines};

    void SetUp() override {
        RecordSpec plan;
        plan.forms = {
            {{0, 5}, "sammle"}, {{0, 6}, "sammelst"}, {{0, 7}, "sammeln"}, {{14, 33}, "sammle"}};
        plan.labels = {{{0, 5}, "E5 \xA6sammele"},
                       {{0, 6}, "sepa present        E21"},
                       {{0, 7}, "E7 x\xA6sammle"},
                       {{14, 33}, "E33 \xA6sammele\xA6samml"}};
        lines.assign(verbdata::testing::dataFile({plan}));
        sheet.RefreshEBoxes();
    }
    const PracticeState& state() const { return sheet.state(); }
};

} // namespace

TEST_F(Alternatives, TestAnswersAcceptsABoxsOtherFormsExactlyAndSaysWhichFormIsShown) {
    struct Case {
        int box;
        std::string typed;
        BoxColour expected;
        std::string note;
    };
    const Case cases[] = {
        {5, "sammele", BoxColour::Normal, "sammle"},
        {6, "sammle", BoxColour::Mismatch, ""}, // another box's alternative
        {7, "sammle", BoxColour::Mismatch, ""}, // a mark inside a word opens no list
        {8, "t0b8", BoxColour::Normal, ""},
    };
    for (const Case& c : cases)
        view.text[c.box] = c.typed;
    sheet.btnTestAnswersClick();
    for (const Case& c : cases) {
        EXPECT_EQ(view.colour[c.box], c.expected) << c.box;
        EXPECT_EQ(view.note[c.box], c.note) << c.box;
    }
    for (const char* typed : {"Sammele", "sammele ", " sammele", "sammel"}) {
        view.text[5] = typed;
        sheet.btnTestAnswersClick();
        EXPECT_EQ(view.colour[5], BoxColour::Mismatch) << typed;
        EXPECT_EQ(view.note[5], "") << typed;
    }
    view.text[5] = "sammele";
    sheet.btnTestAnswersClick();
    sheet.btnTestAnswersRestoreClick();
    EXPECT_EQ(view.note[5], "");
}

TEST_F(Alternatives, RevealsShowTheCataloguesFormAndEachTenseHasItsOwnAlternatives) {
    view.text[5] = "sammele";
    sheet.enterSheetBox(5);
    sheet.btnShowCorrectClick();
    EXPECT_EQ(view.text[5], "sammle");
    EXPECT_EQ(state().revealPool, "sammle");
    sheet.btnShowAllClick();
    EXPECT_EQ(view.text[33], "");

    view.tenseIndex = 14;
    sheet.RefreshEBoxes();
    view.text[33] = "samml";
    sheet.btnTestAnswersClick();
    EXPECT_EQ(view.colour[33], BoxColour::Normal);
    EXPECT_EQ(view.note[33], "sammle");
    view.text[33] = "sammele";
    sheet.btnTestAnswersClick();
    EXPECT_EQ(view.colour[33], BoxColour::Normal);
    sheet.btnShowAllClick();
    EXPECT_EQ(view.text[33], "sammle");

    view.tenseIndex = 0; // back in the present, E33 is hidden and E5 has its own list again
    sheet.RefreshEBoxes();
    view.text[5] = "samml";
    sheet.btnTestAnswersClick();
    EXPECT_EQ(view.colour[5], BoxColour::Mismatch);
}
