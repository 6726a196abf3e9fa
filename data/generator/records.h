// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the verb data file: 395 lines per verb, each a 30-character label and a value,
// sorted in German dictionary order and written as Windows-1252 with CR LF line ends.
#pragma once

#include "verb.h"

#include <string>
#include <string_view>
#include <vector>

namespace verbgen {

// The 395 lines of a verb's record, UTF-8, without line ends.
std::vector<std::string> recordLines(const Verb& verb);

// The key that orders the catalogue: the verb without a leading "sich ", case folded, with
// ä, ö, ü as a, o, u and ß as ss.
std::string sortKey(std::string_view listed);

// The whole data file: the verbs sorted (ties by byte order, then a plain verb before its
// reflexive twin), every line ended by CR LF, Windows-1252 bytes.
std::string catalogueBytes(std::vector<Verb> verbs);

// Converts UTF-8 text to Windows-1252 bytes; throws std::runtime_error on malformed UTF-8 or on
// a character that Windows-1252 does not hold.
std::string toWindows1252(std::string_view utf8);

} // namespace verbgen
