// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbdata/alternatives.h"

#include "verbdata/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verbdata;

namespace {

std::vector<std::string> alternativesOf(std::string_view line) {
    std::vector<std::string> forms;
    for (std::string_view form : labelAlternatives(line))
        forms.emplace_back(form);
    return forms;
}

struct LabelCase {
    const char* why;
    std::string line;
    std::vector<std::string> forms;
};

} // namespace

// Labels written by people and by older catalogues hold no mark where a list may start, so they
// give nothing; the mark opens a list only at the label's start or after a blank.
TEST(LabelAlternatives, ReadsOnlyAMarkAtTheStartOrAfterABlank) {
    const LabelCase cases[] = {
        {"hand-written label", makeLine("sepa present        E21", "gehen"), {}},
        {"generated label", makeLine("nons fut perf subj II  Sie E23", "haben"), {}},
        {"header label with codes", makeLine("w type, present head 1", "lernen"), {}},
        {"unused line", makeLine("refl unused", ""), {}},
        {"mark inside a word",
         makeLine("E5 Br\xfc"
                  "cke\xA6x",
                  "sandte"),
         {}},
        {"mark only in the value", makeLine("E5", "sandte \xA6sendete"), {}},
        {"a bare mark", makeLine("E5 \xA6", "sandte"), {}},
        {"one form", makeLine("E5 \xA6sendete", "sandte"), {"sendete"}},
        {"at the first character", makeLine("\xA6sendete", "sandte"), {"sendete"}},
        {"forms with blanks",
         makeLine("E33 \xA6wasche dich\xA6 wasch  dich ", "wasch dich"),
         {"wasche dich", "wasch  dich"}},
        {"empty pieces skipped",
         makeLine("E6 \xA6\xA6st\xFCndst\xA6", "st\xFCndest"),
         {"st\xFC"
          "ndst"}},
        {"umlauts are one byte", makeLine("E6 \xA6w\xE4rest", "w\xE4rst"), {"w\xE4rest"}},
        {"cut by the label's end",
         "E6 \xA6" + std::string(26, 'a') + "bcdef",
         {std::string(26, 'a')}},
        {"short line", "E6 \xA6x", {"x"}},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(alternativesOf(c.line), c.forms) << c.why;
}
