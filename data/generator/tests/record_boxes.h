// Reading a record's sheet boxes back as the drill reads them.
#pragma once

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <string>
#include <vector>

// The value of sheet box `box` in tense `tense` of a record, or "(no line)" when the record
// has no line for that box.
inline std::string boxValue(const std::vector<std::string>& lines, int tense, int box) {
    verbdata::RecordKind kind = *verbdata::recordKindFromChar(lines[0]);
    const verbdata::TenseBlock& block = verbdata::tenseBlockOf(kind, tense);
    for (std::size_t i = 0; i < block.boxes.size(); ++i)
        if (block.boxes[i] == box)
            return std::string(verbdata::trimmed(verbdata::lineValue(lines[block.formLine(i)])));
    return "(no line)";
}
