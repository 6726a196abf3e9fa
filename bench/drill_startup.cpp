// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the drill on a large catalogue inside one process (the whole process on an X server
// is timed by window_mapped): the time from creating the window to its first show with the
// catalogue loaded, and the peak memory it takes above an empty window.
//
//   drill_startup [VERBS]   (default 10000; runs headless on the offscreen platform)
#include "synthetic.h"

#include "window/form1.h"
#include "window/testing/window_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct QuietDialogs : drill::Dialogs {
    void showError(const QString& message) override {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    void showInformation(const QString&) override {}
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::size_t verbs = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;

    QTemporaryDir folder;
    // The catalogue is made in a child process, so that making it does not count towards the
    // peak memory measured here.
    if (pid_t child = fork(); child == 0) {
        std::string bytes = bench::syntheticCatalogue(verbs);
        QFile file(folder.filePath(QStringLiteral("Verb12Data.txt")));
        bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size());
        _exit(written ? 0 : 1);
    } else if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        return 1;
    }
    double fileMegabytes =
        static_cast<double>(QFile(folder.filePath("Verb12Data.txt")).size()) / (1024.0 * 1024.0);

    QApplication app(argc, argv);
    {
        QWidget empty; // the baseline: an empty window of the same toolkit
        empty.resize(1020, 500);
        empty.show();
        (void)QTest::qWaitForWindowExposed(&empty);
    }
    double baseline = peakMegabytes();

    QDir::setCurrent(folder.path());
    QElapsedTimer timer;
    timer.start();
    drill::TForm1 form(std::make_unique<QuietDialogs>());
    form.show();
    bool exposed = QTest::qWaitForWindowExposed(&form);
    double startMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    double peak = peakMegabytes();

    std::printf("verbs                         %zu (%d in the list)\n", verbs,
                drill::testing::control<QComboBox>(form, "ComboBox1")->count());
    std::printf("data file                     %.1f MB\n", fileMegabytes);
    std::printf("create, load and show         %.1f ms%s\n", startMs,
                exposed ? "" : " (not exposed)");
    std::printf("peak memory above empty start %.1f MB (%.2f x the file)\n", peak - baseline,
                (peak - baseline) / fileMegabytes);
    return 0;
}
