// SPDX-License-Identifier: GPL-3.0-or-later
#include "source.h"

#include "conjugate.h"
#include "records.h"
#include "verbdata/lines.h"

#include <algorithm>
#include <map>
#include <set>

namespace verbgen {

namespace {

// A fault of one line, before its number is known.
class LineFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mark of alternatives in the data file, "¦" in UTF-8.
constexpr const char* kMark = "\u00A6";

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        fields.emplace_back(verbdata::trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string withoutMarks(std::string text, char mark) {
    std::erase(text, mark);
    return text;
}

// Splits the written verb into its first word, particle, prefix and base.
void readStructure(const std::string& written, Verb& verb, bool& reflexive) {
    std::string rest = written;
    if (std::size_t open = rest.find(" ("); open != std::string::npos) {
        verb.sense = rest.substr(open + 1);
        rest.erase(open);
        if (verb.sense.size() < 3 || !verb.sense.ends_with(')') ||
            verb.sense.find_first_of("()", 1) != verb.sense.size() - 1)
            throw LineFault("the verb " + quoted(written) +
                            " is not well marked: a sense in brackets ends the verb, as in "
                            "\"sich vor+stellen (etwas)\"");
    }
    reflexive = rest.starts_with("sich ");
    if (reflexive) rest.erase(0, 5);
    if (std::size_t blank = rest.rfind(' '); blank != std::string::npos) {
        verb.word = rest.substr(0, blank);
        rest.erase(0, blank + 1);
    }
    if (std::size_t plus = rest.rfind('+'); plus != std::string::npos) {
        verb.particle = withoutMarks(rest.substr(0, plus), '+');
        rest.erase(0, plus + 1);
    }
    if (std::size_t tilde = rest.rfind('~'); tilde != std::string::npos) {
        verb.prefix = withoutMarks(rest.substr(0, tilde), '~');
        rest.erase(0, tilde + 1);
    }
    verb.base = rest;
    verb.core = verb.prefix + verb.base;
    if (verb.word.find_first_of("+~") != std::string::npos)
        throw LineFault("the verb " + quoted(written) +
                        " is not well marked: a + or ~ in the first word of a two-word verb");
    if (verb.particle.find('~') != std::string::npos)
        throw LineFault("the verb " + quoted(written) +
                        " is not well marked: an inseparable prefix (~) before a particle (+)");
    if (verb.base.size() < 3 || !verb.base.ends_with('n'))
        throw LineFault("the verb " + quoted(written) +
                        " is not well marked: no infinitive in -n after its marks");
    verb.listed = (reflexive ? "sich " : "") + (verb.word.empty() ? "" : verb.word + " ") +
                  verb.particle + verb.core + (verb.sense.empty() ? "" : " " + verb.sense);
}

verbdata::RecordKind kindOf(const Verb& verb, bool reflexive) {
    using verbdata::RecordKind;
    if (reflexive) return RecordKind::Refl;
    if (!verb.word.empty()) return RecordKind::Duo;
    if (!verb.particle.empty()) return RecordKind::Sepa;
    return RecordKind::Nons;
}

PrincipalParts readParts(const std::string& field) {
    std::vector<std::string> items = split(field, ',');
    if (items.size() < 3 || items.size() > 4)
        throw LineFault("the principal parts need 3 or 4 items separated by commas: " +
                        quoted(field));
    std::vector<std::vector<std::string>> choices;
    for (const std::string& item : items) {
        choices.push_back(split(item, '/'));
        const std::vector<std::string>& forms = choices.back();
        for (auto form = forms.begin(); form != forms.end(); ++form) {
            if (form->empty()) throw LineFault("an empty principal part in " + quoted(field));
            if (form->find(kMark) != std::string::npos)
                throw LineFault("the principal part " + quoted(*form) + " holds " + kMark +
                                ", which marks alternatives in the data file");
            if (std::find(forms.begin(), form, *form) != form)
                throw LineFault("the principal part " + quoted(*form) + " is given twice in " +
                                quoted(item));
        }
    }
    PrincipalParts parts{choices[0][0],
                         choices[1][0],
                         choices[2][0],
                         items.size() == 4 ? choices[3][0] : std::string(),
                         static_cast<int>(choices[2].size()),
                         {}};
    for (std::size_t i = 0; i < choices.size(); ++i)
        parts.others[i].assign(choices[i].begin() + 1, choices[i].end());
    return parts;
}

bool sameParts(const PrincipalParts& a, const PrincipalParts& b) {
    return a.thirdPerson == b.thirdPerson && a.preterite == b.preterite &&
           a.participle == b.participle && a.subjunctive2 == b.subjunctive2 &&
           a.participleForms == b.participleForms && a.others == b.others;
}

// The parts of a prefixed verb from those of its base: versteht, verstand, verstanden.
std::string prefixedParticiple(const std::string& prefix, std::string participle) {
    if (participle.starts_with("ge")) participle.erase(0, 2);
    return prefix + participle;
}

PrincipalParts prefixed(PrincipalParts parts, const std::string& prefix) {
    parts.thirdPerson = prefix + parts.thirdPerson;
    parts.preterite = prefix + parts.preterite;
    parts.participle = prefixedParticiple(prefix, parts.participle);
    if (!parts.subjunctive2.empty()) parts.subjunctive2 = prefix + parts.subjunctive2;
    for (std::size_t i = 0; i < parts.others.size(); ++i)
        for (std::string& form : parts.others[i])
            form = i == 2 ? prefixedParticiple(prefix, form) : prefix + form;
    return parts;
}

VerbType typeOf(const Verb& verb) {
    static const std::set<std::string> irregular = {"sein", "haben", "werden", "tun"};
    static const std::set<std::string> modal = {"dürfen", "können", "mögen",
                                                "müssen", "sollen", "wollen"};
    if (irregular.count(verb.base)) return VerbType::Irregular;
    // Only the modal verbs themselves: bedürfen and vermögen conjugate like them but are not.
    if (modal.count(verb.core)) return VerbType::Modal;
    if (!verb.parts) return VerbType::Weak;
    if (verb.parts->participle.ends_with("n")) return VerbType::Strong;
    if (verb.parts->preterite == weakPreterite(verb.core)) return VerbType::Weak;
    return VerbType::Mixed;
}

struct Entry {
    int line = 0;
    Verb verb;
    bool weak = false; // "weak" in the parts column: weak, whatever its base verb
    std::optional<PrincipalParts> given;
};

// The imperative column: empty, "-" for none in use, or du forms separated by "/".
void readImperative(const std::string& field, Verb& verb) {
    if (field.empty()) return;
    if (field == "-") {
        verb.hasImperative = false;
        return;
    }
    verb.imperativeDu = split(field, '/');
    for (const std::string& form : verb.imperativeDu) {
        if (form.empty() || form.find(' ') != std::string::npos)
            throw LineFault("the du imperative must be -, or single words separated by /: " +
                            quoted(field));
        if (form.find(kMark) != std::string::npos)
            throw LineFault("the du imperative " + quoted(form) + " holds " + kMark +
                            ", which marks alternatives in the data file");
    }
}

using PartsByCore = std::map<std::string, PrincipalParts>;

Persons readPersons(const std::string& field) {
    if (field.empty()) return Persons::All;
    if (field == "es") return Persons::ThirdSingular;
    if (field == "3") return Persons::Third;
    throw LineFault("the persons must be empty, es or 3, not " + quoted(field));
}

Entry readLine(const std::string& text, int number) {
    try {
        toWindows1252(text);
    } catch (const std::runtime_error&) {
        throw LineFault("a character that Windows-1252 cannot hold");
    }
    std::vector<std::string> fields = split(text, '|');
    if (fields.size() < 5 || fields.size() > 8)
        throw LineFault("5 to 8 columns separated by | expected, found " +
                        std::to_string(fields.size()));
    fields.resize(8);
    Entry entry;
    entry.line = number;
    entry.verb.line = number;
    Verb& verb = entry.verb;
    bool reflexive = false;
    readStructure(fields[0], verb, reflexive);
    verb.kind = kindOf(verb, reflexive);
    std::string expected(verbdata::trimmed(verbdata::recordKindCode(verb.kind)));
    if (fields[1] != expected)
        throw LineFault("the kind " + quoted(fields[1]) + " does not fit " + quoted(fields[0]) +
                        ", which is " + expected + " by its marks");
    if (fields[2] != "haben" && fields[2] != "sein")
        throw LineFault("the auxiliary must be haben or sein, not " + quoted(fields[2]));
    verb.auxiliary = fields[2] == "sein" ? Auxiliary::Sein : Auxiliary::Haben;
    if (reflexive != !fields[3].empty())
        throw LineFault("a pronoun case (acc or dat) belongs to reflexive verbs only");
    if (reflexive && fields[3] != "acc" && fields[3] != "dat")
        throw LineFault("the pronoun case must be acc or dat, not " + quoted(fields[3]));
    verb.pronoun = !reflexive           ? PronounCase::None
                   : fields[3] == "dat" ? PronounCase::Dative
                                        : PronounCase::Accusative;
    verb.meaning = fields[4];
    if (verb.meaning.empty()) throw LineFault("the English meaning is missing");
    if (fields[5] == "weak")
        entry.weak = true;
    else if (!fields[5].empty())
        entry.given = readParts(fields[5]);
    verb.persons = readPersons(fields[6]);
    readImperative(fields[7], verb);
    return entry;
}

} // namespace

std::vector<Verb> parseSource(std::string_view text) {
    std::vector<Entry> entries;
    PartsByCore partsByCore;
    std::map<std::string, std::vector<std::string>> imperativeByCore;
    std::set<std::string> listed;
    int number = 0;
    for (std::string_view raw : verbdata::splitLines(text)) {
        ++number;
        std::string line(verbdata::trimmed(raw));
        if (line.empty() || line.starts_with("#")) continue;
        try {
            Entry entry = readLine(line, number);
            // A plain verb and its reflexive twin ("setzen", "sich setzen") are two verbs.
            if (!listed.insert(entry.verb.listed).second)
                throw LineFault(quoted(entry.verb.listed) + " is listed twice");
            if (entry.given) {
                auto [known, fresh] = partsByCore.emplace(entry.verb.core, *entry.given);
                if (!fresh && !sameParts(known->second, *entry.given))
                    throw LineFault("other principal parts of " + quoted(entry.verb.core) +
                                    " were given before");
            }
            if (!entry.verb.imperativeDu.empty()) {
                auto [known, fresh] =
                    imperativeByCore.emplace(entry.verb.core, entry.verb.imperativeDu);
                if (!fresh && known->second != entry.verb.imperativeDu)
                    throw LineFault("another du imperative of " + quoted(entry.verb.core) +
                                    " was given before");
            }
            entries.push_back(std::move(entry));
        } catch (const LineFault& fault) {
            throw SourceError(number, fault.what());
        }
    }

    std::vector<Verb> verbs;
    for (Entry& entry : entries) {
        Verb& verb = entry.verb;
        if (entry.weak)
            verb.parts.reset();
        else if (auto own = partsByCore.find(verb.core); own != partsByCore.end())
            verb.parts = own->second;
        else if (!verb.prefix.empty())
            if (auto base = partsByCore.find(verb.base); base != partsByCore.end())
                verb.parts = prefixed(base->second, verb.prefix);
        verb.type = typeOf(verb);
        // A du imperative given for the verb holds for every verb of the same core (halten,
        // an+halten, inne+halten).
        if (auto given = imperativeByCore.find(verb.core); given != imperativeByCore.end())
            verb.imperativeDu = given->second;
        verbs.push_back(std::move(verb));
    }
    return verbs;
}

} // namespace verbgen
