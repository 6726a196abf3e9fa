// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines.h"

#include <algorithm>
#include <cstring>

namespace verbdata {

namespace {

constexpr std::size_t kRecord = static_cast<std::size_t>(kRecordLines);

struct LineEnd {
    std::size_t end;  // where the line's text ends, at its break
    std::size_t next; // where the next line starts, after the break
};

// The end of the line that starts at `start` (before the end of the text). Lines end at LF,
// CR LF or a lone CR; memchr finds the line feed, and a lone CR is looked for only before it.
LineEnd lineEndFrom(std::string_view text, std::size_t start) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* line = begin + start;
    auto* lf =
        static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    const char* stop = lf ? lf : end;
    auto* cr =
        static_cast<const char*>(std::memchr(line, '\r', static_cast<std::size_t>(stop - line)));
    auto at = [begin](const char* p) { return static_cast<std::size_t>(p - begin); };
    if (cr && cr + 1 != lf) return {at(cr), at(cr + 1)}; // a lone CR
    if (!lf) return {text.size(), text.size()};
    return {at(cr ? cr : lf), at(lf + 1)};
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

void LineFile::index() {
    std::string_view text = bytes_.view();
    lineCount_ = 0;
    recordStarts_.clear();
    cachedStarts_.clear();
    for (std::size_t start = 0, toNextRecord = 0; start < text.size(); ++lineCount_) {
        if (toNextRecord-- == 0) {
            recordStarts_.push_back(start);
            toNextRecord = kRecord - 1;
        }
        start = lineEndFrom(text, start).next;
    }
    recordStarts_.push_back(text.size());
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
