// SPDX-License-Identifier: GPL-3.0-or-later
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

// An -e- goes before the endings -st and -t after -d and -t, after -mn, and after -m or -n that
// follow a consonant other than l, r, m, n or a lengthening h (arbeitest, atmet, öffnet,
// rechnet, vervollkommnet; but lernst, wohnt, kämmt).
bool needsLinkingE(std::string_view stem) {
    if (endsInDentalStop(stem) || endsWith(stem, "mn")) return true;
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

    // ich sammle, ich wandere, ich lerne; a stem in -e takes no second one (ich knie)
    std::string firstPerson() const {
        if (el) return withoutSuffix(stem, 2) + "le";
        return endsWith(stem, "e") ? stem : stem + "e";
    }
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
    return eParadigm(s.firstPerson()); // ich lerne, du lernest; ich knie, du kniest
}

// A stem that cannot end a word without an -e: an umlaut at its end (sä-) or a g after a
// consonant other than g, l, n or r (röntg-).
bool needsFinalE(std::string_view stem) {
    if (endsWith(stem, "ä") || endsWith(stem, "ö") || endsWith(stem, "ü")) return true;
    if (stem.size() < 2 || !endsWith(stem, "g")) return false;
    char before = stem[stem.size() - 2];
    return !isVowel(before) && std::strchr("glnr", before) == nullptr;
}

// The du imperative of a verb without vowel change: the bare stem, with -e after -d, -t, a
// consonant + m/n and the suffix -ig, after a stem that cannot end a word, and for -eln/-ern
// verbs (lern, komm, zeig, steig, knie; arbeite, öffne, entschuldige, säe, röntge, sammle,
// wandere). In -eig the i belongs to the diphthong ei, not to -ig.
std::string plainImperative(const Stem& s) {
    if (s.el || s.er) return s.firstPerson();
    bool igSuffix = endsWith(s.stem, "ig") && !endsWith(s.stem, "eig");
    if (needsLinkingE(s.stem) || igSuffix || needsFinalE(s.stem)) return s.stem + "e";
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
    bool longIe = endsWith(infinitive, "ien") && !endsWith(infinitive, "eien"); // knien
    if (endsWith(infinitive, "eln") || endsWith(infinitive, "ern") || longIe ||
        !endsWith(infinitive, "en"))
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

namespace {

// The present, with the stem change of du and er/sie/es that the parts show.
struct Present {
    Paradigm forms;
    std::string changed;           // the changed stem of du and er (fähr, lies, nimm, hält)
    bool preteritePresent = false; // kann, weiß: ich and er alike, no -t
};

Present presentOf(const Verb& verb, const Stem& s) {
    Present p;
    p.forms = {s.firstPerson(), s.withSt(), s.withT(), s.infinitive, s.withT(), s.infinitive};
    if (!verb.parts) return p;
    const std::string& third = verb.parts->thirdPerson;
    if (!endsWith(third, "t")) { // kann, darf, weiß: du adds -st
        p.preteritePresent = true;
        p.forms[Ich] = p.forms[Er] = third;
        p.forms[Du] = third + (isSibilant(third) ? "t" : "st");
    } else if (third != p.forms[Er]) { // er hält, er lädt, er liest
        p.changed = endsWith(s.stem, "t") ? third : withoutSuffix(third, 1);
        p.forms[Er] = third;
        p.forms[Du] = endsWith(p.changed, "st") ? p.changed
                      : isSibilant(p.changed)   ? p.changed + "t"
                                                : p.changed + "st";
    }
    return p;
}

std::string participleOf(const Verb& verb, const Stem& s) {
    if (verb.parts) return verb.particle + verb.parts->participle;
    bool noGe = !verb.prefix.empty() || isIerenVerb(verb.core); // besucht, studiert
    return verb.particle + (noGe ? "" : "ge") + s.withT();
}

// The du imperative: verbs that change e (or ö) to i or ie keep the change (lies, nimm,
// erlisch); the others take the stem of the infinitive (fahr, lauf).
std::string imperativeDuOf(const Verb& verb, const Stem& s, const Present& p) {
    std::size_t from = verb.prefix.size();
    std::string_view changed = p.changed.empty() ? "" : std::string_view(p.changed).substr(from);
    bool eToI = !changed.empty() && !hasUmlaut(changed) && contains(changed, "i") &&
                !contains(std::string_view(s.stem).substr(from), "i");
    if (eToI) return p.changed;
    if (p.preteritePresent) return s.stem + "e"; // wisse
    return plainImperative(s);
}

} // namespace

Conjugation conjugate(const Verb& verb) {
    Conjugation c;
    const Stem s(verb.core);
    const Present present = presentOf(verb, s);
    std::string preterite = verb.parts ? verb.parts->preterite : weakPreterite(verb.core);

    c.infinitive = verb.particle + verb.core;
    c.present = present.forms;
    c.preterite = preteriteParadigm(preterite);
    c.subjunctive1 = subjunctive1Paradigm(s);
    c.subjunctive2 = eParadigm(subjunctive2Form(verb, preterite));
    c.participle = participleOf(verb, s);
    // Modals, verbs without the du and ihr persons (es regnet) and those whose imperative nobody
    // says have none.
    if (verb.type != VerbType::Modal && verb.persons == Persons::All && verb.hasImperative) {
        c.imperativeDu = verb.imperativeDu.empty() ? imperativeDuOf(verb, s, present)
                                                   : verb.imperativeDu.front();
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

std::vector<Verb> withOtherParts(const Verb& verb) {
    std::vector<Verb> verbs;
    if (!verb.parts) return verbs;
    std::string PrincipalParts::*const fields[] = {
        &PrincipalParts::thirdPerson, &PrincipalParts::preterite, &PrincipalParts::participle,
        &PrincipalParts::subjunctive2};
    for (std::size_t i = 0; i < verb.parts->others.size(); ++i)
        for (const std::string& form : verb.parts->others[i]) {
            Verb other = verb;
            (*other.parts).*fields[i] = form;
            verbs.push_back(std::move(other));
        }
    return verbs;
}

namespace {

// The -e of the du imperative is optional where the catalogue leaves it out: lern / lerne,
// komm / komme, tu / tue, but not where it is needed (arbeite), in a changed stem (lies) or in
// wisse, sei, werde; in halte, rate, lade it may go. In -eln and -ern verbs the stem's e may go or
// stay (sammle / sammele, wandere / wandre), in the ich present and the Konjunktiv I too.
std::string otherElErForm(const Stem& s) {
    return s.el ? s.stem + "e" : withoutSuffix(s.stem, 2) + "re";
}

std::string otherImperativeDu(const Verb& verb, const Stem& s, const Conjugation& c) {
    // Forms the list gives where no rule does: the other is the second of them (genese / genes).
    if (!verb.imperativeDu.empty())
        return verb.imperativeDu.size() > 1 && !c.imperativeDu.empty() ? verb.imperativeDu[1] : "";
    const std::string& du = c.imperativeDu;
    if (verb.base == "sein" || verb.base == "werden" || du != plainImperative(s)) return {};
    if (s.el || s.er) return otherElErForm(s);
    // Strong verbs in -d and -t with an umlaut in er/sie/es: halt / halte, rat / rate, lad / lade
    bool umlautOnly = hasUmlaut(c.present[Er]) && !hasUmlaut(s.stem);
    if (du == s.stem + "e" && endsInDentalStop(s.stem) && umlautOnly) return s.stem;
    if (du != s.stem || endsWith(du, "e")) return {};
    return du + "e";
}

// A strong Konjunktiv II made from the preterite has full and contracted endings in du and ihr
// (kämest / kämst, kämet / kämt), except after -d, -t and a sibilant (fändest, läsest); sein
// gives wärst and wärt first, wärest and wäret beside them. A Konjunktiv II that the parts give
// (stürbe, schwüre) keeps its full endings.
void otherSubjunctive2(const Verb& verb, const std::string& preterite, Paradigm& forms) {
    if (verb.base == "sein") {
        forms[Du] = "wärest";
        forms[Ihr] = "wäret";
        return;
    }
    const std::string& ich = forms[Ich];
    if (verb.parts && !verb.parts->subjunctive2.empty()) return;
    if (endsWith(preterite, "e") || !endsWith(ich, "e") || endsWith(ich, "ee")) return;
    std::string stem = withoutSuffix(ich, 1);
    if (endsInDentalStop(stem) || isSibilant(stem) || endsWith(stem, "sch")) return;
    forms[Du] = stem + "st";
    forms[Ihr] = stem + "t";
}

} // namespace

Conjugation otherEndings(const Verb& verb, const Conjugation& c) {
    Conjugation other = c;
    const Stem s(verb.core);
    if (s.el || s.er) {
        // ich sammle / sammele in the present; ich and er/sie/es alike in the Konjunktiv I
        if (other.present[Ich] == s.firstPerson()) other.present[Ich] = otherElErForm(s);
        for (Person person : {Ich, Er})
            if (other.subjunctive1[person] == s.firstPerson())
                other.subjunctive1[person] = otherElErForm(s);
    }
    // The strong preterite after a sibilant: du bissest / bisst, lasest / last.
    const std::string& preterite = c.preterite[Ich];
    if (!endsWith(preterite, "e") && isSibilant(preterite) && c.preterite[Du] == preterite + "est")
        other.preterite[Du] = preterite + "t";
    otherSubjunctive2(verb, preterite, other.subjunctive2);
    if (std::string du = otherImperativeDu(verb, s, c); !du.empty()) other.imperativeDu = du;
    return other;
}

} // namespace verbgen
