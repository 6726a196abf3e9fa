// SPDX-License-Identifier: GPL-3.0-or-later
// The trim filter on any wanted list and any data, compared with one scan of the data per
// wanted line: the same lines picked (the same line objects, in the same order), the same
// progress values and the same line read past the end of the data.
//
// Input, first byte even: a byte n, n bytes of wanted list, then the data file, both split into
// lines as the tool loads them. First byte odd: bytes that build a data file of whole records
// (kind codes, infinitives with and without "sich", blanks, short lines, a partial last record)
// and a wanted list drawn from the same words, so that matches and duplicates are common.
#include "filter.h"
#include "reference_trim.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"

#include "check.h"
#include "input.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kWords[] = {"waschen",    "lesen",        "Lesen", "sich",       "", " ",
                                       "w\xe4schen", "sich waschen", "a",     "sich  lesen"};
constexpr std::string_view kKinds[] = {"refl", "sepa", "nons", "duo ",   "duo",
                                       "r   ", "Refl", "xxxx", "nons\t", ""};
constexpr std::string_view kPads[] = {"", " ", "\t", "  \x01"};

std::string word(Input& in) {
    std::uint8_t b = in.next();
    std::string_view pad = kPads[(b >> 4) % std::size(kPads)];
    return std::string(pad) + std::string(kWords[b % std::size(kWords)]) +
           std::string(kPads[(b >> 6) % std::size(kPads)]);
}

// A data file of whole records, maybe with a partial record after them.
std::string builtData(Input& in, std::string& wanted) {
    for (int n = in.next() % 6; n > 0; --n)
        wanted += word(in) + "\n";
    std::string data;
    int records = in.next() % 10;
    for (int r = 0; r < records; ++r) {
        std::uint8_t b = in.next();
        std::string_view kind = kKinds[b % std::size(kKinds)];
        std::string first = (b & 0x80)
                                ? std::string(kind) // a line no longer than its label
                                : verbdata::makeLine(kind, (b & 0x40 ? "sich " : "") + word(in));
        data += first + "\r\n";
        for (int i = 1; i < verbdata::kRecordLines; ++i)
            data += "line " + std::to_string(r) + "." + std::to_string(i) + "\r\n";
    }
    for (int tail = in.next() % verbdata::kRecordLines; tail > 0; --tail)
        data += verbdata::makeLine("nons", "lesen") + "\n";
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    std::string wantedText, dataText;
    if (in.next() % 2 == 0) {
        for (int n = in.next(); n > 0 && in.size > 0; --n)
            wantedText += static_cast<char>(in.next());
        dataText = in.rest();
    } else {
        dataText = builtData(in, wantedText);
    }
    verbdata::LineFile dataFile;
    dataFile.assign(dataText);
    std::vector<std::string_view> wanted = verbdata::splitLines(wantedText);
    std::vector<std::string_view> lines = verbdata::splitLines(dataFile.text());

    std::vector<int> progress, referenceProgress;
    trim::TrimResult result =
        trim::trimRecords(wanted, dataFile, [&](int value) { progress.push_back(value); });
    trim::TrimResult reference = trim::reference::trimRecordsByScans(
        wanted, lines, [&](int value) { referenceProgress.push_back(value); });

    FUZZ_CHECK(progress == referenceProgress);
    FUZZ_CHECK(result.failedLine == reference.failedLine);
    FUZZ_CHECK(result.lines.size() == reference.lines.size());
    for (std::size_t i = 0; i < result.lines.size(); ++i)
        FUZZ_CHECK(result.lines[i].data() == reference.lines[i].data() &&
                   result.lines[i].size() == reference.lines[i].size());
    if (!result.failedLine) FUZZ_CHECK(result.lines.size() % verbdata::kRecordLines == 0);
    return 0;
}
