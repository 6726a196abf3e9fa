// SPDX-License-Identifier: GPL-3.0-or-later
// Every way of finding breaks that this processor runs gives what a byte-by-byte reading gives,
// wherever the breaks fall against the blocks the fast ways look at.
#include "verbdata/line_breaks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Byte by byte: a CR, or an LF not right after a CR. `afterCr` says whether the byte before `p`
// is a CR.
std::vector<std::size_t> breaksOf(std::string_view text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')))
            at.push_back(i);
    return at;
}

std::size_t firstCrOrLf(std::string_view text, std::size_t from) {
    const std::size_t at = text.find_first_of("\r\n", from);
    return at == std::string_view::npos ? text.size() : at;
}

// Texts where the breaks sit at the edges of 64-byte blocks, a CR LF split across two blocks,
// long stretches without breaks, and random mixes of the three line ends.
std::vector<std::string> texts() {
    std::vector<std::string> all = {
        "",
        "\r\n",
        std::string(63, 'a') + "\r\n" + std::string(63, 'b') + "\n",
        std::string(64, 'a') + "\r" + std::string(64, 'b') + "\r\n\r\n",
        std::string(127, 'a') + "\r\n\n\r" + std::string(200, 'c'),
        std::string(300, 'x'),
        std::string(200, '\n'),
        std::string(200, '\r'),
    };
    std::string alternating;
    for (int i = 0; i < 100; ++i)
        alternating += "\r\n";
    all.push_back("a" + alternating); // every CR LF split across blocks at one point or other
    std::mt19937 random(2026);
    for (int n = 0; n < 40; ++n) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 400)(random), 'q');
        for (char& c : text) {
            const int pick = std::uniform_int_distribution<int>(0, 9)(random);
            c = pick == 0 ? '\r' : pick == 1 ? '\n' : static_cast<char>('a' + pick);
        }
        all.push_back(text);
    }
    return all;
}

TEST(LineBreaks, EveryWayFindsTheFirstBreakFromEveryStart) {
    for (const verbdata::BreakScanner& way : verbdata::breakScanners())
        for (const std::string& text : texts())
            for (std::size_t from = 0; from <= text.size(); ++from) {
                const char* found = way.findBreak(text.data() + from, text.data() + text.size());
                EXPECT_EQ(found - text.data(), firstCrOrLf(text, from))
                    << way.name << ", from " << from << " of " << text.size();
            }
}

// From a line start, asking for k breaks gives the k-th break; asking for more than there are
// passes all of them and returns the end with the rest still wanted.
TEST(LineBreaks, EveryWaySkipsBreaksAsReadByteByByte) {
    for (const verbdata::BreakScanner& way : verbdata::breakScanners())
        for (const std::string& text : texts()) {
            const std::vector<std::size_t> breaks = breaksOf(text);
            for (std::size_t wanted = 1; wanted <= breaks.size() + 2; ++wanted) {
                std::size_t count = wanted, passed = 7;
                const char* found =
                    way.skipBreaks(text.data(), text.data() + text.size(), count, passed);
                const std::string what = std::string(way.name) + ", " + std::to_string(wanted) +
                                         " of " + std::to_string(breaks.size()) + " breaks";
                if (wanted <= breaks.size()) {
                    EXPECT_EQ(found - text.data(), breaks[wanted - 1]) << what;
                    EXPECT_EQ(count, 0u) << what;
                    EXPECT_EQ(passed, 7 + wanted) << what;
                } else {
                    EXPECT_EQ(found, text.data() + text.size()) << what;
                    EXPECT_EQ(count, wanted - breaks.size()) << what;
                    EXPECT_EQ(passed, 7 + breaks.size()) << what;
                }
            }
        }
}

// Byte by byte: every LF right after a CR, every CR right before an LF or the last byte.
bool crLfOnlyByteByByte(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterCr = i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\n') != afterCr) return false;
    }
    return true;
}

TEST(LineBreaks, EveryWayTellsTextWhoseLinesAllEndInCrLf) {
    std::vector<std::string> all = texts();
    std::string crLf;
    for (int i = 0; i < 40; ++i)
        crLf += std::string(static_cast<std::size_t>(i % 7) * 9, 'v') + "\r\n";
    for (std::string_view change : {"", "\r", "\n", "\r\r\n", "\n\r"})
        for (std::size_t at : {0u, 62u, 63u, 64u, 65u, 127u, 128u, 300u})
            all.push_back(std::string(crLf).insert(std::min(at, crLf.size()), std::string(change)));
    all.push_back(crLf + "\r"); // its LF in the next piece
    for (const verbdata::BreakScanner& way : verbdata::breakScanners())
        for (const std::string& text : all)
            for (std::size_t from : {std::size_t{0}, std::size_t{1}, text.size() / 2}) {
                const std::string_view part =
                    std::string_view(text).substr(std::min(from, text.size()));
                EXPECT_EQ(way.crLfOnly(part.data(), part.data() + part.size()),
                          crLfOnlyByteByByte(part))
                    << way.name << ", from " << from << " of " << text.size();
            }
}

TEST(LineBreaks, ThePortableWaysAreAlwaysThere) {
    ASSERT_FALSE(verbdata::breakScanners().empty());
    EXPECT_STREQ(verbdata::breakScanners().front().name, "plain");
}

} // namespace
