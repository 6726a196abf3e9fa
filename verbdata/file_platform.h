// SPDX-License-Identifier: GPL-3.0-or-later
// What FileReader and FileBytes need of the system, which each platform does in its own way
// (file_bytes_posix.cpp, file_bytes_win.cpp): open a file, read from it, take memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace verbdata::file_platform {

// An open file as the platform names it (a descriptor, a handle); kNoFile for none.
using Handle = std::intptr_t;
inline constexpr Handle kNoFile = -1;

// Opens a regular file for reading, without waiting for it, and tells its size now. A folder, a
// device (/dev/zero, NUL) and a named pipe are refused: kNoFile.
Handle openRegular(const std::string& path, std::uint64_t& size);
// Reads up to `size` bytes: how many, 0 at the end, nothing when reading fails.
std::optional<std::size_t> readSome(Handle file, char* into, std::size_t size);
void close(Handle file);

// At least `capacity` bytes, not filled with anything; null when the memory cannot be had.
char* allocate(std::size_t capacity);
void deallocate(char* data, std::size_t capacity);

} // namespace verbdata::file_platform
