// SPDX-License-Identifier: GPL-3.0-or-later
// A straightforward version of the trim run: one full scan of the data for every wanted line,
// reading each line through a bounds check. Tests compare both ways of reading the data with
// it; the benchmark times it as the baseline.
#pragma once

#include "filter.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <span>
#include <string_view>

namespace trim::reference {

inline TrimResult trimRecordsByScans(std::span<const std::string_view> wanted,
                                     std::span<const std::string_view> data,
                                     const std::function<void(int)>& progress) {
    struct OutOfBounds {
        std::size_t line;
    };
    auto at = [&data](std::size_t i) {
        if (i >= data.size()) throw OutOfBounds{i};
        return data[i];
    };
    TrimResult result;
    try {
        for (std::size_t k = 1; k <= wanted.size(); ++k) {
            progress(progressValue(k, wanted.size()));
            result.picked.push_back(0);
            // A wanted line written with "sich " asks for the reflexive record of its verb.
            std::string_view want = verbdata::trimmed(wanted[k - 1]);
            const bool wantReflexive = want.starts_with("sich ");
            if (wantReflexive) want = verbdata::trimmed(want.substr(5));
            std::string_view previous;
            bool previousReflexive = false;
            std::size_t offset = 0;
            do {
                std::string_view first = at(offset);
                if (verbdata::recordKindFromCode(first)) {
                    std::string_view infinitive = verbdata::lineValue(first);
                    const bool reflexive = infinitive.starts_with("sich ");
                    if (reflexive) infinitive.remove_prefix(5);
                    const bool picked =
                        wantReflexive
                            ? reflexive && want == verbdata::trimmed(infinitive) &&
                                  !(previousReflexive && want == verbdata::trimmed(previous))
                            : want == verbdata::trimmed(infinitive) &&
                                  want != verbdata::trimmed(previous);
                    if (picked) {
                        ++result.picked.back();
                        for (std::size_t i = offset; i < offset + verbdata::kRecordLines; ++i)
                            result.text.append(at(i)).append("\r\n");
                    }
                    previous = infinitive;
                    previousReflexive = reflexive;
                }
                offset += verbdata::kRecordLines;
            } while (offset != data.size());
        }
    } catch (const OutOfBounds& e) {
        result.failedLine = e.line;
    }
    return result;
}

} // namespace trim::reference
