// SPDX-License-Identifier: GPL-3.0-or-later
// The list of wanted verbs: how "listin.txt" is read, and what the message after a save says
// about it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trim {

// The lines of the list, in Windows-1252 as the data file is. A list that is valid UTF-8 and
// holds a character beyond ASCII (as editors save it by default) is read as UTF-8, without a
// byte-order mark at its start; any other list is taken byte for byte. A character that
// Windows-1252 has no byte for becomes "?", which no verb holds.
std::vector<std::string> wantedLines(std::string_view list);

// The message after a save, in Windows-1252: how many records were saved and which listed
// verbs were not found.
struct SavedMessage {
    std::string text;
    // Every verb not found, one a line, when there are more than the text names.
    std::string details;
    // Not every listed verb was found, or the list names none.
    bool warning = false;
    // How to drill the saved file, the programs never starting each other; empty when the saved
    // file is empty.
    std::string howToDrill;
};

// `picked` holds how many records each wanted line picked.
SavedMessage savedMessage(std::span<const std::string> wanted, std::span<const std::size_t> picked);

} // namespace trim
