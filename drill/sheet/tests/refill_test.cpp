// SPDX-License-Identifier: GPL-3.0-or-later
// The refill of the sheet from the selected record and tense.
#include "sheet/testing/fake_view.h"

#include "verbdata/testing/record_builder.h"

#include <gtest/gtest.h>

using namespace drill;
using drill::testing::FakeView;
using verbdata::testing::RecordSpec;

namespace {

struct SheetFixture : ::testing::Test {
    verbdata::LineFile lines;
    FakeView view;
    Sheet sheet{view, lines};

    void load(const std::vector<RecordSpec>& records) {
        lines.assign(verbdata::testing::dataFile(records));
    }
    void show(int verb, int tense) {
        view.verb = verb;
        view.tenseIndex = tense;
        sheet.RefreshEBoxes();
    }
};

std::vector<int> range(int first, int last) {
    std::vector<int> boxes;
    for (int k = first; k <= last; ++k)
        boxes.push_back(k);
    return boxes;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST_F(SheetFixture, ShowsExactlyTheBoxesOfTheTenseWithTheirForms) {
    struct Case {
        const char* kind;
        int tense;
        std::vector<int> boxes;
    };
    const Case cases[] = {
        {"nons", 0, join({range(5, 8), range(21, 24)})},
        {"nons", 14, {33, 34, 35}},
        {"sepa", 3, join({range(1, 4), range(9, 12), range(17, 20), range(25, 28)})},
        {"sepa", 14, {33, 34, 35, 36}},
        {"refl", 1, join({range(5, 16), range(21, 32)})},
        {"refl", 13, range(1, 32)},
        {"duo ", 0, join({range(5, 8), range(13, 16), range(21, 24), range(29, 32)})},
        {"duo ", 9, join({range(1, 12), range(17, 28)})},
    };
    for (const Case& c : cases) {
        RecordSpec plan;
        plan.kindCode = c.kind;
        load({plan});
        show(0, c.tense);
        SCOPED_TRACE(std::string(c.kind) + " tense " + std::to_string(c.tense));
        EXPECT_EQ(view.visibleBoxes(), c.boxes);
        for (int k = 1; k <= kSheetBoxes; ++k) {
            bool shown = view.visible[k];
            EXPECT_EQ(sheet.state().answers[k],
                      shown ? verbdata::testing::defaultForm(c.tense, k) : "");
            EXPECT_EQ(view.text[k], "") << "box " << k;
        }
    }
}

TEST_F(SheetFixture, FormsAreTrimmedAndBlankFormsStayHidden) {
    RecordSpec plan;
    plan.kindCode = "refl";
    plan.forms = {{{0, 5}, " \tmich\t "}, {{0, 6}, "   "}, {{0, 7}, ""}, {{0, 8}, "\xe4\xdf"}};
    for (int k : {13, 14, 15, 16, 29, 30, 31, 32})
        plan.forms[{0, k}] = " ";
    load({plan});
    show(0, 0);
    EXPECT_EQ(sheet.state().answers[5], "mich");
    EXPECT_EQ(sheet.state().answers[8], "\xe4\xdf");
    for (int k : {6, 7, 13, 14, 15, 16, 29, 30, 31, 32})
        EXPECT_FALSE(view.visible[k]) << k;
    EXPECT_TRUE(view.visible[9]);
}

TEST_F(SheetFixture, HeaderLinesKeepTheirBlanksAndCaptionsFollowTheTense) {
    RecordSpec plan;
    plan.headers[2] = {"  sich waschen ", " to wash (oneself)"};
    load({plan});
    show(0, 2);
    EXPECT_EQ(view.header1, "  sich waschen ");
    EXPECT_EQ(view.header2, " to wash (oneself)");
    EXPECT_EQ(view.tense, "Indikativ Futur I");
    show(0, 7);
    EXPECT_EQ(view.tense, "Konjunktiv II Pr\xe4teritum");
    show(0, 14);
    EXPECT_EQ(view.tense, "Imperativ");
}

TEST_F(SheetFixture, TypeWordAndVariantDigitComeFromTheCodes) {
    struct Case {
        std::string type, variant, word, digit;
    };
    // A type code outside the table keeps the word of the verb before.
    const Case cases[] = {{"w", "1", "Weak", "1"},   {"s", "2", "Strong", "2"},
                          {"x", "3", "Strong", "3"}, {"m", "4", "Mixed", "4"},
                          {"i", "5", "Irreg", "1"},  {"d", "0", "Modal", "1"},
                          {"W", "", "Modal", "1"}};
    std::vector<RecordSpec> records;
    for (const Case& c : cases) {
        RecordSpec plan;
        plan.typeCode = c.type;
        plan.variantCode = c.variant;
        records.push_back(plan);
    }
    load(records);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        show(static_cast<int>(i), 0);
        EXPECT_EQ(sheet.state().verbTypeWord, cases[i].word) << i;
        EXPECT_EQ(view.variant, cases[i].digit) << i;
    }
}

TEST_F(SheetFixture, UnknownKindShowsNothingButKeepsTypeAndVariant) {
    RecordSpec known, unknown;
    known.typeCode = "s";
    known.variantCode = "2";
    unknown.kindCode = "Xnon";
    unknown.typeCode = "w";
    load({known, unknown});
    show(0, 0);
    view.colour[5] = BoxColour::Mismatch;
    show(1, 3);
    EXPECT_TRUE(view.visibleBoxes().empty());
    EXPECT_EQ(view.header1, "");
    EXPECT_EQ(view.header2, "");
    EXPECT_EQ(sheet.state().verbTypeWord, "Strong");
    EXPECT_EQ(view.variant, "2");
    EXPECT_EQ(view.tense, "Indikativ Perfekt");
    EXPECT_EQ(view.colour[5], BoxColour::Normal);
}

TEST_F(SheetFixture, NoTenseUpdatesCodesButShowsNothing) {
    RecordSpec plan;
    plan.typeCode = "m";
    load({plan});
    show(0, 4);
    show(0, -1);
    EXPECT_TRUE(view.visibleBoxes().empty());
    EXPECT_EQ(view.header1, "");
    EXPECT_EQ(sheet.state().verbTypeWord, "Mixed");
    EXPECT_EQ(view.tense, "Indikativ Plusquamperfekt");
}

TEST_F(SheetFixture, NoVerbOrAPartialRecordShowsNothing) {
    load({RecordSpec{}});
    show(-1, 0);
    EXPECT_TRUE(view.visibleBoxes().empty());
    EXPECT_EQ(view.header1, "");
    lines.assign(verbdata::testing::dataFile({RecordSpec{}}).substr(0, 1000));
    show(0, 0);
    EXPECT_TRUE(view.visibleBoxes().empty());
    lines.assign({});
    show(0, 0);
    EXPECT_TRUE(view.visibleBoxes().empty());
}

TEST_F(SheetFixture, ShortOrEmptyCodeLinesAreHandled) {
    std::vector<std::string> record = verbdata::testing::recordLines(RecordSpec{});
    record[1] = "";
    record[2] = "";
    record[6] = "form E8"; // shorter than the label: an empty value
    std::string text;
    for (const std::string& line : record)
        text += line + "\n";
    lines.assign(text);
    show(0, 0);
    EXPECT_EQ(sheet.state().verbTypeWord, "");
    EXPECT_EQ(view.variant, "1");
    EXPECT_EQ(view.header1, "");
    EXPECT_FALSE(view.visible[8]);
    EXPECT_TRUE(view.visible[7]);
}

TEST_F(SheetFixture, RefillForgetsEverythingOfThePreviousSheet) {
    load({RecordSpec{}, RecordSpec{}});
    show(0, 0);
    sheet.enterSheetBox(5);
    view.text[5] = "typed";
    sheet.btnShowCorrectClick();
    sheet.btnTestAnswersClick();
    view.reveal = "xy";
    show(1, 0);
    EXPECT_EQ(view.text[5], "");
    EXPECT_EQ(sheet.state().savedEntries[5], "");
    EXPECT_EQ(sheet.state().activeBox, kNoBox);
    EXPECT_EQ(sheet.state().revealPool, "");
    EXPECT_EQ(view.reveal, "");
    EXPECT_EQ(view.colour[5], BoxColour::Normal);
}

TEST_F(SheetFixture, RefillKeepsTheAlphaBoxActive) {
    load({RecordSpec{}});
    sheet.AlphaEditGetFocus();
    show(0, 1);
    EXPECT_EQ(sheet.state().activeBox, kAlphaBox);
}

TEST_F(SheetFixture, TypePanelFollowsTheVerbOnlyWhileRevealed) {
    RecordSpec weak, strong;
    weak.typeCode = "w";
    strong.typeCode = "s";
    load({weak, strong});
    show(0, 0);
    show(1, 0);
    EXPECT_EQ(view.type, "Type");
    sheet.panTyClick();
    EXPECT_TRUE(view.revealed);
    EXPECT_EQ(view.type, "Strong");
    show(0, 0);
    EXPECT_EQ(view.type, "Weak");
    EXPECT_TRUE(view.revealed);
    sheet.panTyClick();
    EXPECT_FALSE(view.revealed);
    EXPECT_EQ(view.type, "Type");
    show(1, 0);
    EXPECT_EQ(view.type, "Type");
}

TEST_F(SheetFixture, TypePanelIgnoresAForeignCaption) {
    load({RecordSpec{}});
    show(0, 0);
    view.type = "Other";
    sheet.panTyClick();
    EXPECT_EQ(view.type, "Other");
    EXPECT_FALSE(view.revealed);
}

TEST_F(SheetFixture, SecretCheckBoxShowsAllFormsAtEveryRefill) {
    load({RecordSpec{}});
    view.secret = true;
    show(0, 1);
    for (int k : view.visibleBoxes())
        EXPECT_EQ(view.text[k], verbdata::testing::defaultForm(1, k));
    sheet.btnShowAllRestoreClick();
    for (int k = 1; k <= kSheetBoxes; ++k)
        EXPECT_EQ(view.text[k], "") << k;
}

namespace {

// A record written out by hand: every line's value names its own line ("L57" on record line 57),
// so that each box shows which line it was read from. Labels are 30 characters.
std::string numberedRecord(const std::string& kindCode, const std::string& infinitive) {
    const std::string label = "label                         ";
    std::string text = (kindCode + label).substr(0, 30) + infinitive + "\r\n";
    text += "w" + label.substr(1) + "L1\r\n";
    text += "1" + label.substr(1) + "L2\r\n";
    for (int line = 3; line < 395; ++line)
        text += label + "L" + std::to_string(line) + "\r\n";
    return text;
}

// Boxes first, first + 1, ... filled from record lines line, line + 1, ...
struct BoxRun {
    int firstBox, firstLine, count;
};

} // namespace

TEST_F(SheetFixture, EachKindReadsItsFormsFromTheirRecordLines) {
    struct Case {
        const char* kind;
        int tense;
        int headerLine;
        std::vector<BoxRun> runs;
    };
    const Case cases[] = {
        {"refl", 0, 1, {{5, 3, 4}, {9, 7, 4}, {13, 11, 4}, {21, 15, 4}, {25, 19, 4}, {29, 23, 4}}},
        {"refl", 5, 131, {{1, 133, 16}, {17, 149, 16}}},
        {"refl", 9, 243, {{1, 245, 12}, {17, 257, 12}}},
        {"refl", 14, 389, {{33, 391, 4}}},
        {"sepa", 1, 19, {{5, 21, 4}, {13, 25, 4}, {21, 29, 4}, {29, 33, 4}}},
        {"sepa", 3, 55, {{1, 57, 4}, {9, 61, 4}, {17, 65, 4}, {25, 69, 4}}},
        {"sepa", 12, 225, {{1, 227, 4}, {9, 231, 8}, {17, 239, 4}, {25, 243, 8}}},
        {"sepa", 14, 277, {{33, 279, 4}}},
        {"nons", 7, 111, {{5, 113, 4}, {21, 117, 4}}},
        {"nons", 5, 75, {{1, 77, 4}, {9, 81, 8}, {17, 89, 4}, {25, 93, 8}}},
        {"nons", 8, 121, {{1, 123, 4}, {9, 127, 4}, {17, 131, 4}, {25, 135, 4}}},
        {"nons", 14, 245, {{33, 247, 3}}},
        {"duo ", 6, 149, {{5, 151, 4}, {13, 155, 4}, {21, 159, 4}, {29, 163, 4}}},
        {"duo ", 10, 237, {{1, 239, 12}, {17, 251, 12}}},
        {"duo ", 13, 323, {{1, 325, 16}, {17, 341, 16}}},
        {"duo ", 14, 357, {{33, 359, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " tense " + std::to_string(c.tense));
        lines.assign(numberedRecord(c.kind, "testen"));
        show(0, c.tense);
        std::array<std::string, kSheetBoxes + 1> expected;
        for (const BoxRun& run : c.runs)
            for (int i = 0; i < run.count; ++i)
                expected[run.firstBox + i] = "L" + std::to_string(run.firstLine + i);
        for (int k = 1; k <= kSheetBoxes; ++k) {
            EXPECT_EQ(view.visible[k], !expected[k].empty()) << "box " << k;
            EXPECT_EQ(sheet.state().answers[k], expected[k]) << "box " << k;
        }
        EXPECT_EQ(view.header1, "L" + std::to_string(c.headerLine));
        EXPECT_EQ(view.header2, "L" + std::to_string(c.headerLine + 1));
    }
}
