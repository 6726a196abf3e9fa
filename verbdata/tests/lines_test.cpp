// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using verbdata::splitLines;
using verbdata::trimmed;

namespace {

std::vector<std::string> split(std::string_view text) {
    auto views = splitLines(text);
    return {views.begin(), views.end()};
}

std::filesystem::path tempPath(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string(name) + "." + std::to_string(getpid()));
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Text of `lines` lines whose breaks take turns among CR LF, LF and a lone CR; line i names i.
std::string mixedText(std::size_t lines) {
    const char* breaks[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += "line " + std::to_string(i) + breaks[i % 3];
    return text;
}

} // namespace

TEST(SplitLines, EndsLinesAtEveryKindOfBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\n", {"a"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR is two breaks
        {"a\r\r\nb", {"a", "", "b"}}, // lone CR, then CR LF
        {"a\r\n\nb\r\n", {"a", "", "b"}},
        {std::string("x\0y\r\nz", 6), {std::string("x\0y", 3), "z"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(split(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(SplitLines, ViewsPointIntoTheText) {
    std::string text = "eins\r\nzwei";
    auto lines = splitLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].data(), text.data() + 6);
}

TEST(Trimmed, RemovesCodesUpTo32AtBothEnds) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t lernen \t", "lernen"},
        {std::string("\0\x1f"
                     "a b\x20\x01",
                     7),
         "a b"},
        {"\xe4\xdf", "\xe4\xdf"},   // ä ß stay
        {"\xa0x\xa0", "\xa0x\xa0"}, // no-break space is above 32
        {" \x7f ", "\x7f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(trimmed(c.in)), c.out);
}

TEST(LineFile, LoadsAndIndexesAFile) {
    auto path = tempPath("verbdata_linefile_test");
    {
        std::ofstream out(path, std::ios::binary);
        out << "one\r\ntwo\rthree\n";
    }
    verbdata::LineFile file;
    ASSERT_TRUE(file.load(path.string()));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[2], "three");
    std::filesystem::remove(path);
}

TEST(LineFile, MissingFileOrFolderLoadsNothing) {
    verbdata::LineFile file;
    file.assign("stale\r\n");
    EXPECT_FALSE(file.load("/nonexistent/Verb12Data.txt"));
    EXPECT_EQ(file.size(), 0u);
    EXPECT_FALSE(file.load(std::filesystem::temp_directory_path().string()));
}

// Bytes that arrive from elsewhere (a download) are written into place and taken over whole.
TEST(LineFile, AdoptsBytesWrittenIntoPlace) {
    const std::string text = "one\r\ntwo\nthree";
    verbdata::FileBytes bytes;
    ASSERT_TRUE(bytes.read(__FILE__)); // held before: replaced, not added to
    char* at = bytes.prepare(text.size());
    ASSERT_NE(at, nullptr);
    std::memcpy(at, text.data(), text.size());
    EXPECT_EQ(bytes.view(), text);

    verbdata::LineFile file;
    file.assign("stale\r\n");
    file.adopt(std::move(bytes));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0], "one");
    EXPECT_EQ(file[2], "three");

    verbdata::FileBytes none;
    EXPECT_NE(none.prepare(0), nullptr);
    file.adopt(std::move(none));
    EXPECT_EQ(file.size(), 0u);
}

TEST(FileBytes, ReadsWholeFilesOfEverySize) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string large(5 << 20, 'x'); // spans huge pages, and ends inside one
    large[large.size() - 1] = 'y';
    const Case cases[] = {
        {"empty", ""},
        {"one byte", "a"},
        {"zero bytes inside", std::string("a\0b\0", 4)},
        {"a page and one byte", std::string(4097, 'p')},
        {"several megabytes", large},
    };
    auto path = tempPath("file_bytes_test");
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        verbdata::FileBytes file;
        ASSERT_TRUE(file.read(path.string())) << c.name;
        EXPECT_TRUE(file.view() == c.bytes) << c.name;
    }
    std::filesystem::remove(path);
}

TEST(FileBytes, KeepsItsCopyWhenTheFileIsTruncatedOrRewritten) {
    auto path = tempPath("file_bytes_truncated");
    std::string bytes = mixedText(200000);
    writeFile(path, bytes);
    verbdata::FileBytes file;
    ASSERT_TRUE(file.read(path.string()));
    std::filesystem::resize_file(path, 0);
    writeFile(path, "short");
    EXPECT_TRUE(file.view() == bytes);
    std::filesystem::remove(path);
}

// The index keeps record starts only: every line, read in any order, is the line splitLines
// finds, also across record ends, in a partial last record and with any kind of break.
TEST(LineFile, FindsEveryLineWithinItsRecord) {
    const std::size_t R = verbdata::kRecordLines;
    const std::size_t counts[] = {0, 1, R - 1, R, R + 1, 3 * R + 7};
    for (std::size_t count : counts) {
        for (const std::string& text : {mixedText(count), mixedText(count) + "last"}) {
            auto expected = split(text);
            verbdata::LineFile file;
            file.assign(text);
            ASSERT_EQ(file.size(), expected.size()) << count;
            for (std::size_t i = file.size(); i-- > 0;)
                ASSERT_EQ(file[i], expected[i]) << count << " backwards, line " << i;
            for (std::size_t i = 0; i < file.size(); ++i)
                ASSERT_EQ(file[i], expected[i]) << count << " forwards, line " << i;
            // First lines of records between lines of another record.
            for (std::size_t i = 1; i < file.size(); i += R / 2) {
                ASSERT_EQ(file[i], expected[i]) << count << " line " << i;
                ASSERT_EQ(file[i / R * R], expected[i / R * R]) << count << " line " << i;
            }
        }
    }
}

// The index looks for breaks many bytes at a time: a break at any place within such a block, a
// CR LF split between two of them, runs of empty lines and a lone CR at the very end are each
// found as splitLines finds them.
TEST(LineFile, FindsBreaksAtEveryPlaceOfTheBytesSearchedTogether) {
    const std::size_t R = verbdata::kRecordLines;
    const std::vector<std::string> breakSets[] = {
        {"\n"}, {"\r"}, {"\r\n"}, {"\r\n", "\r", "\n", "\r\n", "\r\r\n", "\n\r"}};
    for (const auto& breaks : breakSets) {
        for (const char* end : {"", "last", "last\r"}) {
            // Line lengths run through 0 to 70, so that breaks fall on every byte of a block.
            std::string text;
            for (std::size_t i = 0; i < 2 * R + 9; ++i)
                text += std::string(i % 71, 'x') + breaks[i % breaks.size()];
            text += end;
            const auto expected = split(text);
            verbdata::LineFile file;
            file.assign(text);
            ASSERT_EQ(file.size(), expected.size()) << breaks.size() << " " << end;
            for (std::size_t i = 0; i < file.size(); ++i)
                ASSERT_EQ(file[i], expected[i]) << breaks.size() << " " << end << ", line " << i;
        }
    }
}

// A text of a million short lines, split and indexed with each kind of break alone. Finding a
// line's end must not search the rest of the text: a search for an LF to the end of the text
// before each lone CR took minutes here (this test's timeout ends it), where one pass takes a
// few milliseconds.
TEST(LineFile, ReadsAMillionLinesWithEachKindOfBreakAlone) {
    constexpr std::size_t kLines = 1000000;
    for (const char* brk : {"\r\n", "\n", "\r"}) {
        std::string text;
        text.reserve(kLines * 12);
        for (std::size_t i = 0; i < kLines; ++i)
            text.append(std::to_string(i % 100000 + 100000)).append(brk);
        const auto lines = splitLines(text);
        ASSERT_EQ(lines.size(), kLines) << testing::PrintToString(brk);
        verbdata::LineFile file;
        file.assign(text);
        ASSERT_EQ(file.size(), kLines) << testing::PrintToString(brk);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < kLines; ++i)
            differing += file[i] != lines[i];
        EXPECT_EQ(differing, 0u) << testing::PrintToString(brk);
        EXPECT_EQ(lines[kLines - 1], std::to_string((kLines - 1) % 100000 + 100000));
    }
}
