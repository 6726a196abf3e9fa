// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "verbdata/format.h"

namespace drill {

bool lineCountFits(std::size_t lineCount) {
    return lineCount % verbdata::kRecordLines == 0;
}

std::vector<std::string> verbListEntries(const verbdata::LineFile& verbLines) {
    std::vector<std::string> entries;
    std::size_t records = verbdata::completeRecords(verbLines.size());
    entries.reserve(records);
    for (std::size_t k = 0; k < records; ++k)
        entries.push_back(" " +
                          std::string(verbdata::lineValue(verbLines[verbdata::recordStart(k)])));
    return entries;
}

} // namespace drill
