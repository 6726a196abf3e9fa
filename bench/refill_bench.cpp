// SPDX-License-Identifier: GPL-3.0-or-later
// The refill of the sheet on the real window (headless), for each kind of verb.
#include "synthetic.h"

#include "bench_window.h"

#include <QComboBox>

namespace {

// Changing the tense runs one refill; the four first records are of the four kinds.
void BM_RefreshEBoxes(benchmark::State& state) {
    bench::BenchWindow window(bench::syntheticCatalogue(4));
    drill::TForm1& form = *window.form;
    form.ComboBox1->setCurrentIndex(static_cast<int>(state.range(0)));
    int tense = 0;
    for (auto _ : state) {
        tense = (tense + 1) % 15;
        form.ComboBox2->setCurrentIndex(tense);
    }
    state.SetLabel(form.ComboBox1->currentText().toStdString());
}
BENCHMARK(BM_RefreshEBoxes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runHeadless(argc, argv);
}
