// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi.h"

#include "verbdata/windows1252.h"

namespace drill {

// Every byte stands for one UTF-16 unit: a text is decoded byte by byte from a table.
QString fromAnsi(std::string_view text) {
    const auto& units = verbdata::windows1252Units();
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.data());
    for (char c : text)
        *out++ = units[static_cast<unsigned char>(c)];
    return decoded;
}

std::string toAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the Basic Multilingual Plane is two units, and one character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += verbdata::kNoByte;
            ++i;
            continue;
        }
        bytes += verbdata::windows1252Byte(c.unicode()).value_or(verbdata::kNoByte);
    }
    return bytes;
}

} // namespace drill
