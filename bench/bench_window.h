// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's window, started headless on a catalogue made for a benchmark.
#pragma once

#include "window/form1.h"
#include "window/testing/window_controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace bench {

struct QuietDialogs : drill::Dialogs {
    void showError(const QString&) override {}
    void showInformation(const QString&) override {}
};

// Writes the catalogue into a folder of its own and shows the window there; `beforeShow` may
// set the window up before its catalogue is loaded.
class BenchWindow {
public:
    explicit BenchWindow(const std::string& catalogue,
                         const std::function<void(drill::TForm1&)>& beforeShow = {}) {
        QFile file(folder.filePath(QString::fromLatin1(drill::kDataFileName)));
        file.open(QIODevice::WriteOnly);
        file.write(catalogue.data(), static_cast<qint64>(catalogue.size()));
        file.close();
        QDir::setCurrent(folder.path());
        form = std::make_unique<drill::TForm1>(std::make_unique<QuietDialogs>());
        if (beforeShow) beforeShow(*form);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    ~BenchWindow() { QDir::setCurrent(QDir::tempPath()); }

    QTemporaryDir folder;
    std::unique_ptr<drill::TForm1> form;
};

// The main of a Google Benchmark program that needs a QApplication, on the offscreen platform.
inline int runHeadless(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
