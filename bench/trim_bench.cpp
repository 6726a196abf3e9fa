// The trim tool on 1,000 wanted verbs and a 10,000-record data file (about 150 MB): the indexed
// filter, one scan of the data per wanted line for comparison, and the whole step from the click
// on "Trim" to the opening of the save dialog.
#include "filter.h"
#include "reference_trim.h"
#include "synthetic.h"
#include "trim_window.h"
#include "verbdata/lines.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t kRecords = 10000;
constexpr std::size_t kWanted = 1000;

struct Inputs {
    std::string wantedText;
    verbdata::LineFile wanted;
    verbdata::LineFile data;
    std::filesystem::path folder;

    Inputs() {
        // Every tenth verb, some with blanks around it.
        for (std::size_t k = 0; k < kWanted; ++k)
            wantedText += (k % 7 == 0 ? " " : "") + bench::syntheticInfinitive(k * 10) + "\r\n";
        wanted.assign(wantedText);
        data.assign(bench::syntheticCatalogue(kRecords));
    }
    // The two input files in a folder of their own, written on first use.
    const std::filesystem::path& files() {
        if (folder.empty()) {
            folder = std::filesystem::temp_directory_path() / "flexoria_trim_bench";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "listin.txt", std::ios::binary) << wantedText;
            std::string bytes;
            for (std::string_view line : data.views())
                (bytes += line) += "\r\n";
            std::ofstream(folder / "Verb12Data.txt", std::ios::binary) << bytes;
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
        auto result = trim::trimRecords(in.wanted.views(), in.data.views(), noProgress);
        benchmark::DoNotOptimize(result);
    }
    state.counters["output_lines"] = static_cast<double>(
        trim::trimRecords(in.wanted.views(), in.data.views(), noProgress).lines.size());
}
BENCHMARK(BM_TrimIndexed)->Unit(benchmark::kMillisecond);

void BM_TrimOneScanPerWantedLine(benchmark::State& state) {
    Inputs& in = inputs();
    for (auto _ : state) {
        auto result =
            trim::reference::trimRecordsByScans(in.wanted.views(), in.data.views(), noProgress);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TrimOneScanPerWantedLine)->Unit(benchmark::kMillisecond);

// Reading both files and filtering, without a window.
void BM_LoadBothFilesAndTrim(benchmark::State& state) {
    const std::filesystem::path& folder = inputs().files();
    for (auto _ : state) {
        verbdata::LineFile wanted, data;
        wanted.load((folder / "listin.txt").string());
        data.load((folder / "Verb12Data.txt").string());
        auto result = trim::trimRecords(wanted.views(), data.views(), noProgress);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LoadBothFilesAndTrim)->Unit(benchmark::kMillisecond);

// Cancels the save dialog and notes when it was asked for.
class StopWatchDialogs : public trim::TrimDialogs {
public:
    std::chrono::steady_clock::time_point asked;
    std::optional<QString> askSavePath(QWidget*) override {
        asked = std::chrono::steady_clock::now();
        return std::nullopt;
    }
    void showError(QWidget*, const QString& message) override { qFatal("%s", qPrintable(message)); }
};

// The real window, shown off screen: from the click on "Trim" to the save dialog, gauge included.
void BM_ClickToSaveDialog(benchmark::State& state) {
    const std::filesystem::path& folder = inputs().files();
    std::filesystem::current_path(folder);
    auto dialogs = std::make_unique<StopWatchDialogs>();
    StopWatchDialogs& watch = *dialogs;
    trim::TrimWindow window(std::move(dialogs));
    window.show();
    QApplication::processEvents();
    auto* trim = window.findChild<QPushButton*>(QStringLiteral("Button1"));
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        trim->click();
        state.SetIterationTime(std::chrono::duration<double>(watch.asked - start).count());
    }
}
BENCHMARK(BM_ClickToSaveDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
