// Line splitting and trimming of Windows-1252 text, as both programs read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbdata {

// Splits text into lines. CR LF, a lone CR and a lone LF each end a line; a line break after
// the last line starts no further line, so empty text has no lines. The views point into `text`.
std::vector<std::string_view> splitLines(std::string_view text);

// Removes every leading and trailing character whose code is 32 or less (blanks, tabs,
// control characters). Bytes from 128 upwards are kept.
std::string_view trimmed(std::string_view text);

// Reads a whole file into memory. Returns false when it cannot be opened or read.
bool readFile(const std::string& path, std::string& bytes);

// A text file held once in memory and indexed by line.
class LineFile {
public:
    // Replaces the content; returns false (and holds nothing) when the file cannot be read.
    bool load(const std::string& path);
    void assign(std::string bytes);

    std::size_t size() const { return lines_.size(); }
    std::string_view operator[](std::size_t i) const { return lines_[i]; }
    const std::vector<std::string_view>& lines() const { return lines_; }

private:
    std::string bytes_;
    std::vector<std::string_view> lines_;
};

} // namespace verbdata
