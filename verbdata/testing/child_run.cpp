// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_run.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FLEXORIA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLEXORIA_SANITIZED 1
#endif
#endif

namespace verbdata::testing {

#ifdef FLEXORIA_SANITIZED
const bool kChildMemoryLimited = false;
#else
const bool kChildMemoryLimited = true;
#endif

namespace {

constexpr int kFirstValueCode = 80;

// The address space this process uses now.
std::size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

int childExitCode(int value) {
    return kFirstValueCode + value;
}

ChildOutcome outcomeOfStatus(int status) {
    if (!WIFEXITED(status)) return {ChildEnd::Crashed};
    const int code = WEXITSTATUS(status);
    if (code == kChildThrew) return {ChildEnd::Threw};
    if (code >= kFirstValueCode && code < kFirstValueCode + kChildValues)
        return {ChildEnd::Returned, code - kFirstValueCode};
    return {ChildEnd::Crashed};
}

ChildOutcome runInChild(const std::function<int()>& code, std::size_t headroom,
                        std::chrono::milliseconds deadline) {
    const pid_t child = fork();
    if (child == 0) {
        if (kChildMemoryLimited) {
            const rlim_t limit = addressSpace() + headroom;
            const rlimit rl{limit, limit};
            setrlimit(RLIMIT_AS, &rl);
        }
        // The child leaves by _exit alone: nothing may reach the test framework's own handling.
        try {
            const int value = code();
            _exit(value >= 0 && value < kChildValues ? childExitCode(value) : 0);
        } catch (...) {
            _exit(kChildThrew);
        }
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {ChildEnd::Blocked};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return outcomeOfStatus(status);
}

} // namespace verbdata::testing
