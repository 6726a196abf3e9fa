// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes, read once into memory of this process's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace verbdata {

// The largest file that FileBytes::read takes: about 70,000 verbs, several times any catalogue of
// German verbs. A file past it is refused as one that cannot be read, before anything of it is
// read or any memory is taken; an endless source stops there at the latest.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// The whole content of a file, held in memory that is private to this process: changing,
// truncating or deleting the file afterwards does not touch what is held. The memory is not
// filled before the file's bytes are read into it, and a large file is held in huge pages where
// the system offers them, so reading it costs few page faults.
class FileBytes {
public:
    FileBytes() = default;
    // A copy of `bytes`, held the same way; throws std::bad_alloc when there is no memory for it.
    explicit FileBytes(std::string_view bytes);
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    // Replaces the content with the whole file. Returns false (and holds nothing) when it cannot
    // be opened or read. Only a regular file is read: a folder, a device (/dev/zero) or a named
    // pipe is refused without waiting for it, as is a file of more than kMaxFileBytes (also one
    // that grows past it while it is read) and one for which no memory is left. Never throws.
    bool read(const std::string& path);

    // Replaces the content with `size` bytes for the caller to write, not filled before: where
    // they start, or nullptr (holding nothing) when there is no memory for them. For bytes that
    // come from elsewhere than a file, such as a download, written straight into their place.
    char* prepare(std::size_t size);

    std::string_view view() const { return {data_, size_}; }

private:
    bool reserve(std::size_t capacity); // false when the memory cannot be had
    void release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace verbdata
