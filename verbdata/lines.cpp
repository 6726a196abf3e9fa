// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines.h"

#include "line_breaks.h"

#include <cstring>
#include <utility>

#include <algorithm>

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

// Where the line after the break at `at` starts: an LF right after a CR is part of the break.
std::size_t afterBreakAt(std::string_view text, std::size_t at) {
    const bool crLf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    return at + (crLf ? 2 : 1);
}

// The end of the line that starts at `start` (before the end of the text).
LineEnd lineEndFrom(std::string_view text, std::size_t start) {
    const char* const end = text.data() + text.size();
    const auto at = static_cast<std::size_t>(findBreak(text.data() + start, end) - text.data());
    if (at == text.size()) return {at, at};
    return {at, afterBreakAt(text, at)};
}

// Steps over up to `count` line breaks from `start`, where a line starts, and returns where the
// text after the last of them starts; `count` keeps how many breaks were still wanted when the
// text ended.
std::size_t afterBreaks(std::string_view text, std::size_t start, std::size_t& count) {
    if (count == 0) return start;
    const char* const end = text.data() + text.size();
    std::size_t passed = 0;
    const char* last = skipBreaks(text.data() + start, end, count, passed);
    if (count > 0) return text.size();
    return afterBreakAt(text, static_cast<std::size_t>(last - text.data()));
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
