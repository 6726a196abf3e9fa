// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool as a person uses it: the real window with its standard dialogs, shown in a
// folder that holds "listin.txt" and "Verb12Data.txt". Prints the time from the click on "Trim"
// to the save dialog being shown (exposed on the screen) and the processor time this process
// used meanwhile, then cancels the dialog.
//
//   trim_click      (run it in that folder; on an X server, or QT_QPA_PLATFORM=offscreen)
#include "trim_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    trim::TrimWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    QElapsedTimer sinceClick;
    double shownMs = -1, cpuMs = -1, cpuAtClick = 0;
    // Runs in the dialog's own event loop once it has one; a message box instead means failure.
    std::function<void()> whenShown = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return QTimer::singleShot(0, whenShown);
        if (qobject_cast<QFileDialog*>(modal) && QTest::qWaitForWindowExposed(modal)) {
            shownMs = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
            cpuMs = processorMs() - cpuAtClick;
        }
        modal->close();
    };
    QTimer::singleShot(0, whenShown);
    cpuAtClick = processorMs();
    sinceClick.start();
    window.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    if (shownMs < 0) {
        std::fprintf(stderr, "no save dialog was shown\n");
        return 1;
    }
    std::printf("click to save dialog shown    %.1f ms\n", shownMs);
    std::printf("processor time                %.1f ms\n", cpuMs);
    return 0;
}
