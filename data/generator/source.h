// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the human-readable verb list: one verb a line, columns separated by "|".
//
//   verb | kind | auxiliary | pronoun case | English meaning | principal parts | persons |
//   du imperative
//
// The last three columns may be left out.
// The verb is written with its structure marked: "sich " before a reflexive verb, "+" after a
// separable particle ("an+rufen"), "~" after an inseparable prefix ("ver~stehen"), and a blank
// after the first word of a two-word verb ("Rad fahren"). A sense in brackets may end it, where
// two verbs of the same spelling are both listed ("sich vor+stellen" and "sich vor+stellen
// (etwas)"): it is shown, but takes no part in the forms. The principal parts (er/sie/es
// present, preterite, past participle and, where no rule gives it, Konjunktiv II) describe the
// verb without its particle or first word; "/" separates standard alternatives: the first is
// shown, the others are accepted as well. A verb without parts takes those given for the same verb elsewhere in the
// list ("an+rufen" those of "rufen"), or those of its base verb with its inseparable prefix
// ("ver~stehen" those of "stehen"), or else conjugates as a weak verb. "weak" in the parts
// column makes a verb weak whatever its base ("auf+hängen", "be~reiten"). The persons column
// is empty for a verb with all persons, "es" for one with only er/sie/es (regnen), "3" for one
// with er/sie/es and the plural sie (geschehen). The du imperative column is empty where the
// rules give it, "-" for a verb whose imperative nobody says ("Hunger haben"), or the du form
// of the verb without its particle where no rule gives it, "/" before the other standard forms
// ("halte/halt"); a form given holds for every verb of the same core ("inne+halten").
#pragma once

#include "verb.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace verbgen {

// A fault of the source list: what is wrong, and the number of the line (from 1) that has it.
class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// All verbs of a UTF-8 source list, in list order, with their parts resolved and their type
// decided. Throws SourceError for the first faulty line.
std::vector<Verb> parseSource(std::string_view text);

} // namespace verbgen
