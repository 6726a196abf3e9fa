// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

namespace verbdata {

std::string cannotOpenFile(std::string_view name) {
    return "Cannot open file " + std::string(name);
}

std::string cannotCreateFile(std::string_view name) {
    return "Cannot create file " + std::string(name);
}

std::string listIndexOutOfBounds(long long index) {
    return "List index out of bounds (" + std::to_string(index) + ")";
}

std::string withFullStop(std::string message) {
    if (message.empty() || static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

} // namespace verbdata
