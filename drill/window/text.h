// Conversion between the program's Windows-1252 text and the widgets' QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace drill {

QString fromAnsi(std::string_view text);
// Characters that Windows-1252 cannot hold become "?".
std::string toAnsi(const QString& text);

} // namespace drill
