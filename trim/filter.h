// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the records of wanted verbs out of a verb data file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trim {

// The gauge value shown before wanted line k (1 to n) of n: k / n as a floating-point fraction,
// times 100, truncated toward zero, plus 1. The last line gives 101, which the gauge holds at 100.
int progressValue(std::size_t k, std::size_t n);

struct TrimResult {
    // The output as it is saved: the picked records' lines in output order, each followed by
    // CR LF.
    std::string text;
    // How many records each wanted line picked, for every wanted line whose pass ran.
    std::vector<std::size_t> picked;
    // The line number read beyond the end of the data, when the data is empty or ends in an
    // incomplete record; `text` then holds what was picked before that read.
    std::optional<std::size_t> failedLine;
};

// The rules, whichever way the data is read. For each wanted line in order, reports its progress
// value and picks records whose first line starts with one of the kind codes "refl", "sepa",
// "nons", "duo ". A record's infinitive is the value behind the label without one leading
// "sich ", compared trimmed.
// - A wanted line (trimmed) picks every record whose infinitive equals it, except one whose
//   infinitive equals that of the nearest preceding record of a known kind: of the neighbours
//   "setzen" and "sich setzen", the first.
// - A wanted line written with "sich " and a verb picks every record written with "sich " and
//   that verb, except one that follows a record written the same way: the reflexive one of the
//   two neighbours.
// A wanted line that appears twice picks its records twice. The result is the same as one scan
// of the data per wanted line would give, including where such a scan runs past the end of the
// data (always during the first wanted line).

// Reads up to `size` bytes into `into`: how many it read, 0 at the end of the data, nothing when
// reading fails.
using ReadSome = std::function<std::optional<std::size_t>(char* into, std::size_t size)>;

// The data read once, front to back, through one buffer of `bufferSize` bytes that is filled
// again and again; only the picked records are kept. `expectedSize`, when known, is the size of
// the data, so that the picked records are kept without being moved as they grow. Nothing when
// reading fails.
std::optional<TrimResult> trimStream(std::span<const std::string_view> wanted, const ReadSome& read,
                                     std::size_t bufferSize,
                                     const std::function<void(int)>& progress,
                                     std::size_t expectedSize = 0);

// The buffer the trim tool reads its data file through.
constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;

// The data file at `path`, read by trimStream through a verbdata::FileReader. Nothing when it
// cannot be opened or read (only a regular file of at most verbdata::kMaxFileBytes is) or no
// memory is left for what it picks. Never throws.
std::optional<TrimResult> trimFile(std::span<const std::string_view> wanted,
                                   const std::string& path,
                                   const std::function<void(int)>& progress,
                                   std::size_t bufferSize = kStreamBuffer);

// Data already held in memory (the browser's downloaded catalogue), read as trimFile reads a file.
std::optional<TrimResult> trimBytes(std::span<const std::string_view> wanted, std::string_view data,
                                    const std::function<void(int)>& progress,
                                    std::size_t bufferSize = kStreamBuffer);

} // namespace trim
