// SPDX-License-Identifier: GPL-3.0-or-later
// The verb data file: records of 395 lines, 30-character labels, kind/type/variant codes and the
// tense blocks that map a record's lines onto the 36 sheet boxes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbdata {

constexpr int kRecordLines = 395;
constexpr std::size_t kLabelWidth = 30;
constexpr int kTenseCount = 15;
constexpr int kSheetBoxes = 36;

// First line of record k in the file.
constexpr std::size_t recordStart(std::size_t k) {
    return k * kRecordLines;
}
// Number of complete records in a file of `lineCount` lines.
constexpr std::size_t completeRecords(std::size_t lineCount) {
    return lineCount / kRecordLines;
}

// The line without its 30-character label; empty when the line is not longer than the label.
std::string_view lineValue(std::string_view line);
// The first 30 characters of the line (fewer when it is shorter).
std::string_view lineLabel(std::string_view line);

enum class RecordKind { Refl, Sepa, Nons, Duo };

// The drill decides the kind by the first character of record line 0 alone.
std::optional<RecordKind> recordKindFromChar(std::string_view recordLine0);
// The trim tool compares all four characters: "refl", "sepa", "nons", "duo ".
std::optional<RecordKind> recordKindFromCode(std::string_view recordLine0);
// The four-character code written into a label.
std::string_view recordKindCode(RecordKind kind);

enum class TenseShape { Simple, Compound, FuturePerfect, Imperative };

TenseShape tenseShape(int tenseIndex);
// The entry of the tense list, with its leading (and for index 8 trailing) blank.
std::string_view tenseListEntry(int tenseIndex);

// One tense of a record: the record line of headerLine1 (headerLine2 follows), then one form
// line for each listed sheet box (1 to 36), in line order.
struct TenseBlock {
    int startLine = 0;
    std::vector<int> boxes;

    int lineCount() const { return 2 + static_cast<int>(boxes.size()); }
    int formLine(std::size_t i) const { return startLine + 2 + static_cast<int>(i); }
};

// The block of a tense (0 to 14) in a record of the given kind.
const TenseBlock& tenseBlockOf(RecordKind kind, int tenseIndex);

// Sheet box of column c (1 to 4) and row p (1 to 4) in the left (right = false) or right half.
constexpr int sheetBox(bool rightHalf, int column, int row) {
    return (rightHalf ? 16 : 0) + 4 * (column - 1) + row;
}

// A data line: the label padded with blanks (or cut) to 30 characters, then the value.
std::string makeLine(std::string_view label, std::string_view value);

} // namespace verbdata
