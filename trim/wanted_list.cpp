// SPDX-License-Identifier: GPL-3.0-or-later
#include "wanted_list.h"

#include "verbdata/lines.h"
#include "verbdata/windows1252.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace trim {

namespace {

// How many verbs not found the message names; the details list all of them.
constexpr std::size_t kNamedInText = 10;

std::string records(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " record" : " records");
}

} // namespace

std::vector<std::string> wantedLines(std::string_view list) {
    std::optional<std::string> utf8;
    if (std::any_of(list.begin(), list.end(), [](char c) { return c & 0x80; })) {
        std::string_view text = list;
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        utf8 = verbdata::windows1252FromUtf8(text);
    }
    const std::vector<std::string_view> lines = verbdata::splitLines(utf8 ? *utf8 : list);
    return {lines.begin(), lines.end()};
}

SavedMessage savedMessage(std::span<const std::string> wanted,
                          std::span<const std::size_t> picked) {
    std::vector<std::string_view> listed, notFound;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        const std::string_view verb = verbdata::trimmed(wanted[k]);
        if (verb.empty() || std::find(listed.begin(), listed.end(), verb) != listed.end()) continue;
        listed.push_back(verb);
        if (k < picked.size() && picked[k] == 0) notFound.push_back(verb);
    }
    const std::size_t saved = std::accumulate(picked.begin(), picked.end(), std::size_t{0});

    SavedMessage message;
    message.warning = listed.empty() || !notFound.empty();
    message.text = saved == 0 ? "The saved file is empty." : "Saved " + records(saved) + ".";
    if (saved > 0)
        message.howToDrill = "To drill it, choose \"Drill a Catalogue of Your Own\" in Flexoria's "
                             "menu, or open the file with Flexoria.";
    if (listed.empty()) {
        message.text += " listin.txt names no verb.";
    } else if (notFound.empty()) {
        message.text += " Every verb in listin.txt was found.";
    } else {
        message.text += "\n\nNot found in Verb12Data.txt: ";
        const std::size_t named = std::min(notFound.size(), kNamedInText);
        for (std::size_t i = 0; i < named; ++i)
            message.text.append(i == 0 ? "" : ", ").append(notFound[i]);
        if (named < notFound.size()) {
            message.text += " and " + std::to_string(notFound.size() - named) + " more";
            for (std::string_view verb : notFound)
                message.details.append(verb).append("\n");
        }
        message.text += ".";
    }
    return message;
}

} // namespace trim
