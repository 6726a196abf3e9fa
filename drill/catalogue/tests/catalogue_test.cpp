// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

TEST(LineCount, FitsOnlyWholeRecords) {
    EXPECT_TRUE(drill::lineCountFits(0));
    EXPECT_TRUE(drill::lineCountFits(395));
    EXPECT_TRUE(drill::lineCountFits(395 * 396));
    EXPECT_FALSE(drill::lineCountFits(394));
    EXPECT_FALSE(drill::lineCountFits(395 * 3 + 10));
}

TEST(VerbListEntries, OnePerCompleteRecord) {
    std::string label(30, 'l');
    std::string text;
    for (int i = 0; i < 395 * 2 + 7; ++i)
        text += label + (i % 395 == 0 ? "v" + std::to_string(i) : "") + "\n";
    verbdata::LineFile lines;
    lines.assign(text);
    EXPECT_EQ(drill::verbListEntries(lines), (std::vector<std::string>{" v0", " v395"}));
}
