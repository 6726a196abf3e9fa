// SPDX-License-Identifier: GPL-3.0-or-later
// One verb of the catalogue as the generator sees it: how it is written, its kind, auxiliary,
// reflexive pronoun case, meaning, the persons it has and the principal parts that no rule
// gives. Text is UTF-8.
#pragma once

#include "verbdata/format.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace verbgen {

enum class VerbType { Weak, Strong, Mixed, Irregular, Modal };
enum class Auxiliary { Haben, Sein };
enum class PronounCase { None, Accusative, Dative };
// The persons whose forms a verb has: all of them; only er/sie/es (es regnet); or er/sie/es and
// the plural sie (es geschieht, sie geschehen).
enum class Persons { All, ThirdSingular, Third };

// The forms a dictionary gives for a verb that does not conjugate like a weak verb.
struct PrincipalParts {
    std::string thirdPerson;  // present er/sie/es ("fährt"); a modal's ich/er form ("kann")
    std::string preterite;    // ich/er preterite ("fuhr", "brachte")
    std::string participle;   // the first standard past participle ("gefahren")
    std::string subjunctive2; // ich form of Konjunktiv II where no rule gives it ("stürbe")
    int participleForms = 1;  // number of standard past participles (gesandt / gesendet: 2)
    // The other standard forms of each part, in the order above ("sendete" beside "sandte").
    std::array<std::vector<std::string>, 4> others;
};

struct Verb {
    std::string listed; // as the verb list shows it: "sich anziehen", "Rad fahren"
    // A sense of the same spelling, in brackets after the verb: "(etwas)" of "sich vorstellen
    // (etwas)", which tells it from the verb without it; shown, but no part of any form.
    std::string sense;
    verbdata::RecordKind kind = verbdata::RecordKind::Nons;
    std::string word;     // two-word verbs: the first word, which stays separate ("Rad")
    std::string particle; // separable particle ("an", "zurück")
    std::string prefix;   // inseparable prefix, part of the core ("ver", "miss" + "ver")
    std::string core;     // the verb without particle and first word ("ziehen", "verstehen")
    std::string base;     // the core without its inseparable prefix ("stehen")
    Auxiliary auxiliary = Auxiliary::Haben;
    PronounCase pronoun = PronounCase::None;
    std::string meaning;
    Persons persons = Persons::All;
    std::optional<PrincipalParts> parts; // of the core; none for a weak verb
    VerbType type = VerbType::Weak;
    // The du imperative where no rule gives it: the form used, then the other standard forms
    // ("halte", "halt"). Empty where the rules give it.
    std::vector<std::string> imperativeDu;
    // False for a verb whose imperative nobody says, although it has the du and ihr persons
    // ("hab Hunger"), as for the modals.
    bool hasImperative = true;
    int line = 0; // where the source list gives the verb, counted from 1
};

// The type code of the data file: w, s, m, i, d.
char typeCode(VerbType type);

} // namespace verbgen
