// SPDX-License-Identifier: GPL-3.0-or-later
// The trim filter on any wanted list and any data, the data read whole and read as a stream,
// compared with one scan of the data per wanted line: the same output, the same records picked
// per wanted line, the same progress values and the same line read past the end of the data.
//
// Input, first byte: its lowest bit chooses the form, bits 1 and 2 the line ends of a built data
// file, the bits above the size of the stream's buffer. Raw form (lowest bit 0): a byte n, n bytes
// of wanted list, then the data file. Built form: bytes that build a data file of whole records
// (kind codes, infinitives with and without "sich", blanks, short lines, a partial last record)
// and a wanted list drawn from the same words, so that matches and duplicates are common.
#include "filter.h"
#include "reference_trim.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"
#include "whole_file.h"

#include "check.h"
#include "input.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kWords[] = {"waschen",    "lesen",        "Lesen", "sich",       "", " ",
                                       "w\xe4schen", "sich waschen", "a",     "sich  lesen"};
constexpr std::string_view kKinds[] = {"refl", "sepa", "nons", "duo ",   "duo",
                                       "r   ", "Refl", "xxxx", "nons\t", ""};
constexpr std::string_view kPads[] = {"", " ", "\t", "  \x01"};
constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r", "\r\n"};

std::string word(Input& in) {
    std::uint8_t b = in.next();
    std::string_view pad = kPads[(b >> 4) % std::size(kPads)];
    return std::string(pad) + std::string(kWords[b % std::size(kWords)]) +
           std::string(kPads[(b >> 6) % std::size(kPads)]);
}

// A data file of whole records, maybe with a partial record after them.
std::string builtData(Input& in, std::string& wanted, std::string_view end) {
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
        data += first;
        data += end;
        for (int i = 1; i < verbdata::kRecordLines; ++i)
            (data += "line " + std::to_string(r) + "." + std::to_string(i)) += end;
    }
    for (int tail = in.next() % verbdata::kRecordLines; tail > 0; --tail)
        data += verbdata::makeLine("nons", "lesen") + "\n";
    return data;
}

// The bytes in pieces of the size asked for and, every other time, of less.
trim::ReadSome readFrom(std::string_view bytes) {
    return [bytes, shorter = false](char* into,
                                    std::size_t size) mutable -> std::optional<std::size_t> {
        shorter = !shorter;
        const std::size_t n = std::min({shorter ? size / 2 + 1 : size, size, bytes.size()});
        std::copy_n(bytes.data(), n, into);
        bytes.remove_prefix(n);
        return n;
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::uint8_t form = in.next();
    const std::size_t bufferSize = form >> 3 == 31 ? std::size_t{1} << 20 : 1 + 3 * (form >> 3);
    std::string wantedText, dataText;
    if (form % 2 == 0) {
        for (int n = in.next(); n > 0 && in.size > 0; --n)
            wantedText += static_cast<char>(in.next());
        dataText = in.rest();
    } else {
        dataText = builtData(in, wantedText, kLineEnds[(form >> 1) % 4]);
    }
    verbdata::LineFile dataFile;
    dataFile.assign(dataText);
    std::vector<std::string_view> wanted = verbdata::splitLines(wantedText);
    std::vector<std::string_view> lines = verbdata::splitLines(dataFile.text());

    std::vector<int> progress, streamProgress, referenceProgress;
    trim::TrimResult whole =
        trim::trimRecords(wanted, dataFile, [&](int value) { progress.push_back(value); });
    std::optional<trim::TrimResult> stream =
        trim::trimStream(wanted, readFrom(dataText), bufferSize,
                         [&](int value) { streamProgress.push_back(value); });
    trim::TrimResult reference = trim::reference::trimRecordsByScans(
        wanted, lines, [&](int value) { referenceProgress.push_back(value); });

    FUZZ_CHECK(progress == referenceProgress);
    FUZZ_CHECK(whole.failedLine == reference.failedLine);
    FUZZ_CHECK(whole.text == reference.text);
    FUZZ_CHECK(whole.picked == reference.picked);
    FUZZ_CHECK(stream);
    FUZZ_CHECK(streamProgress == progress);
    FUZZ_CHECK(stream->failedLine == whole.failedLine);
    FUZZ_CHECK(stream->text == whole.text);
    FUZZ_CHECK(stream->picked == whole.picked);
    return 0;
}
