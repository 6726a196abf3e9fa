// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bytes.h"
#include "file_handle_win.h"
#include "file_memory.h"
#include "wide_path_win.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <windows.h>

namespace verbdata {

namespace file_memory {

// Memory of the system's own: committed pages read as zeros and cost nothing until first touched,
// so nothing is filled before the file's bytes go in. Null when the memory cannot be had.
char* allocate(std::size_t capacity) {
    return static_cast<char*>(
        VirtualAlloc(nullptr, capacity, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void deallocate(char* data, std::size_t) {
    VirtualFree(data, 0, MEM_RELEASE);
}

} // namespace file_memory

namespace {

// The most that one ReadFile call is asked for (its count is a DWORD).
constexpr DWORD kLargestRead = DWORD{1} << 26;

// Opens a regular file for reading, sharing it with writers, or gives an invalid handle: a
// folder, a device (NUL, CON, COM1) and a pipe are refused.
HANDLE openRegularFile(const std::string& path) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) return INVALID_HANDLE_VALUE;
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    HANDLE handle = CreateFileW(
        wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

} // namespace

bool FileBytes::read(const std::string& path) {
    release();
    FileHandle file(openRegularFile(path));
    LARGE_INTEGER size{};
    if (file.get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.get(), &size) ||
        static_cast<std::uint64_t>(size.QuadPart) > kMaxFileBytes ||
        !reserve(static_cast<std::size_t>(size.QuadPart)))
        return false;
    // Read to the end: a file that grows meanwhile is read on into memory that doubles as it
    // fills, up to the largest file taken.
    while (true) {
        if (size_ == capacity_) {
            char probe[4096];
            DWORD got = 0;
            if (!ReadFile(file.get(), probe, sizeof probe, &got, nullptr)) break;
            if (got == 0) return true;
            const std::size_t grown = std::max<std::size_t>(2 * capacity_, 1 << 16);
            if (size_ + got > kMaxFileBytes ||
                !reserve(std::min<std::size_t>(grown, kMaxFileBytes)))
                break;
            std::memcpy(data_ + size_, probe, got);
            size_ += got;
            continue;
        }
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(capacity_ - size_, kLargestRead));
        DWORD got = 0;
        if (!ReadFile(file.get(), data_ + size_, want, &got, nullptr)) break;
        if (got == 0) return true; // the file shrank meanwhile: what it holds now
        size_ += got;
    }
    release();
    return false;
}

} // namespace verbdata
