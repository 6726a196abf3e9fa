// Reading the human-readable verb list: one verb a line, columns separated by "|".
//
//   verb | kind | auxiliary | pronoun case | English meaning | principal parts
//
// The verb is written with its structure marked: "sich " before a reflexive verb, "+" after a
// separable particle ("an+rufen"), "~" after an inseparable prefix ("ver~stehen"), and a blank
// after the first word of a two-word verb ("Rad fahren"). The principal parts (er/sie/es
// present, preterite, past participle and, where no rule gives it, Konjunktiv II) describe the
// verb without its particle or first word; "/" separates standard alternatives, of which the
// first is used. A verb without parts takes those given for the same verb elsewhere in the
// list ("an+rufen" those of "rufen"), or those of its base verb with its inseparable prefix
// ("ver~stehen" those of "stehen"), or else conjugates as a weak verb. "weak" in the parts
// column makes a verb weak whatever its base ("auf+hängen", "be~reiten").
#pragma once

#include "verb.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace verbgen {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// All verbs of a UTF-8 source list, in list order, with their parts resolved and their type
// decided. Throws SourceError naming the line of the first fault.
std::vector<Verb> parseSource(std::string_view text);

} // namespace verbgen
