#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using verbdata::splitLines;
using verbdata::trimmed;

namespace {

std::vector<std::string> split(std::string_view text) {
    auto views = splitLines(text);
    return {views.begin(), views.end()};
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
    auto path = std::filesystem::temp_directory_path() / "verbdata_linefile_test.txt";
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
