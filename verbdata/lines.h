// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting and trimming of Windows-1252 text, as both programs read it.
#pragma once

#include "file_bytes.h"
#include "format.h"

#include <cstddef>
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

// A text file held once in memory (see FileBytes) and indexed by line, lines split as by
// splitLines. The index keeps only where each record (kRecordLines lines) starts; a line is found
// by stepping through its record from there. The line starts of the record read last are kept,
// so reading the lines of one record costs one pass over it. Reading a line may update that
// cache: a LineFile is not to be read from two threads at once.
class LineFile {
public:
    // Replaces the content; returns false (and holds nothing) when the file cannot be read.
    bool load(const std::string& path);
    // Replaces the content with a copy of `bytes`.
    void assign(std::string_view bytes);
    // Replaces the content with `bytes`, taken over without a copy.
    void adopt(FileBytes bytes);

    std::size_t size() const { return lineCount_; }
    std::string_view operator[](std::size_t i) const;
    std::string_view text() const { return bytes_.view(); }

private:
    void index();
    const std::vector<std::size_t>& lineStartsOfRecord(std::size_t record) const;

    FileBytes bytes_;
    std::size_t lineCount_ = 0;
    std::vector<std::size_t> recordStarts_; // where every record starts, then the end of the text
    mutable std::size_t cachedRecord_ = 0;
    mutable std::vector<std::size_t> cachedStarts_; // the cached record's line starts
};

} // namespace verbdata
