#include "source.h"

#include "conjugate.h"
#include "verbdata/lines.h"

#include <algorithm>
#include <map>
#include <set>

namespace verbgen {

namespace {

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
    if (verb.base.size() < 3 || verb.word.find_first_of("+~") != std::string::npos ||
        verb.particle.find('~') != std::string::npos)
        throw SourceError("the verb \"" + written + "\" is not well marked");
    verb.listed = (reflexive ? "sich " : "") + (verb.word.empty() ? "" : verb.word + " ") +
                  verb.particle + verb.core;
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
        throw SourceError("the principal parts need 3 or 4 items: \"" + field + "\"");
    std::vector<std::vector<std::string>> choices;
    for (const std::string& item : items) {
        choices.push_back(split(item, '/'));
        for (const std::string& choice : choices.back())
            if (choice.empty()) throw SourceError("an empty principal part in \"" + field + "\"");
    }
    PrincipalParts parts{choices[0][0], choices[1][0], choices[2][0],
                         items.size() == 4 ? choices[3][0] : std::string(),
                         static_cast<int>(choices[2].size())};
    return parts;
}

bool sameParts(const PrincipalParts& a, const PrincipalParts& b) {
    return a.thirdPerson == b.thirdPerson && a.preterite == b.preterite &&
           a.participle == b.participle && a.subjunctive2 == b.subjunctive2 &&
           a.participleForms == b.participleForms;
}

// The parts of a prefixed verb from those of its base: versteht, verstand, verstanden.
PrincipalParts prefixed(PrincipalParts parts, const std::string& prefix) {
    std::string participle = parts.participle;
    if (participle.starts_with("ge")) participle.erase(0, 2);
    parts.thirdPerson = prefix + parts.thirdPerson;
    parts.preterite = prefix + parts.preterite;
    parts.participle = prefix + participle;
    if (!parts.subjunctive2.empty()) parts.subjunctive2 = prefix + parts.subjunctive2;
    return parts;
}

VerbType typeOf(const Verb& verb) {
    static const std::set<std::string> irregular = {"sein", "haben", "werden", "tun"};
    static const std::set<std::string> modal = {"dürfen", "können", "mögen",
                                                "müssen", "sollen", "wollen"};
    if (irregular.count(verb.base)) return VerbType::Irregular;
    if (modal.count(verb.base)) return VerbType::Modal;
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

using PartsByCore = std::map<std::string, PrincipalParts>;

Entry readLine(const std::string& text, int number) {
    std::vector<std::string> fields = split(text, '|');
    if (fields.size() < 5 || fields.size() > 6)
        throw SourceError("5 or 6 columns expected, found " + std::to_string(fields.size()));
    Entry entry;
    entry.line = number;
    Verb& verb = entry.verb;
    bool reflexive = false;
    readStructure(fields[0], verb, reflexive);
    verb.kind = kindOf(verb, reflexive);
    std::string code = fields[1] == "duo" ? "duo " : fields[1];
    if (code != verbdata::recordKindCode(verb.kind))
        throw SourceError("the kind \"" + fields[1] + "\" does not fit \"" + fields[0] + "\"");
    if (fields[2] != "haben" && fields[2] != "sein")
        throw SourceError("the auxiliary must be haben or sein");
    verb.auxiliary = fields[2] == "sein" ? Auxiliary::Sein : Auxiliary::Haben;
    if (reflexive != !fields[3].empty())
        throw SourceError("a pronoun case (acc or dat) belongs to reflexive verbs only");
    if (reflexive && fields[3] != "acc" && fields[3] != "dat")
        throw SourceError("the pronoun case must be acc or dat");
    verb.pronoun = !reflexive           ? PronounCase::None
                   : fields[3] == "dat" ? PronounCase::Dative
                                        : PronounCase::Accusative;
    verb.meaning = fields[4];
    if (verb.meaning.empty()) throw SourceError("the English meaning is missing");
    if (fields.size() == 6 && fields[5] == "weak")
        entry.weak = true;
    else if (fields.size() == 6 && !fields[5].empty())
        entry.given = readParts(fields[5]);
    return entry;
}

} // namespace

std::vector<Verb> parseSource(std::string_view text) {
    std::vector<Entry> entries;
    PartsByCore partsByCore;
    std::set<std::string> listed;
    int number = 0;
    for (std::string_view raw : verbdata::splitLines(text)) {
        ++number;
        std::string line(verbdata::trimmed(raw));
        if (line.empty() || line.starts_with("#")) continue;
        try {
            Entry entry = readLine(line, number);
            std::string key = entry.verb.listed.starts_with("sich ") ? entry.verb.listed.substr(5)
                                                                     : entry.verb.listed;
            if (!listed.insert(key).second) throw SourceError("\"" + key + "\" is listed twice");
            if (entry.given) {
                auto [known, fresh] = partsByCore.emplace(entry.verb.core, *entry.given);
                if (!fresh && !sameParts(known->second, *entry.given))
                    throw SourceError("other principal parts of \"" + entry.verb.core +
                                      "\" were given before");
            }
            entries.push_back(std::move(entry));
        } catch (const SourceError& error) {
            throw SourceError("line " + std::to_string(number) + ": " + error.what());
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
        verbs.push_back(std::move(verb));
    }
    return verbs;
}

} // namespace verbgen
