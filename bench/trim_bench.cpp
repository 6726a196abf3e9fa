// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool's work on 1,000 wanted verbs and a 10,000-record data file (about 150 MB): the
// indexed filter on the file held whole, one scan of the data per wanted line for comparison,
// and reading both files and filtering as the tool does, the data file as a stream (through
// buffers of several sizes). The click on the real window is timed by trim_click.
#include "filter.h"
#include "reference_trim.h"
#include "synthetic.h"
#include "verbdata/lines.h"
#include "wanted_list.h"
#include "whole_file.h"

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
    state.counters["output_bytes"] =
        static_cast<double>(trim::trimRecords(in.wanted, in.data, noProgress).text.size());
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

// Reading both files and filtering, as the window does on a click: the data file as a stream
// through a buffer of the size given (0: the tool's own).
void BM_LoadBothFilesAndTrim(benchmark::State& state) {
    const std::filesystem::path& folder = inputs().files();
    const auto bufferSize =
        state.range(0) == 0 ? trim::kStreamBuffer : static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        verbdata::FileBytes wantedText;
        wantedText.read((folder / "listin.txt").string());
        const std::vector<std::string> wanted = trim::wantedLines(wantedText.view());
        const std::vector<std::string_view> views(wanted.begin(), wanted.end());
        auto result =
            trim::trimFile(views, (folder / "Verb12Data.txt").string(), noProgress, bufferSize);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LoadBothFilesAndTrim)
    ->Arg(0)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// The same with the data file read whole into memory first, as the tool did before.
void BM_LoadBothFilesWholeAndTrim(benchmark::State& state) {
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
BENCHMARK(BM_LoadBothFilesWholeAndTrim)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
