// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_handle_win.h"
#include "save_file.h"
#include "wide_path_win.h"

#include <random>

#include <windows.h>

namespace verbdata {

namespace {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::error_code writeInPlace(const std::wstring& path, std::string_view bytes) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE || !writeAll(file.get(), bytes) || !file.close())
        return lastError();
    return {};
}

// A new file beside TARGET, under a name of its own: "TARGET.1a2b3c4d.part".
HANDLE createBeside(const std::wstring& target, std::wstring& fresh) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[16];
        swprintf(suffix, 16, L".%08x.part", static_cast<unsigned>(random()));
        fresh = target + suffix;
        HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Puts FRESH, closed, in TARGET's place in one step, and takes TARGET's attributes to it, its
// read-only flag among them (as a save on Linux keeps a file's permissions). A read-only file is
// not replaced by the move itself: its flag is lifted for the move and put back when it fails.
bool replaceWith(const std::wstring& fresh, const std::wstring& target, DWORD attributes) {
    const bool readOnly =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly && !SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY))
        return false;
    if (MoveFileExW(fresh.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(target.c_str(), attributes);
        return true;
    }
    const DWORD code = GetLastError();
    if (readOnly) SetFileAttributesW(target.c_str(), attributes);
    SetLastError(code);
    return false;
}

} // namespace

// Windows programs make no symbolic links here (a shortcut is a file of its own), so PATH is
// the file to replace and INSTALLED is not needed.
std::error_code saveFile(const std::string& path, std::string_view bytes, const std::string&) {
    const std::wstring target = widePath(path);
    if (target.empty()) return std::make_error_code(std::errc::invalid_argument);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    std::wstring fresh;
    FileHandle file(createBeside(target, fresh));
    if (file.get() == INVALID_HANDLE_VALUE) {
        std::error_code reason = lastError();
        const DWORD code = GetLastError();
        const bool cannotMake = code == ERROR_ACCESS_DENIED || code == ERROR_FILENAME_EXCED_RANGE ||
                                code == ERROR_INVALID_NAME || code == ERROR_WRITE_PROTECT;
        return exists && cannotMake ? writeInPlace(target, bytes) : reason;
    }
    const bool written = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    std::error_code reason = written ? std::error_code() : lastError();
    // Closed before anything else is done with it: an open file cannot be deleted or moved.
    if (!file.close() && !reason) reason = lastError();
    if (!reason && replaceWith(fresh, target, attributes)) return {};
    if (!reason) reason = lastError();
    DeleteFileW(fresh.c_str());
    return reason;
}

} // namespace verbdata
