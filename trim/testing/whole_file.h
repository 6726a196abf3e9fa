// SPDX-License-Identifier: GPL-3.0-or-later
// Other ways of running the trim rules, which the tests, the fuzz target and the benchmark
// compare the trim tool's stream with.
#pragma once

#include "filter.h"
#include "verbdata/lines.h"

namespace trim {

// The data file held whole and indexed once, reading only the first line of each record.
TrimResult trimRecords(std::span<const std::string_view> wanted, const verbdata::LineFile& data,
                       const std::function<void(int)>& progress);

} // namespace trim
