// SPDX-License-Identifier: GPL-3.0-or-later
// Finding line breaks in a piece of text that may end anywhere, even between the CR and the LF
// of one break. Here a break is a CR, or an LF that does not follow a CR: an LF right after a CR
// belongs to the CR's break, and whoever reads on from a CR looks whether an LF comes next.
#pragma once

#include <cstddef>
#include <span>

namespace verbdata {

// The first CR or LF in [p, end), or end.
const char* findBreak(const char* p, const char* end);

// Passes over up to `count` breaks in [p, end), which starts a line (not with the LF of a CR
// before it), and returns the last break passed; `count` keeps how many were still wanted when
// the piece ended at `end`, which is then returned, and `passed` grows by the breaks passed.
const char* skipBreaks(const char* p, const char* end, std::size_t& count, std::size_t& passed);

// Whether every line in [p, end) ends in CR LF: each LF comes right after a CR and each CR right
// before an LF, except a CR as the last byte, whose LF may come in the next piece.
bool crLfOnly(const char* p, const char* end);

// One way of doing the three above. The functions above use the fastest that this processor runs;
// the others are there to be compared with it.
struct BreakScanner {
    const char* name;
    const char* (*findBreak)(const char* p, const char* end);
    const char* (*skipBreaks)(const char* p, const char* end, std::size_t& count,
                              std::size_t& passed);
    bool (*crLfOnly)(const char* p, const char* end);
};

// Every way this processor runs, the plainest first.
std::span<const BreakScanner> breakScanners();

} // namespace verbdata
