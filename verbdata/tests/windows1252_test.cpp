// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbdata/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using verbdata::utf8FromWindows1252;
using verbdata::windows1252FromUtf8;

// Characters by byte, from the code page's published table.
TEST(Windows1252, BytesAndTheirCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", "Aa z~", "Aa z~"},
        {"German letters", "\xe4\xf6\xfc\xdf\xc4\xd6\xdc", "äöüßÄÖÜ"},
        {"the euro sign, quotes and dashes", "\x80\x84\x93\x94\x96\x97",
         "\u20ac\u201e\u201c\u201d\u2013\u2014"},
        {"the last of 0x80 to 0x9F, and 0xA0 to 0xFF", "\x9f\xa0\xff", "\u0178\u00a0\u00ff"},
        {"the five undefined bytes: the C1 controls of their value", "\x81\x8d\x8f\x90\x9d",
         "\u0081\u008d\u008f\u0090\u009d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromWindows1252(c.bytes), c.utf8) << c.name;
        EXPECT_EQ(windows1252FromUtf8(c.utf8), c.bytes) << c.name;
    }
}

TEST(Windows1252, EveryByteGoesToItsOwnCharacterAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t unit = verbdata::windows1252Units()[static_cast<std::size_t>(byte)];
        EXPECT_EQ(verbdata::windows1252Byte(unit), static_cast<char>(byte)) << byte;
    }
}

TEST(Windows1252, CharactersWithoutAByteAndTextThatIsNotUtf8) {
    struct Case {
        const char* name;
        std::string utf8;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"a letter outside the code page", "\u0151x", "?x"},
        {"a character beyond the Basic Multilingual Plane", "\U0001F600", "?"},
        {"a lone continuation byte", "\x80", std::nullopt},
        {"a cut-off sequence", "\xc3", std::nullopt},
        {"an overlong form", "\xc0\xaf", std::nullopt},
        {"a UTF-16 surrogate", "\xed\xa0\x80", std::nullopt},
        {"beyond Unicode", "\xf4\x90\x80\x80", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windows1252FromUtf8(c.utf8), c.bytes) << c.name;
    EXPECT_EQ(verbdata::windows1252Byte(0xFFFD), std::nullopt);
}

} // namespace
