// SPDX-License-Identifier: GPL-3.0-or-later
#include "wanted_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// Windows-1252 text as the data file holds it: "\xe4" is ä, "\xf6" ö, "\xfc" ü, "\x80" €.
TEST(WantedLines, AListOfUtf8WithCharactersBeyondAsciiIsReadAsUtf8AnyOtherByteForByte) {
    struct Case {
        const char* name;
        std::string list;
        Lines lines;
    };
    const Case cases[] = {
        {"Windows-1252",
         "w\xe4hlen\r\n\xfc"
         "ben\n",
         {"w\xe4hlen", "\xfc"
                       "ben"}},
        {"UTF-8",
         "\xc3\xbc"
         "ben\nm\xc3\xb6gen\rlesen",
         {"\xfc"
          "ben",
          "m\xf6gen", "lesen"}},
        {"UTF-8 with a byte-order mark",
         "\xef\xbb\xbfgehen\r\nm\xc3\xb6gen",
         {"gehen", "m\xf6gen"}},
        {"a byte-order mark and ASCII", "\xef\xbb\xbfgehen\n", {"gehen"}},
        {"ASCII, empty lines kept", "gehen\n\n \nlesen", {"gehen", "", " ", "lesen"}},
        {"UTF-8 of the bytes 0x80 to 0x9F",
         "\xe2\x82\xac \xe2\x80\x99 \xc5\xb8",
         {"\x80 \x92 \x9f"}},
        {"characters Windows-1252 has no byte for, and a control it keeps at its value",
         "\xc5\x82"
         "apa\xc4\x87 \xf0\x9f\x98\x80 \xc2\x81",
         {"?apa? ? \x81"}},
        {"UTF-8 and Windows-1252 mixed",
         "m\xc3\xb6gen\n\xfc"
         "ben",
         {"m\xc3\xb6gen", "\xfc"
                          "ben"}},
        {"a sequence cut short", "m\xc3", {"m\xc3"}},
        {"an overlong form", "\xc0\xafx", {"\xc0\xafx"}},
        {"a UTF-16 surrogate", "\xed\xa0\x80", {"\xed\xa0\x80"}},
        {"beyond Unicode", "\xf4\x90\x80\x80", {"\xf4\x90\x80\x80"}},
        {"a byte-order mark before Windows-1252",
         "\xef\xbb\xbf\xfc"
         "ben",
         {"\xef\xbb\xbf\xfc"
          "ben"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trim::wantedLines(c.list), c.lines) << c.name;
}

TEST(SavedMessage, SaysHowManyRecordsWereSavedAndNamesTheVerbsNotFound) {
    struct Case {
        const char* name;
        Lines wanted;
        std::vector<std::size_t> picked;
        std::string text;
        bool warning;
    };
    const Case cases[] = {
        {"every verb found",
         {"lesen", "waschen "},
         {1, 2},
         "Saved 3 records. Every verb in listin.txt was found.",
         false},
        {"one record",
         {"lesen", ""},
         {1, 0},
         "Saved 1 record. Every verb in listin.txt was found.",
         false},
        {"some not found, each named once, blank lines left out",
         {"\xfc"
          "ben",
          " lesen", "", "  ", "m\xf6gen",
          "\xfc"
          "ben",
          "sich setzen\t"},
         {0, 2, 0, 0, 0, 0, 0},
         "Saved 2 records.\n\nNot found in Verb12Data.txt: \xfc"
         "ben, m\xf6gen, sich setzen.",
         true},
        {"nothing found",
         {"gehen", "lesen"},
         {0, 0},
         "The saved file is empty.\n\nNot found in Verb12Data.txt: gehen, lesen.",
         true},
        {"an empty list", {}, {}, "The saved file is empty. listin.txt names no verb.", true},
        {"blank lines only",
         {"", " \t"},
         {0, 0},
         "The saved file is empty. listin.txt names no verb.",
         true},
    };
    for (const Case& c : cases) {
        const trim::SavedMessage message = trim::savedMessage(c.wanted, c.picked);
        EXPECT_EQ(message.text, c.text) << c.name;
        EXPECT_EQ(message.warning, c.warning) << c.name;
        EXPECT_EQ(message.details, "") << c.name;
    }
}

TEST(SavedMessage, NamesTheFirstTenVerbsNotFoundAndListsAllInTheDetails) {
    Lines wanted = {"lesen"};
    for (char c = 'a'; c < 'a' + 12; ++c)
        wanted.push_back(std::string(3, c));
    std::vector<std::size_t> picked(wanted.size(), 0);
    picked[0] = 1;
    const trim::SavedMessage message = trim::savedMessage(wanted, picked);
    EXPECT_EQ(message.text, "Saved 1 record.\n\nNot found in Verb12Data.txt: aaa, bbb, ccc, ddd, "
                            "eee, fff, ggg, hhh, iii, jjj and 2 more.");
    EXPECT_EQ(message.details, "aaa\nbbb\nccc\nddd\neee\nfff\nggg\nhhh\niii\njjj\nkkk\nlll\n");
    EXPECT_TRUE(message.warning);
}

// The message tells how to drill a file that holds records, and not a file that is empty.
TEST(SavedMessage, SaysHowToDrillOnlyAFileWithRecords) {
    const Lines wanted = {"lesen", "gehen"};
    const std::vector<std::size_t> one = {1, 0}, none = {0, 0};
    EXPECT_NE(trim::savedMessage(wanted, one).howToDrill.find("Drill a Catalogue of Your Own"),
              std::string::npos);
    EXPECT_EQ(trim::savedMessage(wanted, none).howToDrill, "");
}
