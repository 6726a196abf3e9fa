// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a record's sheet boxes back as the drill reads them, and checking them.
#pragma once

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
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

// One sheet box of a verb's record in one tense, and the value it must hold.
struct BoxCase {
    const char* verb;
    int tense;
    int box;
    const char* value;
};

using RecordsByVerb = std::map<std::string, std::vector<std::string>>;

inline void expectBoxes(const RecordsByVerb& records, std::initializer_list<BoxCase> cases) {
    for (const BoxCase& c : cases) {
        auto record = records.find(c.verb);
        if (record == records.end()) {
            ADD_FAILURE() << "no record of " << c.verb;
            continue;
        }
        EXPECT_EQ(boxValue(record->second, c.tense, c.box), c.value)
            << c.verb << " tense " << c.tense << " E" << c.box;
    }
}
