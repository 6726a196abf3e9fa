// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace drill {

namespace {

// Windows-1252's characters at 0x80 to 0x9F; every other byte is the Latin-1 character of its
// value. For a Qt without a Windows-1252 codec (Qt for Windows without ICU has none).
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t tableUnit(int byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
}

} // namespace

// Every byte stands for one character of the Basic Multilingual Plane, so a text is decoded byte
// by byte from a table; the decoder, which costs more to open than a short text costs to decode,
// fills the table once.
const std::array<char16_t, 256>& ansiUnits() {
    static const std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> table{};
        QStringDecoder decode("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            if (!decode.isValid()) {
                table[static_cast<std::size_t>(byte)] = tableUnit(byte);
                continue;
            }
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
    if (encode.isValid()) return QByteArray(encode(text)).toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        char byte = '?';
        for (int value = 0; value < 256; ++value)
            if (tableUnit(value) == c.unicode()) byte = static_cast<char>(value);
        bytes += byte;
    }
    return bytes;
}

} // namespace drill
