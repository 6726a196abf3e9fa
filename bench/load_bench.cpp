// Loading a 10,000-verb catalogue (about 150 MB) as the drill does at start-up: reading the file
// into its line index, and making the verb list entries from it.
//
//   load_bench [--benchmark_filter=...]
#include "synthetic.h"

#include "catalogue/catalogue.h"
#include "verbdata/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kVerbs = 10000;

// The catalogue written once to a temporary file.
const std::string& cataloguePath() {
    static const std::string path = [] {
        auto file = std::filesystem::temp_directory_path() / "flexoria_load_bench.txt";
        std::ofstream(file, std::ios::binary) << bench::syntheticCatalogue(kVerbs);
        verbdata::LineFile warm; // the first read of a file just written is slower
        warm.load(file.string());
        return file.string();
    }();
    return path;
}

void BM_LoadLines(benchmark::State& state) {
    for (auto _ : state) {
        verbdata::LineFile lines;
        benchmark::DoNotOptimize(lines.load(cataloguePath()));
        state.counters["lines"] = static_cast<double>(lines.size());
    }
}
BENCHMARK(BM_LoadLines)->Unit(benchmark::kMillisecond);

void BM_LoadLinesAndListEntries(benchmark::State& state) {
    for (auto _ : state) {
        verbdata::LineFile lines;
        lines.load(cataloguePath());
        auto entries = drill::verbListEntries(lines);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_LoadLinesAndListEntries)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(cataloguePath());
    return 0;
}
