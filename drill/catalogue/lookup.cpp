// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup.h"

#include "verbdata/lines.h"

#include <algorithm>
#include <vector>

namespace drill {

std::string_view lookupKey(std::string_view entry, std::size_t length) {
    constexpr std::string_view kReflexive = "sich ";
    if (entry.empty()) return {};
    std::size_t start =
        entry.substr(1, kReflexive.size()) == kReflexive ? 1 + kReflexive.size() : 1;
    return entry.substr(start, length);
}

namespace {

// The entry the locale's order lands on, as the header describes, for the trimmed `text`.
int orderedPosition(std::span<const std::string> entries, std::string_view text,
                    std::string_view typed, int selected, const TextOrder& order) {
    // A prefix length beyond the typed text compares the whole typed text with the whole key,
    // exactly as the typed text's own length does, so it reaches the same entry; and one past
    // the longest key compares every key whole with a longer text, as every length after it
    // does. Only the lengths up to the smaller of the two (but the first ten always) need
    // comparing.
    std::size_t longestKey = 0;
    for (const std::string& entry : entries)
        longestKey = std::max(longestKey, lookupKey(entry, std::string_view::npos).size());
    std::size_t lengths =
        std::max<std::size_t>(std::min(text.size(), std::max(longestKey + 1, kLookupPrefixes)), 1);
    std::vector<bool> reached(lengths);
    std::size_t reachedCount = 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < entries.size() && reachedCount < lengths; ++i) {
        std::string_view key = lookupKey(entries[i], lengths);
        for (std::size_t k = 1; k <= lengths; ++k) {
            if (reached[k - 1] || order(text.substr(0, k), key.substr(0, k)) > 0) continue;
            reached[k - 1] = true;
            ++reachedCount;
            chosen = i;
        }
    }

    int position = reachedCount > 0 ? static_cast<int>(chosen) : selected;
    bool contained = !typed.empty() && entries[chosen].find(typed) != std::string::npos;
    if (!contained) position = std::max(position - 1, 0);
    return position;
}

// The first entry whose key begins with `text`, byte for byte, or -1.
int firstBeginningWith(std::span<const std::string> entries, std::string_view text) {
    auto found = std::find_if(entries.begin(), entries.end(), [text](const std::string& entry) {
        return lookupKey(entry, std::string_view::npos).starts_with(text);
    });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

bool inKeyOrder(std::span<const std::string> entries, const TextOrder& order) {
    auto key = [](const std::string& entry) { return lookupKey(entry, std::string_view::npos); };
    return std::adjacent_find(entries.begin(), entries.end(),
                              [&](const std::string& a, const std::string& b) {
                                  return order(key(a), key(b)) > 0;
                              }) == entries.end();
}

int lookupPosition(std::span<const std::string> entries, std::string_view typed, int selected,
                   const TextOrder& order) {
    if (entries.empty()) return selected;
    std::string_view text = verbdata::trimmed(typed);
    int position = orderedPosition(entries, text, typed, selected, order);
    // On a list out of order the order may land anywhere; an entry that begins with the letters
    // is what the learner is after. (Telling the order costs a pass over the list: only done when
    // the two differ.)
    if (text.empty()) return position;
    int first = firstBeginningWith(entries, text);
    if (first >= 0 && first != position && !inKeyOrder(entries, order)) return first;
    return position;
}

} // namespace drill
