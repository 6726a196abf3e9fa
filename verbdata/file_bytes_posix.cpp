// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_platform.h"
#include "huge_pages.h"

#include <cerrno>
#include <cstdint>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Under AddressSanitizer the bytes live on the heap at their exact size, so that a read past
// their end is reported; a mapping has no such guard. In the browser too: there an anonymous
// mapping is heap memory that is first filled with zeros (80 ms for 60 MB), and every byte is
// written over at once.
#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)
#define FLEXORIA_HEAP_BYTES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLEXORIA_HEAP_BYTES 1
#endif
#endif

namespace verbdata {

// How the bytes are held, chosen by measuring a 10,000-verb catalogue (150 MB) on a shared
// virtual machine, where the first touch of fresh memory is what costs:
// - read() into anonymous memory advised for transparent huge pages: 125-175 ms once the system
//   has huge pages at hand; one fault per 2 MB, and the kernel copies straight from its cache;
// - a read-only mmap of the file: 87-126 ms when the file was written in one go (its cache
//   pages are large), but 313-437 ms for the same file copied with cp (4 KB cache pages, one
//   fault per few pages); and a mapping raises SIGBUS when the file is truncated meanwhile;
// - read() into memory that was filled with zeros first, or into 4 KB pages: 1.3-2.3 s.
// So the bytes are read into huge-page memory: about as fast as the best case of a mapping, as
// fast for every file, and a copy of our own that nothing outside can pull away. (load_bench
// times both ways.)
namespace file_platform {

#ifdef FLEXORIA_HEAP_BYTES
char* allocate(std::size_t capacity) {
    return new (std::nothrow) char[capacity];
}
void deallocate(char* data, std::size_t) {
    delete[] data;
}
#else
namespace {

std::size_t roundUp(std::size_t size, std::size_t unit) {
    return (size + unit - 1) / unit * unit;
}

} // namespace

// Anonymous memory of at least `capacity` bytes, or null when there is none. From one huge page
// upwards it starts on a huge page boundary, so that every part of it can be a huge page.
char* allocate(std::size_t capacity) {
    // The rounding and the slack below must not wrap.
    if (capacity > std::numeric_limits<std::size_t>::max() - 2 * kHugePage) return nullptr;
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    bool huge = capacity >= kHugePage;
    std::size_t length = roundUp(capacity, huge ? kHugePage : page);
    std::size_t slack = huge ? kHugePage : 0;
    void* raw =
        mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    char* start = static_cast<char*>(raw);
    if (huge) {
        auto address = reinterpret_cast<std::uintptr_t>(start);
        char* aligned = start + (roundUp(address, kHugePage) - address);
        if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
        if (std::size_t tail = static_cast<std::size_t>(start + slack - aligned); tail > 0)
            munmap(aligned + length, tail);
        start = aligned;
        madvise(start, length, MADV_HUGEPAGE); // only advice: without huge pages it still works
    }
    return start;
}

void deallocate(char* data, std::size_t capacity) {
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    munmap(data, roundUp(capacity, capacity >= kHugePage ? kHugePage : page));
}
#endif

Handle openRegular(const std::string& path, std::uint64_t& size) {
    // Opening a named pipe waits for a writer unless it is opened without blocking; a regular
    // file reads the same either way.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    if (fd < 0) return kNoFile;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return kNoFile;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

std::optional<std::size_t> readSome(Handle file, char* into, std::size_t size) {
    ssize_t got;
    do
        got = ::read(static_cast<int>(file), into, size);
    while (got < 0 && errno == EINTR);
    if (got < 0) return std::nullopt;
    return static_cast<std::size_t>(got);
}

void close(Handle file) {
    ::close(static_cast<int>(file));
}

} // namespace file_platform

} // namespace verbdata
