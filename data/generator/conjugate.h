// SPDX-License-Identifier: GPL-3.0-or-later
// German conjugation rules: every simple form, the infinitive, the past participle and the
// imperative of a verb, built from its infinitive and its principal parts. Text is UTF-8.
#pragma once

#include "verb.h"

#include <array>
#include <string>
#include <vector>

namespace verbgen {

// The six grammatical persons; the formal "Sie" takes the forms of the plural sie.
enum Person { Ich, Du, Er, Wir, Ihr, Sie, kPersons };

using Paradigm = std::array<std::string, kPersons>;

struct Conjugation {
    // Finite forms of the core verb alone, without particle or first word.
    Paradigm present, preterite, subjunctive1, subjunctive2;
    std::string infinitive; // with a separable particle joined: "anrufen"
    std::string participle; // with a separable particle joined: "angerufen"
    // The verb of each imperative form, without particle, pronoun or first word; empty when
    // the verb has no imperative.
    std::string imperativeDu, imperativeIhr, imperativeSie;
};

Conjugation conjugate(const Verb& verb);

// The verb once with each other standard form of its principal parts in place of the first
// ("senden" with "sendete", then with "gesendet"); none for a weak verb.
std::vector<Verb> withOtherParts(const Verb& verb);

// The conjugation with the other of two standard endings wherever there are two: the du
// imperative with or without its -e (lern / lerne), full and contracted endings (kämest /
// kämst, wärst / wärest, bissest / bisst), the ich form of -eln and -ern verbs (sammle /
// sammele). Forms with only one standard ending stay as they are.
Conjugation otherEndings(const Verb& verb, const Conjugation& c);

// The present-tense stem: the infinitive less "-en" ("lern"), less "-n" after -el/-er
// ("sammel", "wander"), after a vowel ("tu", "sei") and after the long ie of knien ("knie").
std::string presentStem(const std::string& infinitive);

// The weak ich/er preterite of a verb ("lernte", "arbeitete", "sammelte").
std::string weakPreterite(const std::string& infinitive);

// Umlauts the last a, o, u or au of a form from byte `from` on ("fuhr" -> "führ").
std::string umlauted(const std::string& form, std::size_t from = 0);

} // namespace verbgen
