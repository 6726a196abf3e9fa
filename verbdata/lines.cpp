#include "lines.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace verbdata {

namespace {

// Number of lines splitLines gives, counted without building them, so the index is allocated
// once at its final size.
std::size_t countLines(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    bool unterminated = !text.empty() && text.back() != '\n' && text.back() != '\r';
    return breaks + (unterminated ? 1 : 0);
}

bool isTrimmable(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(countLines(text));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return false;
    std::string content;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode))
        content.reserve(static_cast<std::size_t>(info.st_size));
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
    lines_.clear();
    bytes_ = std::move(bytes);
    lines_ = splitLines(bytes_);
}

} // namespace verbdata
