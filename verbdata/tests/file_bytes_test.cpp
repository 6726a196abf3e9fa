// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole: what is read and what is refused, each read in a child process with a
// deadline and a memory limit, so that a read that blocks, runs on or throws fails its row
// instead of holding up or ending the test.
#include "verbdata/file_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FLEXORIA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLEXORIA_SANITIZED 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

enum class Outcome { Read, Refused, DifferentBytes, Threw, Blocked, Crashed };

const char* describe(Outcome outcome) {
    const char* const texts[] = {"read",
                                 "refused",
                                 "read, but other bytes",
                                 "threw out of the reader",
                                 "still reading after the deadline",
                                 "ended by a signal"};
    return texts[static_cast<int>(outcome)];
}

// The address space this process uses now.
[[maybe_unused]] std::size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Reads `path` in a child process whose address space may grow by `headroom` bytes at most
// (not under a sanitizer, which reserves far more address space of its own). With `expected`
// the bytes read must be those; otherwise anything read counts.
Outcome readInChild(const fs::path& path, const std::optional<std::string>& expected,
                    std::size_t headroom) {
    pid_t child = fork();
    if (child == 0) {
#ifndef FLEXORIA_SANITIZED
        rlim_t limit = addressSpace() + headroom;
        rlimit rl{limit, limit};
        setrlimit(RLIMIT_AS, &rl);
#else
        (void)headroom;
#endif
        // The child leaves by _exit alone: nothing may reach the test framework's own handling.
        try {
            verbdata::FileBytes file;
            bool read = file.read(path.string());
            _exit(!read ? 1 : expected && file.view() != *expected ? 2 : 0);
        } catch (...) {
            _exit(3);
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return Outcome::Blocked;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status)) return Outcome::Crashed;
    const Outcome byCode[] = {Outcome::Read, Outcome::Refused, Outcome::DifferentBytes,
                              Outcome::Threw};
    return byCode[WEXITSTATUS(status)];
}

class FileBytesInputs : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("file_bytes_inputs." + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const char* name, std::string_view bytes) {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // A file of `size` bytes that takes no room on the disk.
    fs::path sparse(const char* name, std::uintmax_t size) {
        fs::path path = write(name, "");
        fs::resize_file(path, size);
        return path;
    }

    fs::path folder;
};

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST_F(FileBytesInputs, ReadsRegularFilesAndRefusesEverythingElseWithoutWaiting) {
    const std::string text = "eins\r\nzwei\rdrei\n";
    fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        const char* name;
        fs::path path;
        Outcome outcome;
        std::optional<std::string> bytes = std::nullopt;
        std::size_t headroom = 2048 * kMiB;
    };
    const Case cases[] = {
        {"a regular file", write("text", text), Outcome::Read, text},
        {"an empty file", write("empty", ""), Outcome::Read, ""},
        {"a file that tells no size", "/proc/self/status", Outcome::Read},
        {"a missing file", folder / "missing", Outcome::Refused},
        {"a folder", folder, Outcome::Refused},
        {"a named pipe that no one writes to", fifo, Outcome::Refused},
        {"an endless device", "/dev/zero", Outcome::Refused},
        {"a file past the largest size read", sparse("huge", verbdata::kMaxFileBytes + 1),
         Outcome::Refused},
#ifndef FLEXORIA_SANITIZED
        {"a file for which no memory is left", sparse("no_memory", 256 * kMiB), Outcome::Refused,
         std::nullopt, 16 * kMiB},
#endif
    };
    for (const Case& c : cases) {
        Outcome outcome = readInChild(c.path, c.bytes, c.headroom);
        EXPECT_EQ(outcome, c.outcome) << c.name << ": " << describe(outcome);
    }
}

} // namespace
