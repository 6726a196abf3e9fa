// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes, read once into memory of this process's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace verbdata {

// The whole content of a file, held in memory that is private to this process: changing,
// truncating or deleting the file afterwards does not touch what is held. The memory is not
// filled before the file's bytes are read into it, and a large file is held in huge pages where
// the system offers them, so reading it costs few page faults.
class FileBytes {
public:
    FileBytes() = default;
    // A copy of `bytes`, held the same way.
    explicit FileBytes(std::string_view bytes);
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    // Replaces the content with the whole file. Returns false (and holds nothing) when it cannot
    // be opened or read; a folder cannot be read.
    bool read(const std::string& path);

    std::string_view view() const { return {data_, size_}; }

private:
    void reserve(std::size_t capacity);
    void release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace verbdata
