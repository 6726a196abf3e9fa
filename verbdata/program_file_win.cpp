// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_file.h"

#include <string>

#include <windows.h>

namespace verbdata {

std::filesystem::path programFile() {
    std::wstring name(32768, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0 || length >= name.size()) return {};
    name.resize(length);
    return name;
}

} // namespace verbdata
