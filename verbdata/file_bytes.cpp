// SPDX-License-Identifier: GPL-3.0-or-later
// How a file is read, alike on every platform; opening, reading and taking memory are each
// platform's own (file_platform.h).
#include "file_bytes.h"
#include "file_platform.h"
#include "file_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace verbdata {

FileReader::~FileReader() {
    if (file_ != file_platform::kNoFile) file_platform::close(file_);
}

bool FileReader::open(const std::string& path) {
    if (file_ != file_platform::kNoFile) file_platform::close(file_);
    passed_ = size_ = 0;
    std::uint64_t size = 0;
    file_ = file_platform::openRegular(path, size);
    if (file_ == file_platform::kNoFile) return false;
    if (size > kMaxFileBytes) {
        file_platform::close(std::exchange(file_, file_platform::kNoFile));
        return false;
    }
    size_ = static_cast<std::size_t>(size);
    return true;
}

std::optional<std::size_t> FileReader::read(char* into, std::size_t size) {
    if (file_ == file_platform::kNoFile) return std::nullopt;
    // One byte more than the limit leaves tells a file that has grown past it.
    const std::size_t want = std::min(size, kMaxFileBytes - passed_ + 1);
    const std::optional<std::size_t> got = file_platform::readSome(file_, into, want);
    if (!got || *got > kMaxFileBytes - passed_) return std::nullopt;
    passed_ += *got;
    return got;
}

namespace {

// The capacity that full memory of `capacity` bytes grows to: twice as much, at most
// kMaxFileBytes.
std::size_t grownCapacity(std::size_t capacity) {
    if (capacity >= kMaxFileBytes / 2) return kMaxFileBytes;
    return std::max<std::size_t>(2 * capacity, 1 << 16);
}

} // namespace

bool FileBytes::read(const std::string& path) {
    release();
    FileReader file;
    if (!file.open(path) || !reserve(file.size())) return false;
    // A file that grows meanwhile, or one that tells no size (as the kernel's own files do), is
    // read on into memory that doubles as it fills, up to the limit.
    while (true) {
        if (size_ == capacity_) {
            // Full: a small read tells whether the end has been reached.
            char probe[4096];
            const std::optional<std::size_t> got = file.read(probe, sizeof probe);
            if (got == 0u) return true;
            if (!got || !reserve(grownCapacity(capacity_))) break;
            std::memcpy(data_ + size_, probe, *got);
            size_ += *got;
            continue;
        }
        const std::optional<std::size_t> got = file.read(data_ + size_, capacity_ - size_);
        if (!got) break;
        if (*got == 0) return true; // also a file that shrank meanwhile: what it holds now
        size_ += *got;
    }
    release();
    return false;
}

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
    if (data_) file_platform::deallocate(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

// Grows the memory to `capacity` bytes, keeping what is held; false (holding what it held) when
// there is no memory for it.
bool FileBytes::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return true;
    char* grown = file_platform::allocate(capacity);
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
