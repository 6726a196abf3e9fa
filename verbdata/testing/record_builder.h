// SPDX-License-Identifier: GPL-3.0-or-later
// Builds verb records and data files for tests.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verbdata::testing {

struct RecordSpec {
    std::string kindCode = "nons"; // first characters of line 0's label
    std::string typeCode = "w";    // first characters of line 1's label
    std::string variantCode = "1"; // first characters of line 2's label
    std::string infinitive = "lernen";
    // Form values by (tense, box); a box of the tense's block that is not listed gets
    // defaultForm(tense, box).
    std::map<std::pair<int, int>, std::string> forms;
    // Form line labels by (tense, box); a box not listed gets "form E<box>".
    std::map<std::pair<int, int>, std::string> labels;
    // Header values by tense; a tense not listed gets the infinitive and "to test".
    std::map<int, std::pair<std::string, std::string>> headers;
};

// "t<tense>b<box>": easy to trace back to where it came from.
std::string defaultForm(int tense, int box);

// The record's 395 lines. The tense blocks are laid out by the kind's first character, as the
// drill reads them; a code the drill does not know is laid out like "nons".
std::vector<std::string> recordLines(const RecordSpec& plan);

// Records joined, each line followed by `eol`.
std::string dataFile(const std::vector<RecordSpec>& records, std::string_view eol = "\r\n");

} // namespace verbdata::testing
