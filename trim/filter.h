// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the records of wanted verbs out of the lines of a verb data file.
#pragma once

#include "verbdata/lines.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trim {

// The gauge value shown before wanted line k (1 to n) of n: k / n as a floating-point fraction,
// times 100, truncated toward zero, plus 1. The last line gives 101, which the gauge holds at 100.
int progressValue(std::size_t k, std::size_t n);

struct TrimResult {
    // The picked records' lines, in output order; they point into the data file's text.
    std::vector<std::string_view> lines;
    // The line number read beyond the end of the data, when the data is empty or ends in an
    // incomplete record; `lines` then holds what was picked before that read.
    std::optional<std::size_t> failedLine;
};

// For each wanted line in order, reports its progress value and picks every record whose
// infinitive equals the trimmed wanted line: the record's first line starts with one of the
// kind codes "refl", "sepa", "nons", "duo "; its infinitive is the value behind the label
// without one leading "sich ", compared trimmed. A record is not picked when its infinitive
// equals that of the nearest preceding record of a known kind. A wanted line that appears
// twice picks its records twice.
//
// The result is the same as one scan of the data per wanted line would give, including where
// such a scan runs past the end of the data (always during the first wanted line), but the data
// is indexed once, reading only the first line of each record, so the cost is linear in the
// number of records, the wanted lines and the output.
TrimResult trimRecords(std::span<const std::string_view> wanted, const verbdata::LineFile& data,
                       const std::function<void(int)>& progress);

} // namespace trim
