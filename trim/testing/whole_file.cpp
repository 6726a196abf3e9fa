// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include "rules.h"

#include <algorithm>

namespace trim {

using namespace rules;

TrimResult trimRecords(std::span<const std::string_view> wanted, const verbdata::LineFile& data,
                       const std::function<void(int)>& progress) {
    TrimResult result;
    if (wanted.empty()) return result;
    // Where each record starts, by the wanted lines that pick it.
    Picks<std::size_t> picks;
    Infinitive previous;
    for (std::size_t start = 0; start < data.size(); start += kRecordLines) {
        if (!verbdata::recordKindFromCode(data[start])) continue;
        const Infinitive record = infinitiveOf(data[start]);
        const Pickable can = pickable(record, previous);
        if (can.bare) picks.bare[record.verb].push_back(start);
        if (can.reflexive) picks.reflexive[record.verb].push_back(start);
        previous = record;
    }
    const std::optional<std::size_t> overrun = overrunOf(data.size());
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        progress(progressValue(k + 1, wanted.size()));
        static const std::vector<std::size_t> none;
        const std::vector<std::size_t>* found = picks.of(wantedOf(wanted[k]));
        const std::vector<std::size_t>& starts = found ? *found : none;
        result.picked.push_back(starts.size());
        bool copyCutShort = false;
        for (std::size_t start : starts) {
            const std::size_t end = std::min(start + kRecordLines, data.size());
            for (std::size_t line = start; line < end; ++line)
                result.text.append(data[line]).append("\r\n");
            copyCutShort = end < start + kRecordLines;
        }
        if (overrun) {
            // Copying an incomplete last record fails at the first missing line.
            result.failedLine = copyCutShort ? data.size() : *overrun;
            return result;
        }
    }
    return result;
}

} // namespace trim
