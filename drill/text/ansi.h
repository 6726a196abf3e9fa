// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the program's Windows-1252 text and Qt's QString.
#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace drill {

QString fromAnsi(std::string_view text);
// The UTF-16 unit of each Windows-1252 byte (U+FFFD for a byte the encoding leaves undefined).
const std::array<char16_t, 256>& ansiUnits();
// Each character that Windows-1252 cannot hold becomes the byte 0x1A (SUB).
std::string toAnsi(const QString& text);

} // namespace drill
