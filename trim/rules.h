// SPDX-License-Identifier: GPL-3.0-or-later
// The rules by which a wanted line picks records, whichever way the data is read.
#pragma once

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trim::rules {

constexpr std::size_t kRecordLines = verbdata::kRecordLines;

// A record's infinitive as the rules compare it.
struct Infinitive {
    std::string_view verb;  // trimmed, without one leading "sich "
    bool reflexive = false; // written with "sich "
};

inline Infinitive infinitiveOf(std::string_view firstLine) {
    std::string_view value = verbdata::lineValue(firstLine);
    const bool reflexive = value.starts_with("sich ");
    if (reflexive) value.remove_prefix(5);
    return {verbdata::trimmed(value), reflexive};
}

// What a wanted line asks for: a verb, or with "sich " its reflexive record.
inline Infinitive wantedOf(std::string_view line) {
    std::string_view text = verbdata::trimmed(line);
    if (text.starts_with("sich ")) return {verbdata::trimmed(text.substr(5)), true};
    return {text, false};
}

// Whether a record can be picked by a wanted line without and with "sich ", given the record of
// a known kind before it (for the first record: an empty infinitive).
struct Pickable {
    bool bare;
    bool reflexive;
};

inline Pickable pickable(const Infinitive& record, const Infinitive& previous) {
    return {record.verb != previous.verb,
            record.reflexive && !(previous.reflexive && previous.verb == record.verb)};
}

// By wanted verb, the records that a wanted line without and with "sich " picks, in file order.
template <typename Record> struct Picks {
    std::unordered_map<std::string_view, std::vector<Record>> bare, reflexive;

    const std::vector<Record>* of(const Infinitive& wanted) const {
        const auto& byVerb = wanted.reflexive ? reflexive : bare;
        auto found = byVerb.find(wanted.verb);
        return found == byVerb.end() ? nullptr : &found->second;
    }
};

// The line a scan reads past the end of data of `lines` lines, if it does not end with a
// complete record: the first line of the record after the last one begun.
inline std::optional<std::size_t> overrunOf(std::size_t lines) {
    const std::size_t next = (lines + kRecordLines - 1) / kRecordLines * kRecordLines;
    if (lines == 0 || next != lines) return next;
    return std::nullopt;
}

} // namespace trim::rules
