// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up a person sees: starts a program on the X server of $DISPLAY and waits until it
// maps a top-level window. Prints the time from just before the start to the map, the processor
// time the program used meanwhile and its resident memory at that moment; then ends the program.
//
//   window_mapped PROGRAM [ARGUMENT...]     (the server should have no window manager)
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A field of /proc/PID/status in kB, such as "VmRSS"; -1 when it cannot be read.
long statusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    // Without a window manager a top-level window is a child of the root window, and its map
    // shows up as a MapNotify of the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (child < 0) return 1;

    auto elapsed = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    bool mapped = false;
    while (!mapped) {
        while (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            if (waitpid(child, nullptr, WNOHANG) == child || elapsed() > 60000) {
                std::fprintf(stderr, "%s mapped no window\n", argv[1]);
                return 1;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        mapped = event.type == MapNotify && !event.xmap.override_redirect;
    }
    double ms = elapsed();
    long rss = statusKilobytes(child, "VmRSS");
    long peak = statusKilobytes(child, "VmHWM");
    // The processor time it took up to here (it ends at once: it has no handler for SIGTERM),
    // which the load of other processes on the machine does not stretch as it does the wall
    // clock.
    kill(child, SIGTERM);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    XCloseDisplay(display);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    std::printf("start to window mapped        %.1f ms\n", ms);
    std::printf("processor time                %.1f ms\n",
                (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1000);
    std::printf("resident memory               %.1f MB\n", static_cast<double>(rss) / 1024.0);
    std::printf("peak resident memory          %.1f MB\n", static_cast<double>(peak) / 1024.0);
    return 0;
}
