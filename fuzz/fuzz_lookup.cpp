// SPDX-License-Identifier: GPL-3.0-or-later
// The verb lookup on any verb list and any typed text, checked against a plain rendering of its
// rule: for each prefix length 1 to 10 (or to the typed text's length, when longer) the first
// entry whose key the typed prefix does not sort after, the last such hit chosen, and one entry
// up when the typed text is not part of it; but on a list whose keys are out of order, the first
// entry whose key begins with the trimmed text where there is one.
//
// The lookup compares no prefix longer than one character past the longest key. In a byte order
// every longer prefix compares with each key as that one does, so the rendering here compares
// them all; the collation ignores control characters, so there the rendering stops there too.
//
// Input: one byte for the selected position, then lines: the typed text, then the entries.
// Built twice: with a byte order, and (FUZZ_LOOKUP_COLLATION) with the German collation that
// the window uses.
#include "catalogue/lookup.h"
#include "verbdata/lines.h"

#ifdef FUZZ_LOOKUP_COLLATION
#include "catalogue/lookup_collation.h"
#endif

#include "check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view keyOf(std::string_view entry, std::size_t length) {
    if (entry.size() >= 6 && entry.substr(1, 5) == "sich ") return entry.substr(6, length);
    return entry.substr(std::min<std::size_t>(1, entry.size()), length);
}

int referencePosition(const std::vector<std::string>& entries, std::string_view typed, int selected,
                      const drill::TextOrder& order) {
    if (entries.empty()) return selected;
    std::string_view text = verbdata::trimmed(typed);
    std::size_t lengths = std::max<std::size_t>(text.size(), 10);
#ifdef FUZZ_LOOKUP_COLLATION
    std::size_t longestKey = 0;
    for (const std::string& entry : entries)
        longestKey = std::max(longestKey, keyOf(entry, std::string::npos).size());
    lengths = std::min(lengths, std::max<std::size_t>(longestKey + 1, 10));
#endif
    std::vector<std::optional<std::size_t>> firstHit(lengths);
    std::size_t chosen = 0;
    int position = selected;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string_view key = keyOf(entries[i], text.size());
        for (std::size_t k = 1; k <= lengths; ++k) {
            if (firstHit[k - 1]) continue;
            if (order(text.substr(0, k), key.substr(0, k)) <= 0) {
                firstHit[k - 1] = i;
                chosen = i;
                position = static_cast<int>(i);
            }
        }
    }
    bool contained = !typed.empty() && entries[chosen].find(typed) != std::string::npos;
    if (!contained) position = std::max(position - 1, 0);

    bool inOrder = true;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (order(keyOf(entries[i - 1], std::string::npos), keyOf(entries[i], std::string::npos)) >
            0)
            inOrder = false;
    if (!inOrder && !text.empty())
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (keyOf(entries[i], std::string::npos).substr(0, text.size()) == text)
                return static_cast<int>(i);
    return position;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> lines = verbdata::splitLines(text);
    std::string typed = lines.empty() ? std::string() : std::string(lines.front());
    std::vector<std::string> entries;
    for (std::size_t i = 1; i < lines.size(); ++i)
        entries.emplace_back(lines[i]);
    int count = static_cast<int>(entries.size());
    int selected = data[0] % (count + 2) - 1; // -1 (none) to one past the end

#ifdef FUZZ_LOOKUP_COLLATION
    static const drill::LocaleOrder locale(QLocale(QLocale::German, QLocale::Germany));
    drill::TextOrder order = [](std::string_view a, std::string_view b) { return locale(a, b); };
#else
    drill::TextOrder order = [](std::string_view a, std::string_view b) { return a.compare(b); };
#endif

    int position = drill::lookupPosition(entries, typed, selected, order);
    FUZZ_CHECK(position == referencePosition(entries, typed, selected, order));
    if (selected >= 0 && selected < count) FUZZ_CHECK(position >= 0 && position < count);
    return 0;
}
