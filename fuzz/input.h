// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a fuzz input byte by byte; past its end every byte reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t next() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    // All bytes not read yet.
    std::string rest() {
        std::string bytes(reinterpret_cast<const char*>(data), size);
        size = 0;
        return bytes;
    }
};
