// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's work on 1,000 wanted verbs and a 10,000-record data file (about 150 MB): the
// indexed filter, one scan of the data per wanted line for comparison, and reading both files
// and filtering. The click on the real window is timed by trim_click.
#include "filter.h"
#include "reference_trim.h"
#include "synthetic.h"
#include "verbdata/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kRecords = 10000;
constexpr std::size_t kWanted = 1000;

struct Inputs {
    std::string wantedText = bench::syntheticWantedList(kWanted);
    std::vector<std::string_view> wanted = verbdata::splitLines(wantedText);
    verbdata::LineFile data;
    std::filesystem::path folder;

    Inputs() { data.assign(bench::syntheticCatalogue(kRecords)); }
    // The two input files in a folder of their own, written on first use.
    const std::filesystem::path& files() {
        if (folder.empty()) {
            folder = std::filesystem::temp_directory_path() / "flexoria_trim_bench";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "listin.txt", std::ios::binary) << wantedText;
            std::ofstream(folder / "Verb12Data.txt", std::ios::binary) << data.text();
        }
        return folder;
    }
    ~Inputs() {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

Inputs& inputs() {
    static Inputs in;
    return in;
}

void noProgress(int) {}

void BM_TrimIndexed(benchmark::State& state) {
    Inputs& in = inputs();
    for (auto _ : state) {
        auto result = trim::trimRecords(in.wanted, in.data, noProgress);
        benchmark::DoNotOptimize(result);
    }
    state.counters["output_lines"] =
        static_cast<double>(trim::trimRecords(in.wanted, in.data, noProgress).lines.size());
}
BENCHMARK(BM_TrimIndexed)->Unit(benchmark::kMillisecond);

void BM_TrimOneScanPerWantedLine(benchmark::State& state) {
    Inputs& in = inputs();
    std::vector<std::string_view> lines = verbdata::splitLines(in.data.text());
    for (auto _ : state) {
        auto result = trim::reference::trimRecordsByScans(in.wanted, lines, noProgress);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TrimOneScanPerWantedLine)->Unit(benchmark::kMillisecond);

// Reading both files and filtering, as the window does on a click.
void BM_LoadBothFilesAndTrim(benchmark::State& state) {
    const std::filesystem::path& folder = inputs().files();
    for (auto _ : state) {
        verbdata::FileBytes wantedText;
        verbdata::LineFile data;
        wantedText.read((folder / "listin.txt").string());
        data.load((folder / "Verb12Data.txt").string());
        auto result = trim::trimRecords(verbdata::splitLines(wantedText.view()), data, noProgress);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LoadBothFilesAndTrim)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
