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

int lookupPosition(std::span<const std::string> entries, std::string_view typed, int selected,
                   const TextOrder& order) {
    if (entries.empty()) return selected;
    std::string_view text = verbdata::trimmed(typed);

    // A prefix length beyond the typed text compares the whole typed text with the whole key,
    // exactly as the typed text's own length does, so it reaches the same entry: only the
    // lengths up to the typed text's need comparing.
    std::size_t lengths = std::max<std::size_t>(text.size(), 1);
    std::vector<bool> reached(lengths);
    std::size_t reachedCount = 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < entries.size() && reachedCount < lengths; ++i) {
        std::string_view key = lookupKey(entries[i], text.size());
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

} // namespace drill
