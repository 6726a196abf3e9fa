// SPDX-License-Identifier: GPL-3.0-or-later
// The other standard forms of a sheet box, written into the free characters of its form line's
// label: "E6 ¦sendetest", "E33 ¦wasche dich". The mark is the byte A6 ("¦" in Windows-1252);
// it opens the list only at the label's first character or right after a blank, and it also
// separates the forms, so that a form may hold blanks. Labels without it, such as
// "sepa present        E21", give no alternative.
#pragma once

#include <string_view>
#include <vector>

namespace verbdata {

constexpr char kAlternativeMark = '\xA6';

// The alternatives that a form line's label gives (the line may carry its value behind the
// label), each trimmed as form values are; empty pieces are skipped.
std::vector<std::string_view> labelAlternatives(std::string_view line);

} // namespace verbdata
