// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup_collation.h"

#include "text/ansi.h"

#include <QVarLengthArray>

#include <array>

namespace drill {

namespace {

// The UTF-16 unit of each Windows-1252 byte, decoded once.
const std::array<char16_t, 256>& ansiUnits() {
    static const std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            char c = static_cast<char>(byte);
            QString decoded = fromAnsi(std::string_view(&c, 1));
            table[static_cast<std::size_t>(byte)] =
                decoded.size() == 1 ? decoded.front().unicode() : char16_t(0xFFFD);
        }
        return table;
    }();
    return units;
}

using Units = QVarLengthArray<char16_t, 64>;

void decode(std::string_view text, Units& out) {
    const auto& units = ansiUnits();
    out.resize(static_cast<qsizetype>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i)
        out[static_cast<qsizetype>(i)] = units[static_cast<unsigned char>(text[i])];
}

} // namespace

QLocale lookupLocale(const QLocale& system) {
    if (system.language() == QLocale::C) return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

LocaleOrder::LocaleOrder(const QLocale& locale) : collator(locale) {
    collator.setCaseSensitivity(Qt::CaseSensitive);
}

int LocaleOrder::operator()(std::string_view first, std::string_view second) const {
    Units a, b;
    decode(first, a);
    decode(second, b);
    return collator.compare(QStringView(a.constData(), a.size()),
                            QStringView(b.constData(), b.size()));
}

} // namespace drill
