// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of code that may block, run on, throw or crash: it runs in a child process with a
// deadline and a memory limit, so that such a run fails its case instead of holding up or ending
// the test.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace verbdata::testing {

// How the child ended. Each has an exit code of its own, none of them one that a sanitizer or
// the C runtime ends a process with (AddressSanitizer and UndefinedBehaviorSanitizer exit with 1,
// LeakSanitizer with 23, abort() with a signal); any other end counts as a crash.
enum class ChildEnd { Returned, Threw, Blocked, Crashed };

struct ChildOutcome {
    ChildEnd end = ChildEnd::Crashed;
    int value = -1; // what the code returned, when it returned
};

// The exit code that tells that the code returned `value` (0 to kChildValues - 1).
inline constexpr int kChildValues = 16;
int childExitCode(int value);
// The exit code that tells that the code threw.
inline constexpr int kChildThrew = 111;

// Whether runInChild limits the child's memory: not under AddressSanitizer, which reserves far
// more address space of its own.
extern const bool kChildMemoryLimited;

// Runs `code` in a child process whose address space may grow by `headroom` bytes at most
// (without a limit under a sanitizer, which reserves far more address space of its own), and
// waits for it at most until `deadline`. `code` returns a value from 0 to kChildValues - 1.
ChildOutcome runInChild(const std::function<int()>& code, std::size_t headroom,
                        std::chrono::milliseconds deadline = std::chrono::seconds(5));

// What the parent makes of a child's wait status.
ChildOutcome outcomeOfStatus(int status);

} // namespace verbdata::testing
