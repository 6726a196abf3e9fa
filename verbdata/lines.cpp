#include "lines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace verbdata {

namespace {

// Calls `take` with each line of the text. Lines end at LF, CR LF or a lone CR; memchr finds the
// line feeds, and the rare lone CR is looked for only within each of those lines.
template <class Take> void forEachLine(std::string_view text, Take take) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    while (start < end) {
        auto* lf = static_cast<const char*>(
            std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
        const char* stop = lf ? lf : end;
        // Lone CRs inside [start, stop) end lines of their own; a CR right before the LF belongs to
        // it.
        while (const char* cr = static_cast<const char*>(
                   std::memchr(start, '\r', static_cast<std::size_t>(stop - start)))) {
            if (lf && cr + 1 == lf) break;
            take(std::string_view(start, static_cast<std::size_t>(cr - start)));
            start = cr + 1;
        }
        if (!lf) {
            if (start < end) take(std::string_view(start, static_cast<std::size_t>(end - start)));
            return;
        }
        const char* lineEnd = lf > start && lf[-1] == '\r' ? lf - 1 : lf;
        take(std::string_view(start, static_cast<std::size_t>(lineEnd - start)));
        start = lf + 1;
    }
}

bool isTrimmable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    // Counted first, so that the index is allocated once at its final size.
    std::size_t count = 0;
    forEachLine(text, [&count](std::string_view) { ++count; });
    std::vector<std::string_view> lines;
    lines.reserve(count);
    forEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return false;
    // A regular file is read in one go into a buffer of its size; anything else (or a file that
    // grows meanwhile) in chunks.
    std::string content;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        content.resize(static_cast<std::size_t>(info.st_size));
        content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    }
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, got);
    if (std::ferror(file.get())) return false;
    bytes = std::move(content);
    return true;
}

bool LineFile::load(const std::string& path) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        assign({});
        return false;
    }
    assign(std::move(bytes));
    return true;
}

void LineFile::assign(std::string bytes) {
    bytes_ = std::move(bytes);
    starts_.clear();
    std::size_t count = 0;
    forEachLine(bytes_, [&count](std::string_view) { ++count; });
    if (count == 0) return;
    starts_.reserve(count + 1);
    forEachLine(bytes_, [this](std::string_view line) {
        starts_.push_back(static_cast<std::size_t>(line.data() - bytes_.data()));
    });
    starts_.push_back(bytes_.size());
}

std::string_view LineFile::operator[](std::size_t i) const {
    std::size_t begin = starts_[i];
    std::size_t end = starts_[i + 1];
    const char* text = bytes_.data();
    // Drop the one break between this line and the next (none after an unterminated last line).
    if (end > begin && text[end - 1] == '\n') --end;
    if (end > begin && text[end - 1] == '\r') --end;
    return std::string_view(text + begin, end - begin);
}

std::vector<std::string_view> LineFile::views() const {
    std::vector<std::string_view> lines;
    lines.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        lines.push_back((*this)[i]);
    return lines;
}

} // namespace verbdata
