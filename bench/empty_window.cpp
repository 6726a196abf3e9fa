// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the drill's start-up: an empty window of the same toolkit and size, shown in a
// fresh process (off screen unless QT_QPA_PLATFORM names another platform). Prints the time from
// entering main to the window being exposed, the time from creating the window to that, and the
// peak memory of the process.
//
//   empty_window [--text]     --text: the window shows one line of text, so that the process
//                             loads a font as any window with text does
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer sinceCreate;
    sinceCreate.start();
    QWidget window;
    window.resize(1020, 500);
    if (argc > 1 && QByteArrayView(argv[1]) == "--text")
        (new QLabel(QStringLiteral("Indikativ Pr\u00e4sens"), &window))->move(20, 20);
    window.show();
    bool exposed = QTest::qWaitForWindowExposed(&window);
    double createMs = static_cast<double>(sinceCreate.nsecsElapsed()) / 1e6;
    double mainMs = static_cast<double>(sinceMain.nsecsElapsed()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("main to exposed               %.1f ms%s\n", mainMs,
                exposed ? "" : " (not exposed)");
    std::printf("create and show               %.1f ms\n", createMs);
    std::printf("peak memory                   %.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return exposed ? 0 : 1;
}
