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

// A text file held once in memory and indexed by line. The index keeps one offset per line
// (8 bytes), where the line's end follows from the next line's start: a line ends just before its
// break (LF, CR LF or CR).
class LineFile {
public:
    // Replaces the content; returns false (and holds nothing) when the file cannot be read.
    bool load(const std::string& path);
    void assign(std::string bytes);

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::string_view operator[](std::size_t i) const;
    // All lines as views into the held text.
    std::vector<std::string_view> views() const;

private:
    std::string bytes_;
    std::vector<std::size_t> starts_; // one per line, then the end of the text
};

} // namespace verbdata
