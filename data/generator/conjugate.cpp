#include "conjugate.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace verbgen {

namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string withoutSuffix(const std::string& text, std::size_t count) {
    return text.substr(0, text.size() - count);
}

// Bytes from 0x80 on belong to ä, ö, ü, ß in UTF-8; only the umlauts come before an m or n.
bool isVowel(char c) {
    return std::strchr("aeiouy", c) != nullptr || static_cast<unsigned char>(c) >= 0x80;
}

// Stems in -s, -ß, -x, -z take -t, not -st, in the du form (du heißt, du sitzt).
bool isSibilant(std::string_view stem) {
    return endsWith(stem, "s") || endsWith(stem, "x") || endsWith(stem, "z") || endsWith(stem, "ß");
}

bool endsInDentalStop(std::string_view stem) {
    return endsWith(stem, "d") || endsWith(stem, "t");
}

// An -e- goes before the endings -st and -t after -d and -t, and after -m or -n that follow a
// consonant other than l, r, m, n or a lengthening h (arbeitest, atmet, öffnet, rechnet; but
// lernst, wohnt, kämmt).
bool needsLinkingE(std::string_view stem) {
    if (endsInDentalStop(stem)) return true;
    if (stem.size() < 2 || !(endsWith(stem, "m") || endsWith(stem, "n"))) return false;
    char before = stem[stem.size() - 2];
    if (isVowel(before) || std::strchr("lrmn", before) != nullptr) return false;
    if (before == 'h') return stem.size() >= 3 && stem[stem.size() - 3] == 'c';
    return true;
}

bool hasUmlaut(std::string_view text) {
    return contains(text, "ä") || contains(text, "ö") || contains(text, "ü");
}

// Verbs in -ieren take no ge- (studiert), but not those whose -ieren is the whole root
// (geschmiert, geziert).
bool isIerenVerb(const std::string& infinitive) {
    if (!endsWith(infinitive, "ieren")) return false;
    std::string_view root(infinitive.data(), infinitive.size() - 5);
    return std::any_of(root.begin(), root.end(), isVowel);
}

struct Stem {
    std::string infinitive;
    std::string stem;
    bool el = false; // sammeln
    bool er = false; // wandern

    explicit Stem(const std::string& inf)
        : infinitive(inf), stem(presentStem(inf)), el(endsWith(inf, "eln")),
          er(endsWith(inf, "ern")) {}

    // ich sammle, ich wandere, ich lerne
    std::string firstPerson() const { return el ? withoutSuffix(stem, 2) + "le" : stem + "e"; }
    std::string withT() const { return stem + (needsLinkingE(stem) ? "et" : "t"); }
    std::string withSt() const {
        return stem + (needsLinkingE(stem) ? "est" : isSibilant(stem) ? "t" : "st");
    }
};

// Endings for a stem that ends in -e: the weak preterite, Konjunktiv II.
Paradigm eParadigm(const std::string& form) {
    return {form, form + "st", form, form + "n", form + "t", form + "n"};
}

// The strong preterite: ich fuhr, du fuhrst, wir fuhren; -est and -et after -d and -t
// (du fandest, ihr fandet), -est after a sibilant (du lasest).
Paradigm strongPreterite(const std::string& form) {
    bool dental = endsInDentalStop(form);
    std::string du = form + (dental || isSibilant(form) ? "est" : "st");
    return {form, du, form, form + "en", form + (dental ? "et" : "t"), form + "en"};
}

Paradigm preteriteParadigm(const std::string& form) {
    return endsWith(form, "e") ? eParadigm(form) : strongPreterite(form);
}

// The ich form of Konjunktiv II when the parts do not give it.
std::string subjunctive2Form(const Verb& verb, const std::string& preterite) {
    if (verb.parts && !verb.parts->subjunctive2.empty()) return verb.parts->subjunctive2;
    std::size_t from = verb.prefix.size();
    // käme, ginge; schrie -> schriee
    if (!endsWith(preterite, "e") || endsWith(preterite, "ie"))
        return umlauted(preterite, from) + "e";
    switch (verb.type) {
    case VerbType::Mixed:
    case VerbType::Irregular:
        return umlauted(preterite, from); // brächte, hätte, würde
    case VerbType::Modal:                 // könnte, but sollte
        return hasUmlaut(verb.core) ? umlauted(preterite, from) : preterite;
    default:
        return preterite; // lernte, backte
    }
}

Paradigm subjunctive1Paradigm(const Stem& s) {
    if (s.el || s.er) // ich sammle, du sammelst; ich wandere, du wanderst
        return {s.firstPerson(), s.stem + "st", s.firstPerson(),
                s.infinitive,    s.stem + "t",  s.infinitive};
    return {s.stem + "e",  s.stem + "est", s.stem + "e",
            s.stem + "en", s.stem + "et",  s.stem + "en"};
}

// The du imperative of a verb without vowel change: the bare stem, with -e after -d, -t, a
// consonant + m/n and -ig, and for -eln/-ern verbs (lern, komm; arbeite, öffne, entschuldige,
// sammle, wandere).
std::string plainImperative(const Stem& s) {
    if (s.el || s.er) return s.firstPerson();
    if (needsLinkingE(s.stem) || endsWith(s.stem, "ig")) return s.stem + "e";
    return s.stem;
}

void conjugateSein(Conjugation& c) {
    c.present = {"bin", "bist", "ist", "sind", "seid", "sind"};
    c.subjunctive1 = {"sei", "seist", "sei", "seien", "seiet", "seien"};
    c.subjunctive2 = {"wäre", "wärst", "wäre", "wären", "wärt", "wären"};
    c.imperativeDu = "sei";
    c.imperativeIhr = "seid";
    c.imperativeSie = "seien";
}

} // namespace

std::string presentStem(const std::string& infinitive) {
    if (endsWith(infinitive, "eln") || endsWith(infinitive, "ern") || !endsWith(infinitive, "en"))
        return withoutSuffix(infinitive, 1);
    return withoutSuffix(infinitive, 2);
}

std::string weakPreterite(const std::string& infinitive) {
    std::string stem = presentStem(infinitive);
    return stem + (needsLinkingE(stem) ? "ete" : "te");
}

std::string umlauted(const std::string& form, std::size_t from) {
    for (std::size_t i = form.size(); i-- > from;) {
        char c = form[i];
        if (c != 'a' && c != 'o' && c != 'u') continue;
        if (c == 'u' && i > from && form[i - 1] == 'a')
            return form.substr(0, i - 1) + "äu" + form.substr(i + 1);
        const char* umlaut = c == 'a' ? "ä" : c == 'o' ? "ö" : "ü";
        return form.substr(0, i) + umlaut + form.substr(i + 1);
    }
    return form;
}

Conjugation conjugate(const Verb& verb) {
    Conjugation c;
    const Stem s(verb.core);
    c.infinitive = verb.particle + verb.core;

    // Present: regular endings, then the stem change of du and er/sie/es from the parts.
    c.present = {s.firstPerson(), s.withSt(), s.withT(), s.infinitive, s.withT(), s.infinitive};
    std::string changed; // the changed present stem of du and er (fähr, lies, nimm, hält)
    bool preteritePresent = false;
    if (verb.parts) {
        const std::string& third = verb.parts->thirdPerson;
        if (!endsWith(third, "t")) { // kann, darf, weiß: ich and er alike, du adds -st
            preteritePresent = true;
            c.present[Ich] = c.present[Er] = third;
            c.present[Du] = third + (isSibilant(third) ? "t" : "st");
        } else if (third != c.present[Er]) {
            changed = endsWith(s.stem, "t") ? third : withoutSuffix(third, 1);
            c.present[Er] = third;
            c.present[Du] = endsWith(changed, "st") ? changed
                            : isSibilant(changed)   ? changed + "t"
                                                    : changed + "st";
        }
    }

    std::string preterite = verb.parts ? verb.parts->preterite : weakPreterite(verb.core);
    c.preterite = preteriteParadigm(preterite);
    c.subjunctive1 = subjunctive1Paradigm(s);
    c.subjunctive2 = eParadigm(subjunctive2Form(verb, preterite));

    if (verb.parts) {
        c.participle = verb.parts->participle;
    } else {
        bool noGe = !verb.prefix.empty() || isIerenVerb(verb.core);
        c.participle = (noGe ? "" : "ge") + s.withT();
    }
    c.participle = verb.particle + c.participle;

    if (verb.type != VerbType::Modal) {
        // Verbs that change e (or ö) to i or ie keep the change: lies, nimm, erlisch.
        std::size_t from = verb.prefix.size();
        bool eToI = !changed.empty() && !hasUmlaut(std::string_view(changed).substr(from)) &&
                    contains(std::string_view(changed).substr(from), "i") &&
                    !contains(std::string_view(s.stem).substr(from), "i");
        c.imperativeDu = eToI ? changed : preteritePresent ? s.stem + "e" : plainImperative(s);
        c.imperativeIhr = c.present[Ihr];
        c.imperativeSie = c.present[Sie];
    }

    if (verb.base == "sein") conjugateSein(c);
    if (verb.base == "werden") { // du wirst, er wird; the imperative keeps its -e
        c.present = {"werde", "wirst", "wird", "werden", "werdet", "werden"};
        c.imperativeDu = "werde";
    }
    return c;
}

} // namespace verbgen
