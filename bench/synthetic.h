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

} // namespace bench
