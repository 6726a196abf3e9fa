// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup_collation.h"

#include "verbdata/windows1252.h"

#include <QVarLengthArray>

#include <array>

namespace drill {

namespace {

using Units = QVarLengthArray<char16_t, 64>;

void decode(std::string_view text, Units& out) {
    const auto& units = verbdata::windows1252Units();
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
