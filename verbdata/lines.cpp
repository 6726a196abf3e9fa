// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verbdata {

namespace {

constexpr std::size_t kRecord = static_cast<std::size_t>(kRecordLines);

struct LineEnd {
    std::size_t end;  // where the line's text ends, at its break
    std::size_t next; // where the next line starts, after the break
};

// Whether a line break ends at `i`: a line feed, or a carriage return that no line feed follows.
bool breakEndsAt(std::string_view text, std::size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

constexpr std::size_t kBlock = 64;

// One bit for each of the kBlock bytes at `bytes` that is `c`, the first byte's in the lowest bit.
std::uint64_t bitsOf(const char* bytes, char c) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    for (std::size_t i = 0; i < kBlock / 16; ++i) {
        const __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(part, wanted)));
        bits |= std::uint64_t{found} << (16 * i);
    }
#else
    for (std::size_t i = 0; i < kBlock; ++i)
        bits |= std::uint64_t{bytes[i] == c} << i;
#endif
    return bits;
}

// The end of the line that starts at `start` (before the end of the text): at the first CR or
// LF after it, whichever comes first, so that the search ends with the line whatever the breaks
// are. The lines of a catalogue are short: one block of bytes is searched at a time.
LineEnd lineEndFrom(std::string_view text, std::size_t start) {
    const char* const data = text.data();
    std::size_t at = start;
    for (; text.size() - at >= kBlock; at += kBlock) {
        const std::uint64_t breaks = bitsOf(data + at, '\n') | bitsOf(data + at, '\r');
        if (breaks != 0) {
            at += static_cast<std::size_t>(std::countr_zero(breaks));
            break;
        }
    }
    while (at < text.size() && data[at] != '\n' && data[at] != '\r')
        ++at;
    if (at == text.size()) return {at, at};
    bool crLf = data[at] == '\r' && at + 1 < text.size() && data[at + 1] == '\n';
    return {at, at + (crLf ? 2 : 1)};
}

// Steps over up to `count` line breaks from `start` and returns where the text after the last of
// them starts; `count` keeps how many breaks were still wanted when the text ended. The lines of a
// catalogue are short, so the breaks are looked for a block of bytes at a time, not line by line.
std::size_t afterBreaks(std::string_view text, std::size_t start, std::size_t& count) {
    const char* const data = text.data();
    std::size_t at = start;
    for (; count > 0 && text.size() - at >= kBlock; at += kBlock) {
        const std::uint64_t lf = bitsOf(data + at, '\n');
        const std::uint64_t cr = bitsOf(data + at, '\r');
        if ((lf | cr) == 0) continue;
        // A CR right before an LF belongs to the LF's break; the byte after the block tells for the
        // block's last byte.
        std::uint64_t lfNext = lf >> 1;
        if (at + kBlock < text.size() && data[at + kBlock] == '\n')
            lfNext |= std::uint64_t{1} << 63;
        std::uint64_t ends = lf | (cr & ~lfNext);
        const auto found = static_cast<std::size_t>(std::popcount(ends));
        if (found < count) {
            count -= found;
            continue;
        }
        for (; count > 1; --count)
            ends &= ends - 1; // the lowest break off
        count = 0;
        return at + static_cast<std::size_t>(std::countr_zero(ends)) + 1;
    }
    for (; count > 0 && at < text.size(); ++at)
        if (breakEndsAt(text, at) && --count == 0) return at + 1;
    return at;
}

bool isTrimmable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        LineEnd line = lineEndFrom(text, start);
        lines.push_back(text.substr(start, line.end - start));
        start = line.next;
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    auto first = std::find_if_not(text.begin(), text.end(), isTrimmable);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isTrimmable).base();
    if (first >= last) return {};
    return text.substr(static_cast<std::size_t>(first - text.begin()),
                       static_cast<std::size_t>(last - first));
}

bool readFile(const std::string& path, std::string& bytes) {
    FileBytes file;
    if (!file.read(path)) return false;
    bytes.assign(file.view());
    return true;
}

bool LineFile::load(const std::string& path) {
    bool read = bytes_.read(path);
    index();
    return read;
}

void LineFile::assign(std::string_view bytes) {
    bytes_ = FileBytes(bytes);
    index();
}

void LineFile::adopt(FileBytes bytes) {
    bytes_ = std::move(bytes);
    index();
}

void LineFile::index() {
    std::string_view text = bytes_.view();
    std::size_t breaks = 0;
    recordStarts_.clear();
    cachedStarts_.clear();
    for (std::size_t start = 0; start < text.size();) {
        recordStarts_.push_back(start);
        std::size_t wanted = kRecord;
        start = afterBreaks(text, start, wanted);
        breaks += kRecord - wanted;
    }
    recordStarts_.push_back(text.size());
    // Every line ends at a break, but the last one may end at the end of the text.
    lineCount_ = breaks + (!text.empty() && !breakEndsAt(text, text.size() - 1) ? 1 : 0);
}

const std::vector<std::size_t>& LineFile::lineStartsOfRecord(std::size_t record) const {
    if (cachedStarts_.empty() || cachedRecord_ != record) {
        cachedStarts_.clear();
        std::string_view text = bytes_.view();
        for (std::size_t start = recordStarts_[record]; start < recordStarts_[record + 1];
             start = lineEndFrom(text, start).next)
            cachedStarts_.push_back(start);
        cachedRecord_ = record;
    }
    return cachedStarts_;
}

std::string_view LineFile::operator[](std::size_t i) const {
    std::size_t record = i / kRecord;
    std::size_t line = i % kRecord;
    // A record's first line needs no stepping: the verb list and the trim tool read only those
    // of most records.
    std::size_t start = line == 0 ? recordStarts_[record] : lineStartsOfRecord(record)[line];
    std::string_view text = bytes_.view();
    return text.substr(start, lineEndFrom(text, start).end - start);
}

} // namespace verbdata
