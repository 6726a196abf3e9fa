// SPDX-License-Identifier: GPL-3.0-or-later
// Advice that memory about to be filled be given in huge pages.
#pragma once

#include <cstddef>

namespace verbdata {

// The size of a huge page where the system has them (x86-64, arm64 with 4 KB pages).
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Asks the system to back the whole huge pages inside the `size` bytes at `data` with huge pages
// when they are first written: one page fault per 2 MB instead of one per 4 KB. Only advice: where
// the system has none, nothing changes.
void adviseHugePages(void* data, std::size_t size);

} // namespace verbdata
