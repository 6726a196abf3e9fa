// SPDX-License-Identifier: GPL-3.0-or-later
#include "synthetic.h"

#include "verbdata/format.h"

#include <array>

namespace bench {

std::string syntheticInfinitive(std::size_t k) {
    std::string stem(5, 'a');
    for (std::size_t i = stem.size(); i-- > 0; k /= 26)
        stem[i] = static_cast<char>('a' + k % 26);
    return stem + "en";
}

std::string syntheticWantedList(std::size_t count) {
    std::string list;
    for (std::size_t k = 0; k < count; ++k)
        list += (k % 7 == 0 ? " " : "") + syntheticInfinitive(k * 10) + "\r\n";
    return list;
}

std::string syntheticCatalogue(std::size_t verbs) {
    using verbdata::RecordKind;
    constexpr std::array kinds = {RecordKind::Refl, RecordKind::Sepa, RecordKind::Nons,
                                  RecordKind::Duo};
    std::string out;
    out.reserve(verbs * 15500);
    auto line = [&out](std::string_view label, std::string_view value) {
        out += verbdata::makeLine(label, value);
        out += "\r\n";
    };
    for (std::size_t k = 0; k < verbs; ++k) {
        RecordKind kind = kinds[k % kinds.size()];
        std::string code(verbdata::recordKindCode(kind));
        std::string infinitive = syntheticInfinitive(k);
        std::string shown = kind == RecordKind::Refl ? "sich " + infinitive : infinitive;
        line(code + " infinitive", shown);
        int written = 1;
        for (int tense = 0; tense < verbdata::kTenseCount; ++tense) {
            const verbdata::TenseBlock& block = verbdata::tenseBlockOf(kind, tense);
            line(tense == 0 ? "w header 1" : "  header 1", shown);
            line(tense == 0 ? "1 header 2" : "  header 2", "to do something synthetic");
            for (int box : block.boxes)
                line(code + " form E" + std::to_string(box), infinitive + std::to_string(box));
            written += block.lineCount();
        }
        for (; written < verbdata::kRecordLines; ++written)
            line(code + " filler", "");
    }
    return out;
}

} // namespace bench
