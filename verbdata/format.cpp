// SPDX-License-Identifier: GPL-3.0-or-later
#include "format.h"

#include <algorithm>

namespace verbdata {

namespace {

constexpr std::array<std::string_view, kTenseCount> kTenseEntries = {
    " present",
    " past",
    " future",
    " present perfect",
    " past perfect",
    " future perfect",
    " present subjunctive I",
    " present subjunctive II",
    " past subjunctive I ",
    " past subjunctive II",
    " future subjunctive I",
    " future subjunctive II",
    " future perfect subjunctive I",
    " future perfect subjunctive II",
    " (imperative mood)",
};

constexpr std::array<TenseShape, kTenseCount> kShapes = {
    TenseShape::Simple,        TenseShape::Simple,        TenseShape::Compound,
    TenseShape::Compound,      TenseShape::Compound,      TenseShape::FuturePerfect,
    TenseShape::Simple,        TenseShape::Simple,        TenseShape::Compound,
    TenseShape::Compound,      TenseShape::Compound,      TenseShape::Compound,
    TenseShape::FuturePerfect, TenseShape::FuturePerfect, TenseShape::Imperative,
};

// Columns filled by each kind for the three non-imperative shapes.
std::vector<int> columnsOf(RecordKind kind, TenseShape shape) {
    switch (kind) {
    case RecordKind::Refl:
        return shape == TenseShape::Simple     ? std::vector{2, 3, 4}
               : shape == TenseShape::Compound ? std::vector{1, 2, 3}
                                               : std::vector{1, 2, 3, 4};
    case RecordKind::Sepa:
        return shape == TenseShape::Simple     ? std::vector{2, 4}
               : shape == TenseShape::Compound ? std::vector{1, 3}
                                               : std::vector{1, 3, 4};
    case RecordKind::Nons:
        return shape == TenseShape::Simple     ? std::vector{2}
               : shape == TenseShape::Compound ? std::vector{1, 3}
                                               : std::vector{1, 3, 4};
    case RecordKind::Duo:
        return shape == TenseShape::Simple     ? std::vector{2, 4}
               : shape == TenseShape::Compound ? std::vector{1, 2, 3}
                                               : std::vector{1, 2, 3, 4};
    }
    return {};
}

std::vector<int> boxesOf(RecordKind kind, TenseShape shape) {
    if (shape == TenseShape::Imperative) {
        if (kind == RecordKind::Nons) return {33, 34, 35};
        return {33, 34, 35, 36};
    }
    std::vector<int> boxes;
    for (bool right : {false, true})
        for (int column : columnsOf(kind, shape))
            for (int row = 1; row <= 4; ++row)
                boxes.push_back(sheetBox(right, column, row));
    return boxes;
}

// Blocks are packed from record line 1 on in tense order, each 2 header lines plus its forms.
std::array<TenseBlock, kTenseCount> buildBlocks(RecordKind kind) {
    std::array<TenseBlock, kTenseCount> blocks;
    int line = 1;
    for (int tense = 0; tense < kTenseCount; ++tense) {
        blocks[tense].startLine = line;
        blocks[tense].boxes = boxesOf(kind, kShapes[tense]);
        line += blocks[tense].lineCount();
    }
    return blocks;
}

} // namespace

std::string_view lineValue(std::string_view line) {
    return line.size() > kLabelWidth ? line.substr(kLabelWidth) : std::string_view{};
}

std::string_view lineLabel(std::string_view line) {
    return line.substr(0, kLabelWidth);
}

std::optional<RecordKind> recordKindFromChar(std::string_view recordLine0) {
    if (recordLine0.empty()) return std::nullopt;
    switch (recordLine0.front()) {
    case 'r':
        return RecordKind::Refl;
    case 's':
        return RecordKind::Sepa;
    case 'n':
        return RecordKind::Nons;
    case 'd':
        return RecordKind::Duo;
    default:
        return std::nullopt;
    }
}

std::optional<RecordKind> recordKindFromCode(std::string_view recordLine0) {
    std::string_view code = recordLine0.substr(0, 4);
    for (RecordKind kind : {RecordKind::Refl, RecordKind::Sepa, RecordKind::Nons, RecordKind::Duo})
        if (code == recordKindCode(kind)) return kind;
    return std::nullopt;
}

std::string_view recordKindCode(RecordKind kind) {
    switch (kind) {
    case RecordKind::Refl:
        return "refl";
    case RecordKind::Sepa:
        return "sepa";
    case RecordKind::Nons:
        return "nons";
    case RecordKind::Duo:
        return "duo ";
    }
    return {};
}

TenseShape tenseShape(int tenseIndex) {
    return kShapes.at(static_cast<std::size_t>(tenseIndex));
}

std::string_view tenseListEntry(int tenseIndex) {
    return kTenseEntries.at(static_cast<std::size_t>(tenseIndex));
}

const TenseBlock& tenseBlockOf(RecordKind kind, int tenseIndex) {
    static const std::array<std::array<TenseBlock, kTenseCount>, 4> tables = {
        buildBlocks(RecordKind::Refl), buildBlocks(RecordKind::Sepa), buildBlocks(RecordKind::Nons),
        buildBlocks(RecordKind::Duo)};
    return tables[static_cast<std::size_t>(kind)].at(static_cast<std::size_t>(tenseIndex));
}

std::string makeLine(std::string_view label, std::string_view value) {
    std::string line(label.substr(0, kLabelWidth));
    line.resize(kLabelWidth, ' ');
    line.append(value);
    return line;
}

} // namespace verbdata
