// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the default error report that both programs show.
#pragma once

#include <string>
#include <string_view>

namespace verbdata {

std::string cannotOpenFile(std::string_view name);
std::string cannotCreateFile(std::string_view name);
std::string listIndexOutOfBounds(long long index);

// Adds a full stop unless the message already ends in a character at or before "." in
// character order.
std::string withFullStop(std::string message);

} // namespace verbdata
