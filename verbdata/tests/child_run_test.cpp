// SPDX-License-Identifier: GPL-3.0-or-later
// How a child's end is told: a child that a sanitizer or the runtime ends must never pass for
// one whose code returned.
#include "verbdata/testing/child_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

using verbdata::testing::ChildEnd;
using verbdata::testing::runInChild;

TEST(RunInChild, TellsEachEndApartAndCountsAnUnknownExitAsACrash) {
    struct Case {
        const char* name;
        int (*code)();
        ChildEnd end;
        int value = -1;
    };
    const Case cases[] = {
        {"returned 0", [] { return 0; }, ChildEnd::Returned, 0},
        {"returned 1", [] { return 1; }, ChildEnd::Returned, 1},
        {"returned 3", [] { return 3; }, ChildEnd::Returned, 3},
        {"threw", []() -> int { throw std::runtime_error("no"); }, ChildEnd::Threw},
        {"blocked",
         [] {
             std::this_thread::sleep_for(std::chrono::seconds(30));
             return 0;
         },
         ChildEnd::Blocked},
        // What AddressSanitizer and UndefinedBehaviorSanitizer exit with, LeakSanitizer's code,
        // and codes nothing here gives.
        {"exit code 1", []() -> int { _exit(1); }, ChildEnd::Crashed},
        {"exit code 23", []() -> int { _exit(23); }, ChildEnd::Crashed},
        {"exit code 0", []() -> int { _exit(0); }, ChildEnd::Crashed},
        {"exit code 200", []() -> int { _exit(200); }, ChildEnd::Crashed},
        {"returned a value out of range", [] { return 1000; }, ChildEnd::Crashed},
        {"aborted", []() -> int { std::abort(); }, ChildEnd::Crashed},
    };
    for (const Case& c : cases) {
        const auto outcome =
            runInChild(c.code, std::size_t{1} << 30, std::chrono::milliseconds(500));
        EXPECT_EQ(outcome.end, c.end) << c.name;
        if (c.end == ChildEnd::Returned) {
            EXPECT_EQ(outcome.value, c.value) << c.name;
        }
    }
}

} // namespace
