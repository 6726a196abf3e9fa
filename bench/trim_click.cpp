// SPDX-License-Identifier: GPL-3.0-or-later
// The trim tool as a person uses it: the real window with its standard dialogs, shown in a
// folder that holds "listin.txt" and "Verb12Data.txt". Prints the time from the click on "Trim"
// to the save dialog being shown (exposed on the screen) and the processor time this process
// used meanwhile. Then it saves as "trim_click.out" in that folder, closes the message after the
// save and prints the process's resident memory before the click, its peak from the click to
// the end of the save, and the size of the saved records.
//
//   trim_click      (run it in that folder; on an X server, or QT_QPA_PLATFORM=offscreen)
#include "trim_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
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

// A figure of /proc/self/status in MB, such as "VmRSS" or "VmHWM" (the peak).
double statusMb(const QByteArray& name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    trim::TrimWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // A person clicks a moment after the window shows, once it has done what it does while
    // waiting (it builds the save dialog then).
    QTest::qWait(300);

    const QString saved = QDir::current().filePath(QStringLiteral("trim_click.out"));
    QFile::remove(saved);
    QElapsedTimer sinceClick;
    double shownMs = -1, cpuMs = -1, cpuAtClick = 0;
    bool savedMessage = false;
    // Runs in the dialog's own event loop once it has one; a message box instead means failure.
    std::function<void()> whenShown = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return QTimer::singleShot(0, whenShown);
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog && shownMs >= 0) return QTimer::singleShot(0, whenShown); // still closing
        if (dialog && QTest::qWaitForWindowExposed(modal)) {
            shownMs = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
            cpuMs = processorMs() - cpuAtClick;
            QTimer::singleShot(0, whenShown); // then the message after the save
            // Typed into the name box, which has the focus (selectFile leaves it alone then).
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name) name->setText(saved);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        savedMessage = qobject_cast<QMessageBox*>(modal) && shownMs >= 0;
        modal->close();
    };
    QTimer::singleShot(0, whenShown);
    // The peak is counted from here: the kernel resets it to what is resident now.
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    if (peak.open(QIODevice::WriteOnly)) peak.write("5");
    peak.close();
    const double residentAtStart = statusMb("VmRSS");
    cpuAtClick = processorMs();
    sinceClick.start();
    window.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    if (shownMs < 0 || !savedMessage) {
        std::fprintf(stderr, "no save dialog was shown, or no message after the save\n");
        return 1;
    }
    std::printf("click to save dialog shown    %.1f ms\n", shownMs);
    std::printf("processor time                %.1f ms\n", cpuMs);
    std::printf("resident memory at start      %.1f MB\n", residentAtStart);
    std::printf("peak resident memory          %.1f MB\n", statusMb("VmHWM"));
    std::printf("saved records                 %.1f MB\n",
                static_cast<double>(QFileInfo(saved).size()) / 1048576);
    QFile::remove(saved);
    return 0;
}
