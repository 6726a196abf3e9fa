// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a verb by its first letters, with explicit orders in place of the locale's.
#include "catalogue/lookup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace drill;

namespace {

int byteOrder(std::string_view a, std::string_view b) {
    return a.compare(b);
}

// Orders texts by their last character only: an order in which a longer typed prefix can reach
// an earlier entry than a shorter one.
int lastCharacterOrder(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return int(!a.empty()) - int(!b.empty());
    return static_cast<unsigned char>(a.back()) - static_cast<unsigned char>(b.back());
}

const std::vector<std::string> kVerbs = {
    " aalen",        // 0
    " abcdefghijk",  // 1
    " abcdefghijz",  // 2
    " arbeiten",     // 3
    " sich beeilen", // 4
    " fahren",       // 5
    " fallen",       // 6
    " lernen",       // 7
    " sich waschen", // 8
    " zahlen",       // 9
};

// Reflexive twins: the same infinitive listed plain, then with "sich".
const std::vector<std::string> kTwinsInOrder = {" fahren", " lassen", " sich lassen", " lernen"};

// A trimmed catalogue: the order of the learner's list, not the alphabet.
const std::vector<std::string> kListOrder = {
    " gehen",        // 0
    " fahren",       // 1
    " arbeiten",     // 2
    " sich waschen", // 3
    " Fahrrad",      // 4 (no verb, but a capital letter)
    " fallen",       // 5
    " lassen",       // 6
    " sich lassen",  // 7
};

struct Case {
    const char* name;
    std::string typed;
    int selected;
    int expected;
    std::vector<std::string> entries = kVerbs;
    int (*order)(std::string_view, std::string_view) = byteOrder;
};

// Cases are named by their name alone, also in the test names CTest lists.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LookupCases : public ::testing::TestWithParam<Case> {};

TEST_P(LookupCases, SelectsTheExpectedEntry) {
    const Case& c = GetParam();
    EXPECT_EQ(lookupPosition(c.entries, c.typed, c.selected, c.order), c.expected);
}

const Case kCases[] = {
    {"ListedInfinitive", "fahren", 0, 5},
    {"FirstLettersOfAListedVerb", "fa", 0, 5},
    {"LettersNoEntryBeginsWithLandBeforeTheirPlace", "fb", 0, 6},
    {"LettersInsideTheEntryAfterTheirPlaceStayThere", "sich", 0, 8},
    {"SortsAfterEveryEntryButSharesTheFirstLetter", "zz", 0, 8},
    {"ReflexiveVerbWithoutSich", "waschen", 0, 8},
    {"ReflexiveVerbFirstLetters", "bee", 9, 4},
    // Past ten characters a longer typed text still tells entries apart.
    {"TypedCharactersPastTheTenthAreCompared", "abcdefghijz", 5, 2},
    {"LettersPastTheTenthLandBeforeTheirPlace", "abcdefghijm", 5, 1},
    {"TrailingBlankEndsOneEntryBefore", "lernen ", 0, 6},
    {"LeadingBlankIsPartOfTheEntryText", " fahren", 0, 5},
    {"BlanksAndTabsAroundAreNotCompared", "\t lernen \t", 0, 6},
    {"NothingFoundMovesUpFromTheSelection",
     "\xfc"
     "ben",
     7, 6},
    {"NothingFoundButInTheFirstEntryStays", "sich", 1, 1, {" sich anmelden", " sich beeilen"}},
    {"NothingFoundOnTheFirstEntryKeepsIt", "\xfc", 0, 0},
    {"NothingFoundWithNoSelectionSelectsTheFirst", "\xfc", -1, 0},
    {"EmptyTextKeepsTheFirstEntry", "", 7, 0},
    {"OnlyBlanksKeepTheFirstEntry", "   ", 7, 0},
    {"BeforeTheFirstEntryAndNotPartOfItKeepsIt", "aa", 5, 0, {" fahren", " lernen"}},
    {"CaseCountsInTheContainmentTest", "Lernen", 0, 6, kVerbs,
     [](std::string_view a, std::string_view b) {
         auto lower = [](std::string_view s) {
             std::string out(s);
             for (char& ch : out)
                 ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
             return out;
         };
         return lower(a).compare(lower(b));
     }},
    {"LandsOnTheLastAssignmentNotTheLongestPrefix",
     "ab",
     0,
     1,
     {" !b", " cab"},
     lastCharacterOrder},
    {"EmptyListKeepsNoSelection", "fahren", -1, -1, {}},
    // Typed far past the longest key: it lands as a text one character past that key would.
    {"LongTextAfterEveryEntry", std::string(8000, 'z'), 0, 8},
    {"LongTextAfterAListedVerb", "lernen" + std::string(8000, 'n'), 0, 7},
    // A reflexive verb listed twice, plain and with "sich", in key order: the first of the two.
    {"RepeatedKeyInOrderSelectsTheFirst", "lassen", 0, 1, kTwinsInOrder},
    {"RepeatedKeyInOrderFirstLetters", "las", 0, 1, kTwinsInOrder},
    // A trimmed catalogue keeps the order of its list: the first entry that begins with the
    // letters, where there is one.
    {"OutOfOrderFirstLetters", "fah", 0, 1, kListOrder},
    {"OutOfOrderListedInfinitive", "fallen", 0, 5, kListOrder},
    {"OutOfOrderReflexiveVerbWithoutSich", "wasch", 0, 3, kListOrder},
    {"OutOfOrderRepeatedKeySelectsTheFirst", "lassen", 5, 6, kListOrder},
    {"OutOfOrderTrailingBlankStillFindsTheVerb", "fahren ", 0, 1, kListOrder},
    {"OutOfOrderCaseCounts", "Fah", 2, 4, kListOrder},
    {"OutOfOrderNoEntryBeginsWithTheLetters", "zz", 2, 1, kListOrder},
};

INSTANTIATE_TEST_SUITE_P(Lookup, LookupCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The work of a lookup does not grow with the typed text past the longest key.
TEST(LookupWork, StopsGrowingPastTheLongestKey) {
    auto comparisons = [](const std::string& typed) {
        std::size_t count = 0;
        TextOrder counting = [&count](std::string_view a, std::string_view b) {
            ++count;
            return a.compare(b);
        };
        lookupPosition(kVerbs, typed, 0, counting);
        return count;
    };
    const std::size_t longestKey = std::string("abcdefghijk").size();
    EXPECT_EQ(comparisons(std::string(8000, 'z')), comparisons(std::string(longestKey + 1, 'z')));
}

TEST(InKeyOrder, ComparesWholeKeysOfNeighbours) {
    struct Row {
        std::vector<std::string> entries;
        bool inOrder;
    };
    const Row rows[] = {
        {{}, true},
        {{" gehen"}, true},
        {kVerbs, true},
        {kTwinsInOrder, true},
        {{" sich anmelden", " beten"}, true}, // "sich" is not part of the key
        {{" beten", " sich anmelden"}, false},
        {{" abcdefghijz", " abcdefghijk"}, false}, // past the tenth character
        {kListOrder, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(inKeyOrder(row.entries, byteOrder), row.inOrder)
            << testing::PrintToString(row.entries);
}

TEST(LookupKey, SkipsTheBlankAndSichAndCutsToLength) {
    EXPECT_EQ(lookupKey(" lernen", 3), "ler");
    EXPECT_EQ(lookupKey(" sich waschen", 4), "wasc");
    EXPECT_EQ(lookupKey(" sich", 4), "sich");          // no blank after "sich"
    EXPECT_EQ(lookupKey(" sicher sein", 6), "sicher"); // "sich" must end in a blank
    EXPECT_EQ(lookupKey(" sich ", 4), "");
    EXPECT_EQ(lookupKey(" ab", 10), "ab");
    EXPECT_EQ(lookupKey(" ", 3), "");
    EXPECT_EQ(lookupKey("", 3), "");
}

} // namespace
