// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbdata/format.h"

#include <gtest/gtest.h>

#include <set>

using namespace verbdata;

namespace {
constexpr RecordKind kKinds[] = {RecordKind::Refl, RecordKind::Sepa, RecordKind::Nons,
                                 RecordKind::Duo};
}

TEST(LineValue, DeletesTheThirtyCharacterLabel) {
    std::string label(30, 'x');
    EXPECT_EQ(lineValue(label), "");
    EXPECT_EQ(lineValue("short"), "");
    EXPECT_EQ(lineValue(label + " sich waschen"), " sich waschen");
    EXPECT_EQ(lineLabel(label + "value"), label);
    EXPECT_EQ(makeLine("sepa", "anrufen"), "sepa                          anrufen");
    EXPECT_EQ(makeLine(std::string(40, 'y'), "v"), std::string(30, 'y') + "v");
}

TEST(RecordKind, DrillReadsTheFirstCharacterTrimReadsFour) {
    EXPECT_EQ(recordKindFromChar("refl"), RecordKind::Refl);
    EXPECT_EQ(recordKindFromChar("rxyz"), RecordKind::Refl);
    EXPECT_EQ(recordKindFromChar("duo "), RecordKind::Duo);
    EXPECT_EQ(recordKindFromChar("Refl"), std::nullopt);
    EXPECT_EQ(recordKindFromChar(""), std::nullopt);
    EXPECT_EQ(recordKindFromCode("refl   x"), RecordKind::Refl);
    EXPECT_EQ(recordKindFromCode("rxyz"), std::nullopt);
    EXPECT_EQ(recordKindFromCode("duo"), std::nullopt);
    EXPECT_EQ(recordKindFromCode("duo x"), RecordKind::Duo);
    EXPECT_EQ(recordKindFromCode("duox"), std::nullopt);
    EXPECT_EQ(recordKindFromCode(""), std::nullopt);
}

// The start line of every block and the last line read, per kind, as the format documents them.
TEST(TenseBlockOf, StartLinesMatchTheDocumentedTable) {
    const int table[16][4] = {
        {1, 1, 1, 1},         {27, 19, 11, 19},     {53, 37, 21, 37},     {79, 55, 39, 63},
        {105, 73, 57, 89},    {131, 91, 75, 115},   {165, 117, 101, 149}, {191, 135, 111, 167},
        {217, 153, 121, 185}, {243, 171, 139, 211}, {269, 189, 157, 237}, {295, 207, 175, 263},
        {321, 225, 193, 289}, {355, 251, 219, 323}, {389, 277, 245, 357}, {394, 282, 249, 362},
    };
    for (int k = 0; k < 4; ++k) {
        for (int tense = 0; tense < kTenseCount; ++tense)
            EXPECT_EQ(tenseBlockOf(kKinds[k], tense).startLine, table[tense][k])
                << "kind " << k << " tense " << tense;
        const TenseBlock& last = tenseBlockOf(kKinds[k], 14);
        EXPECT_EQ(last.startLine + last.lineCount() - 1, table[15][k]) << "kind " << k;
    }
}

TEST(TenseBlockOf, BoxOrderIsLeftHalfThenRightHalfByColumn) {
    // sepa, present perfect: columns 1 and 3.
    const TenseBlock& block = tenseBlockOf(RecordKind::Sepa, 3);
    EXPECT_EQ(block.startLine, 55);
    EXPECT_EQ(block.boxes,
              (std::vector<int>{1, 2, 3, 4, 9, 10, 11, 12, 17, 18, 19, 20, 25, 26, 27, 28}));
    EXPECT_EQ(block.formLine(0), 57);
    EXPECT_EQ(block.formLine(15), 72);
}

TEST(TenseBlockOf, ColumnsPerKindAndShape) {
    auto columns = [](RecordKind kind, int tense) {
        std::set<int> cols;
        for (int box : tenseBlockOf(kind, tense).boxes)
            cols.insert((box - 1) % 16 / 4 + 1);
        return cols;
    };
    // Simple (0), Compound (2), FuturePerfect (5).
    EXPECT_EQ(columns(RecordKind::Refl, 0), (std::set{2, 3, 4}));
    EXPECT_EQ(columns(RecordKind::Refl, 2), (std::set{1, 2, 3}));
    EXPECT_EQ(columns(RecordKind::Refl, 5), (std::set{1, 2, 3, 4}));
    EXPECT_EQ(columns(RecordKind::Sepa, 0), (std::set{2, 4}));
    EXPECT_EQ(columns(RecordKind::Sepa, 2), (std::set{1, 3}));
    EXPECT_EQ(columns(RecordKind::Sepa, 12), (std::set{1, 3, 4}));
    EXPECT_EQ(columns(RecordKind::Nons, 7), (std::set{2}));
    EXPECT_EQ(columns(RecordKind::Nons, 9), (std::set{1, 3}));
    EXPECT_EQ(columns(RecordKind::Duo, 1), (std::set{2, 4}));
    EXPECT_EQ(columns(RecordKind::Duo, 11), (std::set{1, 2, 3}));
    EXPECT_EQ(columns(RecordKind::Duo, 13), (std::set{1, 2, 3, 4}));
}

TEST(TenseBlockOf, ImperativeBlocks) {
    EXPECT_EQ(tenseBlockOf(RecordKind::Nons, 14).boxes, (std::vector{33, 34, 35}));
    for (RecordKind kind : {RecordKind::Refl, RecordKind::Sepa, RecordKind::Duo})
        EXPECT_EQ(tenseBlockOf(kind, 14).boxes, (std::vector{33, 34, 35, 36}));
    // The last line of a reflexive record is the E36 form.
    const TenseBlock& refl = tenseBlockOf(RecordKind::Refl, 14);
    EXPECT_EQ(refl.formLine(3), kRecordLines - 1);
}

TEST(TenseList, EntriesAndShapes) {
    EXPECT_EQ(tenseListEntry(0), " present");
    EXPECT_EQ(tenseListEntry(8), " past subjunctive I ");
    EXPECT_EQ(tenseListEntry(14), " (imperative mood)");
    EXPECT_EQ(tenseShape(5), TenseShape::FuturePerfect);
    EXPECT_EQ(tenseShape(14), TenseShape::Imperative);
}

#include "verbdata/messages.h"

TEST(Messages, FullStopUnlessTheLastCharacterIsAtOrBeforeAFullStop) {
    EXPECT_EQ(withFullStop(cannotOpenFile("Verb12Data.txt")), "Cannot open file Verb12Data.txt.");
    EXPECT_EQ(withFullStop(listIndexOutOfBounds(1185)), "List index out of bounds (1185)");
    EXPECT_EQ(withFullStop(cannotCreateFile("/tmp/out")), "Cannot create file /tmp/out.");
    EXPECT_EQ(withFullStop("ends with dot."), "ends with dot.");
    EXPECT_EQ(withFullStop("ends with dash-"), "ends with dash-");
    EXPECT_EQ(withFullStop("ends with slash/"), "ends with slash/.");
    EXPECT_EQ(withFullStop(""), ".");
}
