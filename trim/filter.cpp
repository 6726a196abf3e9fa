// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter.h"

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace trim {

namespace {

constexpr std::size_t kRecordLines = verbdata::kRecordLines;

// What a scan of the data does for any wanted line, worked out once.
struct RecordIndex {
    // Start lines of the records that a wanted line picks, by its trimmed text, in file order.
    std::unordered_map<std::string_view, std::vector<std::size_t>> picks;
    // The line a scan reads past the end of the data, if the data does not end with a
    // complete record.
    std::optional<std::size_t> overrun;
};

// The value behind the label of a record's first line, without one leading "sich ".
std::string_view infinitiveOf(std::string_view firstLine) {
    std::string_view value = verbdata::lineValue(firstLine);
    if (value.starts_with("sich ")) value.remove_prefix(5);
    return value;
}

RecordIndex indexRecords(const verbdata::LineFile& data) {
    RecordIndex index;
    std::string_view previous;
    std::size_t start = 0;
    for (; start < data.size(); start += kRecordLines) {
        if (!verbdata::recordKindFromCode(data[start])) continue;
        std::string_view infinitive = verbdata::trimmed(infinitiveOf(data[start]));
        if (infinitive != previous) index.picks[infinitive].push_back(start);
        previous = infinitive;
    }
    // A scan stops when the next record would start exactly at the end of the data; otherwise
    // it reads the first line of that record, which is not there.
    if (data.size() == 0 || start != data.size()) index.overrun = start;
    return index;
}

} // namespace

int progressValue(std::size_t k, std::size_t n) {
    double percent = static_cast<double>(k) / static_cast<double>(n) * 100.0;
    return static_cast<int>(std::trunc(percent)) + 1;
}

TrimResult trimRecords(std::span<const std::string_view> wanted, const verbdata::LineFile& data,
                       const std::function<void(int)>& progress) {
    TrimResult result;
    if (wanted.empty()) return result;
    RecordIndex index = indexRecords(data);
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        progress(progressValue(k + 1, wanted.size()));
        bool copyCutShort = false;
        if (auto found = index.picks.find(verbdata::trimmed(wanted[k]));
            found != index.picks.end()) {
            for (std::size_t start : found->second) {
                std::size_t end = std::min(start + kRecordLines, data.size());
                for (std::size_t line = start; line < end; ++line)
                    result.lines.push_back(data[line]);
                copyCutShort = end < start + kRecordLines;
            }
        }
        if (index.overrun) {
            // Copying an incomplete last record fails at the first missing line.
            result.failedLine = copyCutShort ? data.size() : *index.overrun;
            return result;
        }
    }
    return result;
}

} // namespace trim
