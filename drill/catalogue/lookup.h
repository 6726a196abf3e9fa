// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a verb in the verb list by the first letters the learner typed.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace drill {

// Typed texts are compared on at least this many prefix lengths; a longer text on each of its
// own lengths, so that a whole infinitive typed reaches its own entry even where other verbs
// share its first ten letters ("zusammenbleiben", "zusammenbringen").
constexpr std::size_t kLookupPrefixes = 10;

// Orders two Windows-1252 texts: negative when the first sorts before the second, zero when they
// sort alike, positive when it sorts after.
using TextOrder = std::function<int(std::string_view, std::string_view)>;

// The part of a verb list entry (a blank, then the infinitive) that typed letters are compared
// with: the text after the leading blank, or after " sich " for a reflexive verb; at most
// `length` characters.
std::string_view lookupKey(std::string_view entry, std::size_t length);

// Whether the entries are in the order of their lookup keys (whole keys, by `order`; equal keys
// in any order), as a catalogue made in alphabetical order is and a trimmed one need not be.
bool inKeyOrder(std::span<const std::string> entries, const TextOrder& order);

// The verb list position to select after looking up `typed`, the Alpha box text as typed.
// `selected` is the position selected before (-1 for none); `order` is the comparison of the
// learner's locale.
//
// The typed text, trimmed, is compared with every entry's key on its first 1 to 10 characters
// (or to its own length, when longer, but not past ten or one character past the longest key,
// whichever is more: every longer prefix compares as that one does);
// the first entry that each prefix length reaches (its typed characters do not sort after the
// key's) is recorded, and the lookup lands on the last entry recorded. When the untrimmed typed
// text is not part of the entry landed on, the selection moves one entry up, but never above the
// first entry. With no entry reached the selection stays and the first entry is the one tested.
// An empty list leaves the selection as it is.
//
// That finds the entry that begins with the letters only on a list in key order. On a list out
// of order (inKeyOrder is false), the first entry whose key begins with the trimmed typed text,
// byte for byte, is selected where there is one; otherwise the lookup lands as above.
int lookupPosition(std::span<const std::string> entries, std::string_view typed, int selected,
                   const TextOrder& order);

} // namespace drill
