// SPDX-License-Identifier: GPL-3.0-or-later
// The refill of the sheet on the real window (headless), for each kind of verb.
#include "synthetic.h"

#include "bench_window.h"

#include <QComboBox>

namespace {

// Changing the tense runs one refill; the four first records are of the four kinds.
void BM_RefreshEBoxes(benchmark::State& state) {
    bench::BenchWindow window(bench::syntheticCatalogue(4));
    auto* verbs = drill::testing::control<QComboBox>(*window.form, "ComboBox1");
    auto* tenses = drill::testing::control<QComboBox>(*window.form, "ComboBox2");
    verbs->setCurrentIndex(static_cast<int>(state.range(0)));
    int tense = 0;
    for (auto _ : state) {
        tense = (tense + 1) % 15;
        tenses->setCurrentIndex(tense);
    }
    state.SetLabel(verbs->currentText().toStdString());
}
BENCHMARK(BM_RefreshEBoxes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runHeadless(argc, argv);
}
