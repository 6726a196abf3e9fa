// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the verb catalogue: the verb list entries and the check of the file's line count.
#pragma once

#include "verbdata/lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace drill {

constexpr const char* kDataFileName = "Verb12Data.txt";

// Shown when the data file's line count is not a whole number of records.
constexpr std::string_view kLineCountMessage =
    "The total number of \nlines in the data\nfile is not correct.";

// True when the lines make whole records only (an empty file does).
bool lineCountFits(std::size_t lineCount);

// One entry per complete record, in record order: a blank, then line 0 without its label
// (not trimmed). A partial record at the end gets no entry.
std::vector<std::string> verbListEntries(const verbdata::LineFile& verbLines);

} // namespace drill
