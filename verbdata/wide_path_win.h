// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as the Windows calls take them.
#pragma once

#include <algorithm>
#include <string>

#include <windows.h>

namespace verbdata {

// A path as the programs hold it, in the ANSI code page (as QFile::encodeName, the command line's
// arguments and the C library's file functions give and take it), as UTF-16. Empty when it is
// not text in that code page or too long for any Windows path.
inline std::wstring widePath(const std::string& path) {
    if (path.empty() || path.size() > 32767) return {};
    const int size = static_cast<int>(path.size());
    const int length =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length <= 0 || MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path.data(), size,
                                           wide.data(), length) != length)
        return {};
    return wide;
}

} // namespace verbdata
