// SPDX-License-Identifier: GPL-3.0-or-later
// A data file read front to back, a piece at a time.
#pragma once

#include "file_bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace verbdata {

// Reads a file under the same rules as FileBytes::read, for a reader that keeps only part of
// what it reads. Never throws.
class FileReader {
public:
    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    // Opens the file at `path`. False when it cannot be opened, is not a regular file (a folder,
    // a device such as /dev/zero or a named pipe is refused without waiting for it) or holds more
    // than kMaxFileBytes.
    bool open(const std::string& path);
    // The file's size when it was opened.
    std::size_t size() const { return size_; }
    // Reads up to `size` bytes into `into`: how many it read, 0 at the end, nothing when reading
    // fails or the file has grown past kMaxFileBytes meanwhile.
    std::optional<std::size_t> read(char* into, std::size_t size);

private:
    std::intptr_t file_ = -1;
    std::size_t size_ = 0;
    std::size_t passed_ = 0; // bytes read so far
};

} // namespace verbdata
