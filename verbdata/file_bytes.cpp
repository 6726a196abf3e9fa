// SPDX-License-Identifier: GPL-3.0-or-later
// What FileBytes does alike on every platform; reading a file and taking memory are each
// platform's own (file_bytes_posix.cpp, file_bytes_win.cpp).
#include "file_bytes.h"
#include "file_memory.h"

#include <cstring>
#include <new>
#include <utility>

namespace verbdata {

FileBytes::FileBytes(std::string_view bytes) {
    if (!reserve(bytes.size())) throw std::bad_alloc();
    if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
    size_ = bytes.size();
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

char* FileBytes::prepare(std::size_t size) {
    release();
    static char nothing;
    if (size == 0) return &nothing; // nothing to write, and nothing held
    if (!reserve(size)) return nullptr;
    size_ = size;
    return data_;
}

FileBytes::~FileBytes() {
    release();
}

void FileBytes::release() {
    if (data_) file_memory::deallocate(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

// Grows the memory to `capacity` bytes, keeping what is held; false (holding what it held) when
// there is no memory for it.
bool FileBytes::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return true;
    char* grown = file_memory::allocate(capacity);
    if (!grown) return false;
    if (size_ > 0) std::memcpy(grown, data_, size_);
    std::size_t size = size_;
    release();
    data_ = grown;
    size_ = size;
    capacity_ = capacity;
    return true;
}

} // namespace verbdata
