// SPDX-License-Identifier: GPL-3.0-or-later
// Large, well-formed verb data files made up for benchmarks and stress tests.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

// `verbs` records in the data file format (CR LF after every line), all four kinds in turn,
// with infinitives that sort in record order ("aaaa…" upwards), so lookups behave as on a real
// catalogue. About 15 KB per record.
std::string syntheticCatalogue(std::size_t verbs);

// The infinitive of record k of syntheticCatalogue (without "sich ").
std::string syntheticInfinitive(std::size_t k);

// A trim tool's list of wanted verbs for syntheticCatalogue: the infinitives of records 0, 10,
// 20 and so on, `count` of them, one a line (CR LF), every seventh with a blank before it.
std::string syntheticWantedList(std::size_t count);

} // namespace bench
