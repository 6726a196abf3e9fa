// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the program's Windows-1252 text and Qt's QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace drill {

QString fromAnsi(std::string_view text);
// Each character that Windows-1252 cannot hold becomes verbdata::kNoByte.
std::string toAnsi(const QString& text);

} // namespace drill
