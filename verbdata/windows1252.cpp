// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows1252.h"

#include <algorithm>
#include <array>

namespace verbdata {

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the bytes stand for U+0000 to U+00FF.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::optional<std::string> windows1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        char32_t c = lead;
        char32_t least = 0;
        if (lead >= 0xC0 && lead < 0xE0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else if (lead >= 0x80) {
            return std::nullopt; // a continuation byte, or no UTF-8 lead byte at all
        }
        if (utf8.size() - i < length) return std::nullopt;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(utf8[i + j]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points beyond Unicode are not UTF-8.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += windows1252Byte(c).value_or(kNoByte);
        i += length;
    }
    return out;
}

const std::array<char16_t, 256>& windows1252Units() {
    static constexpr std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80]
                                                      : static_cast<char16_t>(byte);
        return table;
    }();
    return units;
}

std::optional<char> windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const auto* found = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (found == kHighControls.end()) return std::nullopt;
    return static_cast<char>(0x80 + (found - kHighControls.begin()));
}

std::string utf8FromWindows1252(std::string_view text) {
    const std::array<char16_t, 256>& units = windows1252Units();
    std::string out;
    out.reserve(text.size() * 2);
    for (char byte : text)
        appendUtf8(out, units[static_cast<unsigned char>(byte)]);
    return out;
}

} // namespace verbdata
