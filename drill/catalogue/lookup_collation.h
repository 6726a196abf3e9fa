// SPDX-License-Identifier: GPL-3.0-or-later
// The locale-aware order of texts that the verb lookup compares with.
#pragma once

#include <QCollator>
#include <QLocale>

#include <string_view>

namespace drill {

// The learner's locale: the system's, or German when the system has only the C/POSIX locale
// (whose collation orders by character code).
QLocale lookupLocale(const QLocale& system = QLocale::system());

// Case-sensitive, locale-aware order of two Windows-1252 texts: negative, zero or positive.
// Holds one collator for all comparisons.
class LocaleOrder {
public:
    explicit LocaleOrder(const QLocale& locale = lookupLocale());

    int operator()(std::string_view first, std::string_view second) const;
    QLocale locale() const { return collator.locale(); }

private:
    QCollator collator;
};

} // namespace drill
