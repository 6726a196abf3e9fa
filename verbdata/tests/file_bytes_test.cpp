// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file, whole and in pieces: what is read and what is refused, each read in a child
// process with a deadline and a memory limit, so that a read that blocks, runs on or throws fails
// its row instead of holding up or ending the test.
#include "verbdata/file_bytes.h"
#include "verbdata/file_reader.h"
#include "verbdata/testing/child_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using verbdata::testing::ChildEnd;

enum class Outcome { Read, Refused, DifferentBytes, Threw, Blocked, Crashed };

const char* describe(Outcome outcome) {
    const char* const texts[] = {"read",
                                 "refused",
                                 "read, but other bytes",
                                 "threw out of the reader",
                                 "still reading after the deadline",
                                 "crashed"};
    return texts[static_cast<int>(outcome)];
}

// The whole file, read by FileBytes.
std::optional<std::string> readWhole(const fs::path& path) {
    verbdata::FileBytes file;
    if (!file.read(path.string())) return std::nullopt;
    return std::string(file.view());
}

// The whole file, read by a FileReader in small pieces.
std::optional<std::string> readInPieces(const fs::path& path) {
    verbdata::FileReader file;
    if (!file.open(path.string())) return std::nullopt;
    std::string bytes;
    char piece[1000];
    while (true) {
        const std::optional<std::size_t> got = file.read(piece, sizeof piece);
        if (!got) return std::nullopt;
        if (*got == 0) return bytes;
        bytes.append(piece, *got);
    }
}

using Reader = std::optional<std::string> (*)(const fs::path&);

// Reads `path` in a child process whose address space may grow by `headroom` bytes at most.
// With `expected` the bytes read must be those; otherwise anything read counts.
Outcome readInChild(Reader reader, const fs::path& path, const std::optional<std::string>& expected,
                    std::size_t headroom) {
    const verbdata::testing::ChildOutcome child = verbdata::testing::runInChild(
        [&] {
            const std::optional<std::string> bytes = reader(path);
            return static_cast<int>(!bytes                            ? Outcome::Refused
                                    : expected && *bytes != *expected ? Outcome::DifferentBytes
                                                                      : Outcome::Read);
        },
        headroom);
    switch (child.end) {
    case ChildEnd::Returned:
        return static_cast<Outcome>(child.value);
    case ChildEnd::Threw:
        return Outcome::Threw;
    case ChildEnd::Blocked:
        return Outcome::Blocked;
    case ChildEnd::Crashed:
        break;
    }
    return Outcome::Crashed;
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
        bool wholeOnly = false;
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
        // Read whole only: a reader in pieces takes no memory for the file.
        {"a file for which no memory is left", sparse("no_memory", 256 * kMiB), Outcome::Refused,
         std::nullopt, 16 * kMiB, true},
    };
    const std::pair<const char*, Reader> readers[] = {{"whole", &readWhole},
                                                      {"in pieces", &readInPieces}};
    for (const auto& [how, reader] : readers) {
        for (const Case& c : cases) {
            if (c.wholeOnly && reader != &readWhole) continue;
            if (c.headroom < 2048 * kMiB && !verbdata::testing::kChildMemoryLimited) continue;
            Outcome outcome = readInChild(reader, c.path, c.bytes, c.headroom);
            EXPECT_EQ(outcome, c.outcome)
                << c.name << ", read " << how << ": " << describe(outcome);
        }
    }
}

} // namespace
