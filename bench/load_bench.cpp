// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 10,000-verb catalogue (about 150 MB) as the drill does at start-up: reading the file
// into its line index, and making the verb list entries from it.
//
//   load_bench [--benchmark_filter=...]
#include "synthetic.h"

#include "catalogue/catalogue.h"
#include "verbdata/lines.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How the bytes are held, compared: read into huge-page memory (what the programs do), and a
// read-only mapping of the file, each with the lines counted so that every page is touched.
std::size_t countLineFeeds(std::string_view text) {
    std::size_t count = 0;
    for (const char* p = text.data();
         (p = static_cast<const char*>(std::memchr(p, '\n', text.size() - (p - text.data())))) !=
         nullptr;
         ++p)
        ++count;
    return count;
}

void BM_ReadIntoHugePages(benchmark::State& state) {
    for (auto _ : state) {
        verbdata::FileBytes bytes;
        bytes.read(cataloguePath());
        benchmark::DoNotOptimize(countLineFeeds(bytes.view()));
    }
}
BENCHMARK(BM_ReadIntoHugePages)->Unit(benchmark::kMillisecond);

void BM_MapReadOnly(benchmark::State& state) {
    for (auto _ : state) {
        int fd = open(cataloguePath().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        fstat(fd, &info);
        auto size = static_cast<std::size_t>(info.st_size);
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        close(fd);
        benchmark::DoNotOptimize(countLineFeeds({static_cast<const char*>(map), size}));
        munmap(map, size);
    }
}
BENCHMARK(BM_MapReadOnly)->Unit(benchmark::kMillisecond);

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
