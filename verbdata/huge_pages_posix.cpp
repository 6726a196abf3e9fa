// SPDX-License-Identifier: GPL-3.0-or-later
#include "huge_pages.h"

#include <cstdint>

#include <sys/mman.h>

namespace verbdata {

void adviseHugePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t huge = kHugePage;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t last = (start + size) & ~(huge - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), static_cast<std::size_t>(last - first),
                MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace verbdata
