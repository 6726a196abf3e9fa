// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 10,000-verb catalogue (about 150 MB) as the drill does at start-up: reading the file
// into its line index, and making the verb list entries from it; also with its lines ended by a
// lone LF or a lone CR in place of CR LF.
//
//   load_bench [--benchmark_filter=...]
#include "synthetic.h"

#include "catalogue/catalogue.h"
#include "verbdata/lines.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kVerbs = 10000;

// The catalogue with each kind of line break: 0 CR LF (as shipped), 1 a lone LF, 2 a lone CR.
const char* const kBreaks[] = {"\r\n", "\n", "\r"};
const char* const kBreakNames[] = {"CR LF", "lone LF", "lone CR"};

std::string withBreaks(std::string text, std::size_t kind) {
    if (kind == 0) return text;
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from)
        if (!(text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n'))
            text[to++] = text[from] == '\n' ? kBreaks[kind][0] : text[from];
    text.resize(to);
    return text;
}

// The catalogue written once to a temporary file, with CR LF or the breaks of `kind`.
const std::string& cataloguePath(std::size_t kind = 0) {
    static const std::vector<std::string> paths = [] {
        const std::string catalogue = bench::syntheticCatalogue(kVerbs);
        std::vector<std::string> written;
        for (std::size_t k = 0; k < std::size(kBreaks); ++k) {
            auto file = std::filesystem::temp_directory_path() /
                        ("flexoria_load_bench." + std::to_string(k) + ".txt");
            std::ofstream(file, std::ios::binary) << withBreaks(catalogue, k);
            verbdata::LineFile warm; // the first read of a file just written is slower
            warm.load(file.string());
            written.push_back(file.string());
        }
        return written;
    }();
    return paths[kind];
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

// The load of the drill's start, for each kind of line break.
void BM_LoadLinesAndListEntries(benchmark::State& state) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        verbdata::LineFile lines;
        lines.load(cataloguePath(kind));
        auto entries = drill::verbListEntries(lines);
        benchmark::DoNotOptimize(entries);
    }
    state.SetLabel(kBreakNames[kind]);
}
BENCHMARK(BM_LoadLinesAndListEntries)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Every line of the catalogue read through the index, record by record, as the sheet reads them.
void BM_ReadEveryLine(benchmark::State& state) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    verbdata::LineFile lines;
    lines.load(cataloguePath(kind));
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            bytes += lines[i].size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(kBreakNames[kind]);
}
BENCHMARK(BM_ReadEveryLine)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The text split into all its lines at once (the trim tool's list of wanted verbs is read so).
void BM_SplitLines(benchmark::State& state) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    verbdata::FileBytes bytes;
    bytes.read(cataloguePath(kind));
    for (auto _ : state)
        benchmark::DoNotOptimize(verbdata::splitLines(bytes.view()));
    state.SetLabel(kBreakNames[kind]);
}
BENCHMARK(BM_SplitLines)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (std::size_t kind = 0; kind < std::size(kBreaks); ++kind)
        std::filesystem::remove(cataloguePath(kind));
    return 0;
}
