// SPDX-License-Identifier: GPL-3.0-or-later
// The verb lookup on a large catalogue, with the locale comparison the window uses: the best
// case (the first entry is typed) and the worst (typed text that sorts after every entry, so
// that every entry is compared on all ten prefix lengths), also with 8,000 letters typed.
//
//   lookup_bench [--benchmark_filter=...]   (runs headless on the offscreen platform)
#include "synthetic.h"

#include "bench_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/lookup.h"
#include "catalogue/lookup_collation.h"

#include <QComboBox>
#include <QPushButton>

namespace {

constexpr std::size_t kVerbs = 10000;

const std::string& catalogueBytes() {
    static const std::string bytes = bench::syntheticCatalogue(kVerbs);
    return bytes;
}

// Typed text by case: 0 best, 1 a verb in the middle, 2 worst (ten letters), 3 the worst case
// with 8,000 letters, as a paste of a long text gives.
std::string typed(std::int64_t which) {
    if (which == 0) return bench::syntheticInfinitive(0);
    if (which == 1) return bench::syntheticInfinitive(kVerbs / 2);
    return std::string(which == 2 ? 10 : 8000, 'z');
}
const char* label(std::int64_t which) {
    const char* const labels[] = {"best: first verb", "middle verb",
                                  "worst: after every entry, 10 letters",
                                  "worst: after every entry, 8,000 letters"};
    return labels[which];
}

const QLocale kGerman(QLocale::German, QLocale::Germany);

void BM_LookupPosition(benchmark::State& state) {
    verbdata::LineFile verbLines;
    verbLines.assign(catalogueBytes());
    std::vector<std::string> entries = drill::verbListEntries(verbLines);
    drill::LocaleOrder order(kGerman);
    std::string text = typed(state.range(0));
    int position = 0;
    for (auto _ : state) {
        position = drill::lookupPosition(entries, text, position, std::cref(order));
        benchmark::DoNotOptimize(position);
    }
    state.SetLabel(label(state.range(0)));
}
BENCHMARK(BM_LookupPosition)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The worst case on the shipped catalogue (real infinitives, up to twenty letters), typed as 10,
// 1,000 and 8,000 letters.
void BM_LookupShipped(benchmark::State& state) {
    verbdata::LineFile verbLines;
    if (!verbLines.load(SHIPPED_CATALOGUE)) {
        state.SkipWithError("no shipped catalogue: build the target catalogue");
        return;
    }
    std::vector<std::string> entries = drill::verbListEntries(verbLines);
    drill::LocaleOrder order(kGerman);
    std::string text(static_cast<std::size_t>(state.range(0)), 'z');
    int position = 0;
    for (auto _ : state) {
        position = drill::lookupPosition(entries, text, position, std::cref(order));
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_LookupShipped)->Arg(10)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The whole handler on the real window: reading the entries and the Alpha box, the lookup,
// the selection and the refill of the sheet.
void BM_InitializeComboBoxes(benchmark::State& state) {
    bench::BenchWindow window(catalogueBytes(),
                              [](drill::TForm1& form) { form.setLookupLocale(kGerman); });
    drill::testing::control<drill::EntryBox>(*window.form, "AlphaEdit")
        ->setText(QString::fromLatin1(typed(state.range(0))));
    // The narrow button beside the Alpha box starts the lookup.
    auto* lookup = drill::testing::control<QPushButton>(*window.form, "btnAlpha");
    for (auto _ : state)
        lookup->click();
    state.SetLabel(label(state.range(0)));
}
BENCHMARK(BM_InitializeComboBoxes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runHeadless(argc, argv);
}
