// SPDX-License-Identifier: GPL-3.0-or-later
// The data file the trim tool reads, when it is not a plain file of a sensible size: each read
// runs in a child process with a deadline and a memory limit, so that a read that blocks, runs on
// or throws fails its row instead of holding up or ending the test.
#include "filter.h"
#include "verbdata/file_bytes.h"
#include "verbdata/testing/child_run.h"
#include "verbdata/testing/record_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using verbdata::testing::ChildEnd;

constexpr std::size_t kMiB = std::size_t{1} << 20;
enum { kTrimmed, kRefused };

class TrimDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("trim_data_file." + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A folder of its own holding `Verb12Data.txt`, made by `make`.
    template <typename Make> fs::path dataFile(const char* name, Make make) {
        const fs::path path = folder / name / "Verb12Data.txt";
        fs::create_directories(path.parent_path());
        make(path);
        return path;
    }

    fs::path folder;
};

TEST_F(TrimDataFile, OnlyARegularFileWithinTheSizeLimitIsReadAndNothingIsThrown) {
    verbdata::testing::RecordSpec lesen;
    lesen.infinitive = "lesen";
    std::string record;
    for (const std::string& line : verbdata::testing::recordLines(lesen))
        record += line + "\r\n";
    const auto sparse = [](std::uintmax_t size) {
        return [size](const fs::path& path) {
            std::ofstream{path};
            fs::resize_file(path, size);
        };
    };
    struct Case {
        const char* name;
        fs::path path;
        ChildEnd end;
        int value;
        std::size_t headroom = 2048 * kMiB;
    };
    const Case cases[] = {
        {"a regular file",
         dataFile("regular",
                  [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << record; }),
         ChildEnd::Returned, kTrimmed},
        {"a named pipe that no one writes to",
         dataFile("fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }),
         ChildEnd::Returned, kRefused},
        {"a link to an endless device",
         dataFile("zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }),
         ChildEnd::Returned, kRefused, 64 * kMiB},
        {"a file past the largest size read", dataFile("huge", sparse(verbdata::kMaxFileBytes + 1)),
         ChildEnd::Returned, kRefused},
        {"a file for which no memory is left", dataFile("no_memory", sparse(256 * kMiB)),
         ChildEnd::Returned, kRefused, 16 * kMiB},
    };
    const std::vector<std::string_view> wanted = {"lesen"};
    for (const Case& c : cases) {
        if (c.headroom < kMiB * 2048 && !verbdata::testing::kChildMemoryLimited) continue;
        const auto outcome = verbdata::testing::runInChild(
            [&] {
                const auto result = trim::trimFile(wanted, c.path.string(), [](int) {});
                return result && result->text == record ? kTrimmed : kRefused;
            },
            c.headroom);
        EXPECT_EQ(outcome.end, c.end) << c.name;
        EXPECT_EQ(outcome.value, c.value) << c.name;
    }
}

} // namespace
