// The refill of the sheet on the real window (headless), for each kind of verb.
#include "synthetic.h"

#include "window/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

struct QuietDialogs : drill::Dialogs {
    void showError(const QString&) override {}
    void showInformation(const QString&) override {}
};

// Changing the tense runs one refill; the four first records are of the four kinds.
void BM_RefreshEBoxes(benchmark::State& state) {
    QTemporaryDir folder;
    std::string bytes = bench::syntheticCatalogue(4);
    QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    QDir::setCurrent(folder.path());
    drill::TForm1 form(std::make_unique<QuietDialogs>());
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
