// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogue and the lookup: typing any listed infinitive (a reflexive one without
// "sich") into the Alpha box selects exactly its own entry, or the first of the entries listed
// with the same infinitive (plain, then with "sich"), with the German collation the window uses.
//
//   shipped_lookup_test PATH/TO/Verb12Data.txt
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/lookup_collation.h"

#include "verbdata/testing/catalogue_main.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string cataloguePath;

// The German letters of Windows-1252 are those of Latin-1: shown as UTF-8.
std::string shown(std::string_view ansi) {
    std::string out;
    for (unsigned char c : ansi) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(ShippedCatalogue, EveryInfinitiveTypedSelectsItsOwnEntry) {
    verbdata::LineFile lines;
    ASSERT_TRUE(lines.load(cataloguePath)) << cataloguePath;
    ASSERT_TRUE(drill::lineCountFits(lines.size()));
    const std::vector<std::string> entries = drill::verbListEntries(lines);
    ASSERT_FALSE(entries.empty());

    const drill::LocaleOrder order(QLocale(QLocale::German, QLocale::Germany));
    // In the order the lookup relies on, a sense in brackets ("vorstellen (etwas)") included.
    EXPECT_TRUE(drill::inKeyOrder(entries, std::cref(order)));
    std::string wrong;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string typed(drill::lookupKey(entries[i], entries[i].size()));
        std::size_t own = i;
        while (own > 0 && drill::lookupKey(entries[own - 1], entries[own - 1].size()) == typed)
            --own;
        // From an unrelated selection, so that a lookup that finds nothing cannot pass.
        int selected = own == 0 ? 1 : 0;
        int landed = drill::lookupPosition(entries, typed, selected, std::cref(order));
        if (landed != static_cast<int>(own))
            wrong += "\n  \"" + shown(typed) + "\" selects" +
                     (landed >= 0 ? " \"" + shown(entries[static_cast<std::size_t>(landed)]) + "\""
                                  : std::string(" nothing"));
    }
    EXPECT_TRUE(wrong.empty()) << "infinitives that select another entry:" << wrong;
}

} // namespace

int main(int argc, char** argv) {
    return verbdata::testing::runWithDataFile(argc, argv, cataloguePath);
}
