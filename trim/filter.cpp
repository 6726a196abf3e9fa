// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter.h"
#include "rules.h"

#include "verbdata/file_reader.h"
#include "verbdata/format.h"
#include "verbdata/huge_pages.h"
#include "verbdata/line_breaks.h"
#include "verbdata/lines.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>

namespace trim {

using namespace rules;

int progressValue(std::size_t k, std::size_t n) {
    double percent = static_cast<double>(k) / static_cast<double>(n) * 100.0;
    return static_cast<int>(std::trunc(percent)) + 1;
}

namespace {

// Takes the data a piece at a time, in whatever pieces it comes, and keeps the records that a
// wanted line picks, with CR LF after each of their lines. A line break is a CR or an LF; an LF
// right after a CR belongs to the CR's break, also when the two come in different pieces.
class RecordStream {
public:
    RecordStream(std::span<const std::string_view> wanted, std::size_t expectedSize);
    void feed(const char* p, const char* end);
    void finish();
    TrimResult result(std::span<const std::string_view> wanted,
                      const std::function<void(int)>& progress);

private:
    struct Kept {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t lines = 1;
    };
    enum class Mode { FirstLine, Copy, Skip };

    const char* firstLine(const char* p, const char* end);
    const char* copy(const char* p, const char* end);
    const char* copyLines(const char* p, const char* end);
    const char* skip(const char* p, const char* end);
    void decide(std::string_view firstLine);
    void endRecord();

    Picks<std::size_t> picks_; // indexes into records_
    std::string kept_;         // the kept records' lines, each with CR LF
    std::vector<Kept> records_;
    std::string first_; // the start of a first line that goes on in the next piece
    std::string previousVerb_;
    bool previousReflexive_ = false;
    Mode mode_ = Mode::FirstLine;
    std::size_t left_ = 0;   // line breaks still to come in the current record
    std::size_t breaks_ = 0; // line breaks passed
    std::size_t lines_ = 0;  // lines in all, once finished
    bool swallowLF_ = false; // the last piece ended in a CR
    bool atLineStart_ = true;
};

RecordStream::RecordStream(std::span<const std::string_view> wanted, std::size_t expectedSize) {
    for (std::string_view line : wanted) {
        const Infinitive verb = wantedOf(line);
        (verb.reflexive ? picks_.reflexive : picks_.bare)[verb.verb];
    }
    // Room for the picked records, which are fewer than the data; memory that is not written to
    // costs nothing, and growing would copy what is kept. Filled in huge pages, it costs a page
    // fault per 2 MB kept rather than per 4 KB.
    if (wanted.empty()) return;
    kept_.reserve(expectedSize);
    verbdata::adviseHugePages(kept_.data(), kept_.capacity());
}

// Where the line after the break at `brk` starts: an LF right after a CR is part of the break.
const char* afterBreak(const char* brk, const char* end) {
    return *brk == '\r' && brk + 1 < end && brk[1] == '\n' ? brk + 2 : brk + 1;
}

void RecordStream::feed(const char* p, const char* end) {
    if (p == end) return;
    if (swallowLF_ && *p == '\n') ++p;
    while (p < end) {
        switch (mode_) {
        case Mode::FirstLine:
            p = firstLine(p, end);
            break;
        case Mode::Copy:
            p = copy(p, end);
            break;
        case Mode::Skip:
            p = skip(p, end);
            break;
        }
    }
    swallowLF_ = end[-1] == '\r';
    atLineStart_ = end[-1] == '\r' || end[-1] == '\n';
}

const char* RecordStream::firstLine(const char* p, const char* end) {
    const char* brk = verbdata::findBreak(p, end);
    if (brk == end) {
        first_.append(p, end);
        return end;
    }
    ++breaks_;
    if (first_.empty()) {
        decide({p, static_cast<std::size_t>(brk - p)});
    } else {
        first_.append(p, brk);
        decide(first_);
        first_.clear();
    }
    return afterBreak(brk, end);
}

void RecordStream::decide(std::string_view firstLine) {
    mode_ = Mode::Skip;
    left_ = kRecordLines - 1;
    if (!verbdata::recordKindFromCode(firstLine)) return;
    const Infinitive record = infinitiveOf(firstLine);
    const Pickable can = pickable(record, {previousVerb_, previousReflexive_});
    auto bare = can.bare ? picks_.bare.find(record.verb) : picks_.bare.end();
    auto reflexive = can.reflexive ? picks_.reflexive.find(record.verb) : picks_.reflexive.end();
    previousVerb_.assign(record.verb);
    previousReflexive_ = record.reflexive;
    const bool picked = bare != picks_.bare.end() || reflexive != picks_.reflexive.end();
    if (!picked) return;
    if (bare != picks_.bare.end()) bare->second.push_back(records_.size());
    if (reflexive != picks_.reflexive.end()) reflexive->second.push_back(records_.size());
    records_.push_back({kept_.size(), 0, 1});
    kept_.append(firstLine).append("\r\n");
    mode_ = Mode::Copy;
}

// The rest of the record, or what of it this piece holds: as it stands where its lines end in CR
// LF already, as most data files' do; otherwise a line at a time.
const char* RecordStream::copy(const char* p, const char* end) {
    std::size_t left = left_;
    std::size_t passed = 0;
    const char* last = verbdata::skipBreaks(p, end, left, passed);
    const char* stop = last == end ? end : afterBreak(last, end);
    if (!verbdata::crLfOnly(p, stop)) return copyLines(p, end);
    kept_.append(p, stop);
    if (stop[-1] == '\r') kept_ += '\n'; // its LF, if any, begins the next piece
    breaks_ += passed;
    records_.back().lines += passed;
    left_ = left;
    if (left_ == 0) endRecord();
    return stop;
}

const char* RecordStream::copyLines(const char* p, const char* end) {
    while (p < end) {
        const char* brk = verbdata::findBreak(p, end);
        kept_.append(p, brk);
        if (brk == end) return end;
        kept_.append("\r\n");
        ++breaks_;
        ++records_.back().lines;
        p = afterBreak(brk, end);
        if (--left_ == 0) {
            endRecord();
            break;
        }
    }
    return p;
}

const char* RecordStream::skip(const char* p, const char* end) {
    const char* brk = verbdata::skipBreaks(p, end, left_, breaks_);
    if (brk == end) return end;
    mode_ = Mode::FirstLine;
    return afterBreak(brk, end);
}

void RecordStream::endRecord() {
    records_.back().end = kept_.size();
    mode_ = Mode::FirstLine;
}

// At the end of the data: a last line without a break still counts.
void RecordStream::finish() {
    if (!atLineStart_) {
        if (mode_ == Mode::FirstLine) {
            decide(first_);
        } else if (mode_ == Mode::Copy) {
            kept_.append("\r\n");
            ++records_.back().lines;
        }
    }
    if (mode_ == Mode::Copy) endRecord();
    lines_ = breaks_ + (atLineStart_ ? 0 : 1);
}

TrimResult RecordStream::result(std::span<const std::string_view> wanted,
                                const std::function<void(int)>& progress) {
    TrimResult result;
    if (wanted.empty()) return result;
    const std::optional<std::size_t> overrun = overrunOf(lines_);
    std::vector<std::size_t> order; // the kept records in output order
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        progress(progressValue(k + 1, wanted.size()));
        const std::vector<std::size_t>& records = *picks_.of(wantedOf(wanted[k]));
        order.insert(order.end(), records.begin(), records.end());
        result.picked.push_back(records.size());
        if (overrun) {
            // Copying an incomplete last record fails at the first missing line.
            const bool cutShort = !records.empty() && records_[records.back()].lines < kRecordLines;
            result.failedLine = cutShort ? lines_ : *overrun;
            break;
        }
    }
    // Wanted in the order of the data, each record once: the kept records are the output.
    bool asKept = order.size() == records_.size();
    for (std::size_t i = 0; asKept && i < order.size(); ++i)
        asKept = order[i] == i;
    if (asKept) {
        result.text = std::move(kept_);
        return result;
    }
    std::size_t size = 0;
    for (std::size_t i : order)
        size += records_[i].end - records_[i].begin;
    result.text.reserve(size);
    for (std::size_t i : order)
        result.text.append(kept_, records_[i].begin, records_[i].end - records_[i].begin);
    return result;
}

} // namespace

std::optional<TrimResult> trimStream(std::span<const std::string_view> wanted, const ReadSome& read,
                                     std::size_t bufferSize,
                                     const std::function<void(int)>& progress,
                                     std::size_t expectedSize) {
    RecordStream stream(wanted, expectedSize);
    bufferSize = std::max<std::size_t>(bufferSize, 1);
    // Not filled before use: every byte of it is read into before it is looked at. (Written out
    // rather than make_unique_for_overwrite, which emscripten's C++ library lacks.)
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    while (true) {
        const std::optional<std::size_t> got = read(buffer.get(), bufferSize);
        if (!got) return std::nullopt;
        if (*got == 0) break;
        stream.feed(buffer.get(), buffer.get() + *got);
    }
    stream.finish();
    return stream.result(wanted, progress);
}

namespace {

// Memory that cannot be had ends the run as data that cannot be read, as it does for the drill's
// reader.
std::optional<TrimResult> trimGuarded(std::span<const std::string_view> wanted,
                                      const ReadSome& read, std::size_t bufferSize,
                                      const std::function<void(int)>& progress,
                                      std::size_t expectedSize) {
    try {
        return trimStream(wanted, read, bufferSize, progress, expectedSize);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TrimResult> trimFile(std::span<const std::string_view> wanted,
                                   const std::string& path,
                                   const std::function<void(int)>& progress,
                                   std::size_t bufferSize) {
    verbdata::FileReader file;
    if (!file.open(path)) return std::nullopt;
    const ReadSome read = [&file](char* into, std::size_t size) { return file.read(into, size); };
    return trimGuarded(wanted, read, bufferSize, progress, file.size());
}

std::optional<TrimResult> trimBytes(std::span<const std::string_view> wanted, std::string_view data,
                                    const std::function<void(int)>& progress,
                                    std::size_t bufferSize) {
    const ReadSome read = [&data](char* into, std::size_t size) -> std::optional<std::size_t> {
        const std::size_t n = data.copy(into, size);
        data.remove_prefix(n);
        return n;
    };
    return trimGuarded(wanted, read, bufferSize, progress, data.size());
}

} // namespace trim
