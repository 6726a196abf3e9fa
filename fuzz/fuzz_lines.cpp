// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file, line splitting, trimming, labels and the verb list entries of the catalogue, on
// any bytes.
#include "catalogue/catalogue.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"

#include "check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Lines as read one byte at a time: CR LF, a lone CR and a lone LF each end a line; a break at
// the very end starts no further line.
std::vector<std::string> linesByteByByte(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

// A file of this process's own, removed at exit.
struct TempFile {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("fuzz_lines." + std::to_string(std::random_device{}()) + ".txt"))
                           .string();
    ~TempFile() { std::remove(path.c_str()); }
};

bool trimmable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

void checkTrimmed(std::string_view line) {
    std::string_view t = verbdata::trimmed(line);
    FUZZ_CHECK(t.empty() || (!trimmable(t.front()) && !trimmable(t.back())));
    if (t.empty()) {
        for (char c : line)
            FUZZ_CHECK(trimmable(c));
        return;
    }
    // A view into the line; only trimmable characters were cut.
    FUZZ_CHECK(t.data() >= line.data() && t.data() + t.size() <= line.data() + line.size());
    for (const char* c = line.data(); c < t.data(); ++c)
        FUZZ_CHECK(trimmable(*c));
    for (const char* c = t.data() + t.size(); c < line.data() + line.size(); ++c)
        FUZZ_CHECK(trimmable(*c));
}

void checkLabel(std::string_view line) {
    std::string_view label = verbdata::lineLabel(line);
    std::string_view value = verbdata::lineValue(line);
    if (line.size() <= verbdata::kLabelWidth) {
        FUZZ_CHECK(value.empty());
        FUZZ_CHECK(label == line);
    } else {
        FUZZ_CHECK(label.size() == verbdata::kLabelWidth);
        FUZZ_CHECK(std::string(label) + std::string(value) == line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> expected = linesByteByByte(bytes);

    std::vector<std::string_view> split = verbdata::splitLines(bytes);
    FUZZ_CHECK(split.size() == expected.size());
    for (std::size_t i = 0; i < split.size(); ++i)
        FUZZ_CHECK(split[i] == expected[i]);

    // The file as the programs read it: from disk into memory of its own, then indexed.
    static const TempFile temp;
    const std::string& path = temp.path;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good());
    }
    verbdata::LineFile file;
    FUZZ_CHECK(file.load(path));
    FUZZ_CHECK(file.text() == bytes);
    FUZZ_CHECK(file.size() == expected.size());
    // Backwards, so that every record's lines are looked up from a cache of another record.
    for (std::size_t i = file.size(); i-- > 0;)
        FUZZ_CHECK(file[i] == expected[i]);
    for (std::size_t i = 0; i < file.size(); ++i) {
        FUZZ_CHECK(file[i] == expected[i]);
        checkTrimmed(file[i]);
        checkLabel(file[i]);
    }
    verbdata::LineFile copy;
    copy.assign(bytes);
    FUZZ_CHECK(copy.size() == expected.size());
    for (std::size_t i = 0; i < copy.size(); ++i)
        FUZZ_CHECK(copy[i] == expected[i]);

    // The verb list: one entry per complete record, a blank and line 0's value, not trimmed.
    FUZZ_CHECK(drill::lineCountFits(file.size()) == (file.size() % verbdata::kRecordLines == 0));
    std::vector<std::string> entries = drill::verbListEntries(file);
    FUZZ_CHECK(entries.size() == file.size() / verbdata::kRecordLines);
    for (std::size_t k = 0; k < entries.size(); ++k)
        FUZZ_CHECK(entries[k] ==
                   " " + std::string(verbdata::lineValue(expected[k * verbdata::kRecordLines])));
    return 0;
}
