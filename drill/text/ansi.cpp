// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace drill {

// Every byte stands for one character of the Basic Multilingual Plane, so a text is decoded byte
// by byte from a table; the decoder, which costs more to open than a short text costs to decode,
// fills the table once.
const std::array<char16_t, 256>& ansiUnits() {
    static const std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> table{};
        QStringDecoder decode("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = decode(QByteArrayView(&c, 1));
            table[static_cast<std::size_t>(byte)] =
                decoded.size() == 1 ? decoded.front().unicode() : char16_t(0xFFFD);
        }
        return table;
    }();
    return units;
}

QString fromAnsi(std::string_view text) {
    const auto& units = ansiUnits();
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.data());
    for (char c : text)
        *out++ = units[static_cast<unsigned char>(c)];
    return decoded;
}

std::string toAnsi(const QString& text) {
    QStringEncoder encode("windows-1252");
    QByteArray bytes = encode(text);
    return bytes.toStdString();
}

} // namespace drill
