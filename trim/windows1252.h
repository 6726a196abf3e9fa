// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the data file's encoding, to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trim {

// The text in Windows-1252; a character that it has no byte for becomes "?". Nothing when the
// text is not valid UTF-8.
std::optional<std::string> windows1252FromUtf8(std::string_view utf8);

// The text in UTF-8; the five bytes that Windows-1252 leaves undefined become U+FFFD.
std::string utf8FromWindows1252(std::string_view text);

} // namespace trim
