// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the encoding of the programs' text, to and from Unicode.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace verbdata {

// The character of each byte. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value, as Windows itself decodes them:
// every byte then has a character of its own and back, so text read from a file comes back from
// a text box as the same bytes (an answer revealed in a box still equals its answer).
// All of them lie in the Basic Multilingual Plane: one UTF-16 unit each.
const std::array<char16_t, 256>& windows1252Units();

// The byte of the character `c`; nothing when Windows-1252 has none.
std::optional<char> windows1252Byte(char32_t c);

// The byte that stands in for a character that Windows-1252 has no byte for, as Windows' own
// conversion uses it.
inline constexpr char kNoByte = '?';

// The text in Windows-1252; a character that it has no byte for becomes kNoByte. Nothing when
// the text is not valid UTF-8.
std::optional<std::string> windows1252FromUtf8(std::string_view utf8);

// The text in UTF-8.
std::string utf8FromWindows1252(std::string_view text);

} // namespace verbdata
