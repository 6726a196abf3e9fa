// SPDX-License-Identifier: GPL-3.0-or-later
#include "huge_pages.h"

namespace verbdata {

// Large pages on Windows need a privilege that users do not hold: normal pages.
void adviseHugePages(void*, std::size_t) {}

} // namespace verbdata
