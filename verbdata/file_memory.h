// SPDX-License-Identifier: GPL-3.0-or-later
// The memory that FileBytes holds a file's bytes in, which each platform takes in its own way.
#pragma once

#include <cstddef>

namespace verbdata::file_memory {

// At least `capacity` bytes, not filled with anything; null when the memory cannot be had.
char* allocate(std::size_t capacity);
void deallocate(char* data, std::size_t capacity);

} // namespace verbdata::file_memory
