// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_file.h"

namespace verbdata {

std::filesystem::path programFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

} // namespace verbdata
