// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogue and the lookup: typing any listed infinitive (a reflexive one without
// "sich") into the Alpha box selects exactly its own entry, with the German collation the window
// uses. A reflexive twin ("sich setzen" after "setzen") is the one exception: its key is its plain
// twin's, and the lookup lands on the plain verb just before it.
//
//   shipped_lookup_test PATH/TO/Verb12Data.txt
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/lookup_collation.h"

#include <gtest/gtest.h>

#include <cstdio>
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
    std::string wrong;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string typed(drill::lookupKey(entries[i], entries[i].size()));
        // From an unrelated selection, so that a lookup that finds nothing cannot pass.
        int selected = i == 0 ? 1 : 0;
        int landed = drill::lookupPosition(entries, typed, selected, std::cref(order));
        const bool twin = i > 0 && entries[i].starts_with(" sich ") &&
                          entries[i].substr(6) == entries[i - 1].substr(1);
        const int expected = static_cast<int>(twin ? i - 1 : i);
        if (landed != expected)
            wrong += "\n  \"" + shown(typed) + "\" selects" +
                     (landed >= 0 ? " \"" + shown(entries[static_cast<std::size_t>(landed)]) + "\""
                                  : std::string(" nothing"));
    }
    EXPECT_TRUE(wrong.empty()) << "infinitives that select another entry:" << wrong;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/Verb12Data.txt\n", argv[0]);
        return 2;
    }
    cataloguePath = argv[1];
    return RUN_ALL_TESTS();
}
