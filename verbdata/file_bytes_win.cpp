// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_platform.h"
#include "wide_path_win.h"

#include <algorithm>

#include <windows.h>

namespace verbdata {

namespace file_platform {

// Memory of the system's own: committed pages read as zeros and cost nothing until first touched,
// so nothing is filled before the file's bytes go in. Null when the memory cannot be had.
char* allocate(std::size_t capacity) {
    return static_cast<char*>(
        VirtualAlloc(nullptr, capacity, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void deallocate(char* data, std::size_t) {
    VirtualFree(data, 0, MEM_RELEASE);
}

namespace {

// The most that one ReadFile call is asked for (its count is a DWORD).
constexpr DWORD kLargestRead = DWORD{1} << 26;

HANDLE handleOf(Handle file) {
    return reinterpret_cast<HANDLE>(file);
}

} // namespace

Handle openRegular(const std::string& path, std::uint64_t& size) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) return kNoFile;
    // Shared with writers. Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    HANDLE handle = CreateFileW(
        wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return kNoFile;
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER length{};
    // A device (NUL, CON, COM1) and a pipe are not disk files.
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !GetFileSizeEx(handle, &length) || length.QuadPart < 0) {
        CloseHandle(handle);
        return kNoFile;
    }
    size = static_cast<std::uint64_t>(length.QuadPart);
    return reinterpret_cast<Handle>(handle);
}

std::optional<std::size_t> readSome(Handle file, char* into, std::size_t size) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, kLargestRead));
    if (!ReadFile(handleOf(file), into, want, &got, nullptr)) return std::nullopt;
    return got;
}

void close(Handle file) {
    CloseHandle(handleOf(file));
}

} // namespace file_platform

} // namespace verbdata
