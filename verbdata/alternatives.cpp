// SPDX-License-Identifier: GPL-3.0-or-later
#include "alternatives.h"

#include "format.h"
#include "lines.h"

namespace verbdata {

namespace {

std::size_t listStart(std::string_view label) {
    for (std::size_t i = 0; i < label.size(); ++i)
        if (label[i] == kAlternativeMark && (i == 0 || label[i - 1] == ' ')) return i;
    return std::string_view::npos;
}

} // namespace

std::vector<std::string_view> labelAlternatives(std::string_view line) {
    std::string_view label = lineLabel(line);
    std::vector<std::string_view> forms;
    std::size_t start = listStart(label);
    while (start != std::string_view::npos) {
        std::size_t end = label.find(kAlternativeMark, start + 1);
        std::string_view piece = trimmed(label.substr(start + 1, end - start - 1));
        if (!piece.empty()) forms.push_back(piece);
        start = end;
    }
    return forms;
}

} // namespace verbdata
