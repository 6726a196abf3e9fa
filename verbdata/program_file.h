// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's own file, for the files installed beside it.
#pragma once

#include <filesystem>

namespace verbdata {

// The absolute path of the running program's executable; empty where it cannot be told.
std::filesystem::path programFile();

} // namespace verbdata
