// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include "conjugate.h"
#include "source.h"
#include "verbdata/windows1252.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace verbgen {

namespace {

using verbdata::RecordKind;
using Columns = std::array<std::string, 4>;

// The mark of alternatives in a label (verbdata::kAlternativeMark), here in UTF-8.
constexpr const char* kMark = "\u00A6";

constexpr std::array<const char*, verbdata::kTenseCount> kTenseTags = {
    "present",        "past",           "future",          "perfect",          "pluperfect",
    "future perfect", "subj I",         "subj II",         "past subj I",      "past subj II",
    "future subj I",  "future subj II", "fut perf subj I", "fut perf subj II", "imperative"};

// Sheet rows 1 to 4 of the left half, then of the right half.
constexpr std::array<Person, 8> kRowPerson = {Ich, Du, Sie, Er, Wir, Ihr, Sie, Sie};
constexpr std::array<const char*, 8> kRowTag = {"ich", "du",  "Sie", "er",
                                                "wir", "ihr", "Sie", "sie"};

const Paradigm& pronouns(PronounCase pronounCase) {
    static const Paradigm accusative = {"mich", "dich", "sich", "uns", "euch", "sich"};
    static const Paradigm dative = {"mir", "dir", "sich", "uns", "euch", "sich"};
    return pronounCase == PronounCase::Dative ? dative : accusative;
}

Verb auxiliaryVerb(const char* infinitive, PrincipalParts parts) {
    Verb verb;
    verb.listed = verb.core = verb.base = infinitive;
    verb.parts = parts;
    verb.type = VerbType::Irregular;
    return verb;
}

const Verb& habenVerb() {
    static const Verb verb = auxiliaryVerb("haben", {"hat", "hatte", "gehabt", "", 1, {}});
    return verb;
}
const Verb& seinVerb() {
    static const Verb verb = auxiliaryVerb("sein", {"ist", "war", "gewesen", "", 1, {}});
    return verb;
}
const Verb& werdenVerb() {
    static const Verb verb = auxiliaryVerb("werden", {"wird", "wurde", "geworden", "", 1, {}});
    return verb;
}
const Conjugation& haben() {
    static const Conjugation c = conjugate(habenVerb());
    return c;
}
const Conjugation& sein() {
    static const Conjugation c = conjugate(seinVerb());
    return c;
}
const Conjugation& werden() {
    static const Conjugation c = conjugate(werdenVerb());
    return c;
}

// What one tense puts in a row: the finite verb of a simple tense, or the auxiliary and the
// non-finite verb of a compound one (and haben/sein after the participle in the future perfect).
struct TenseWords {
    const Paradigm* finite = nullptr;
    const Paradigm* auxiliary = nullptr;
    std::string nonFinite;
    std::string perfectInfinitive;
};

// The conjugations that make up a verb's forms: its own and those of its auxiliaries.
struct Forms {
    Conjugation verb;
    const Conjugation* haben = nullptr;
    const Conjugation* sein = nullptr;
    const Conjugation* werden = nullptr;
};

TenseWords tenseWords(int tense, const Verb& verb, const Forms& forms) {
    const Conjugation& c = forms.verb;
    const Conjugation& perfect = verb.auxiliary == Auxiliary::Sein ? *forms.sein : *forms.haben;
    const char* perfectInfinitive = verb.auxiliary == Auxiliary::Sein ? "sein" : "haben";
    switch (tense) {
    case 0:
        return {&c.present, nullptr, "", ""};
    case 1:
        return {&c.preterite, nullptr, "", ""};
    case 2:
        return {nullptr, &forms.werden->present, c.infinitive, ""};
    case 3:
        return {nullptr, &perfect.present, c.participle, ""};
    case 4:
        return {nullptr, &perfect.preterite, c.participle, ""};
    case 5:
        return {nullptr, &forms.werden->present, c.participle, perfectInfinitive};
    case 6:
        return {&c.subjunctive1, nullptr, "", ""};
    case 7:
        return {&c.subjunctive2, nullptr, "", ""};
    case 8:
        return {nullptr, &perfect.subjunctive1, c.participle, ""};
    case 9:
        return {nullptr, &perfect.subjunctive2, c.participle, ""};
    case 10:
        return {nullptr, &forms.werden->subjunctive1, c.infinitive, ""};
    case 11:
        return {nullptr, &forms.werden->subjunctive2, c.infinitive, ""};
    case 12:
        return {nullptr, &forms.werden->subjunctive1, c.participle, perfectInfinitive};
    default:
        return {nullptr, &forms.werden->subjunctive2, c.participle, perfectInfinitive};
    }
}

// Whether a verb has the person of sheet row `row` (0 to 7): impersonal verbs have only
// er/sie/es (row 3) and some the plural sie (row 7) too.
bool hasRow(const Verb& verb, std::size_t row) {
    switch (verb.persons) {
    case Persons::All:
        return true;
    case Persons::ThirdSingular:
        return row == 3;
    case Persons::Third:
        return row == 3 || row == 7;
    }
    return true;
}

// The four columns of one sheet row: one word per box.
Columns rowColumns(const Verb& verb, const TenseWords& words, Person person) {
    Columns columns;
    const std::string& pronoun = pronouns(verb.pronoun)[person];
    if (words.finite) {
        columns[1] = (*words.finite)[person];
        if (verb.kind == RecordKind::Refl) columns[2] = pronoun;
        columns[3] = verb.kind == RecordKind::Duo ? verb.word : verb.particle;
        return columns;
    }
    columns[0] = (*words.auxiliary)[person];
    if (verb.kind == RecordKind::Refl) columns[1] = pronoun;
    if (verb.kind == RecordKind::Duo) columns[1] = verb.word;
    columns[2] = words.nonFinite;
    columns[3] = words.perfectInfinitive;
    return columns;
}

std::string joined(std::initializer_list<std::string> words) {
    std::string text;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

// E33 to E36: du form and the words after it, ihr form likewise, the Sie form of the verb and
// the words after "Sie".
std::array<std::string, 4> imperativeBoxes(const Verb& verb, const Conjugation& c) {
    if (c.imperativeDu.empty()) return {};
    std::string after = verb.kind == RecordKind::Duo ? verb.word : verb.particle;
    if (verb.kind != RecordKind::Refl)
        return {joined({c.imperativeDu, after}), joined({c.imperativeIhr, after}), c.imperativeSie,
                after};
    const Paradigm& p = pronouns(verb.pronoun);
    return {joined({c.imperativeDu, p[Du], after}), joined({c.imperativeIhr, p[Ihr], after}),
            c.imperativeSie, joined({p[Sie], after})};
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string formTag(RecordKind kind, int tense, int box) {
    std::string person =
        box > 32 ? (box == 33   ? "du"
                    : box == 34 ? "ihr"
                                : "Sie")
                 : kRowTag[static_cast<std::size_t>((box - 1) % 4 + (box > 16 ? 4 : 0))];
    return std::string(verbdata::recordKindCode(kind)) + " " +
           padded(kTenseTags[static_cast<std::size_t>(tense)], 16) + " " + padded(person, 3) +
           " E" + std::to_string(box);
}

// headerLine1 (the infinitive) and headerLine2 (the meaning) of a tense; the labels of
// tense 0 start with the type code and the variant count.
std::array<std::string, 2> headerLines(const Verb& verb, int tense) {
    std::string tag = kTenseTags[static_cast<std::size_t>(tense)];
    if (tense == 0) {
        int variants = verb.parts ? verb.parts->participleForms : 1;
        return {verbdata::makeLine(
                    std::string(1, typeCode(verb.type)) + " type, " + tag + " head 1", verb.listed),
                verbdata::makeLine(std::to_string(variants) + " variants, " + tag + " head 2",
                                   verb.meaning)};
    }
    std::string kind(verbdata::recordKindCode(verb.kind));
    return {verbdata::makeLine(kind + " " + padded(tag, 16) + " head 1", verb.listed),
            verbdata::makeLine(kind + " " + padded(tag, 16) + " head 2", verb.meaning)};
}

// The word (or, in the imperative row, words) of one sheet box in one tense.
std::string boxWord(const Verb& verb, const Forms& forms, int tense, int box) {
    if (box > 32) return imperativeBoxes(verb, forms.verb)[static_cast<std::size_t>(box - 33)];
    auto row = static_cast<std::size_t>((box - 1) % 4 + (box > 16 ? 4 : 0));
    auto column = static_cast<std::size_t>(((box - 1) % 16) / 4);
    if (!hasRow(verb, row)) return "";
    return rowColumns(verb, tenseWords(tense, verb, forms), kRowPerson[row])[column];
}

// The verb's forms first, then every way of making them with another standard form: each other
// principal part, and each of those with the other standard endings, also of the auxiliaries
// (du wärest gegangen beside du wärst gegangen).
std::vector<Forms> formsOf(const Verb& verb) {
    static const Conjugation otherHaben = otherEndings(habenVerb(), haben());
    static const Conjugation otherSein = otherEndings(seinVerb(), sein());
    static const Conjugation otherWerden = otherEndings(werdenVerb(), werden());
    std::vector<Forms> all;
    Conjugation own = conjugate(verb);
    all.push_back({own, &haben(), &sein(), &werden()});
    all.push_back({own, &otherHaben, &otherSein, &otherWerden});
    all.push_back({otherEndings(verb, own), &haben(), &sein(), &werden()});
    for (const Verb& other : withOtherParts(verb)) {
        Conjugation c = conjugate(other);
        all.push_back({otherEndings(other, c), &haben(), &sein(), &werden()});
        all.push_back({std::move(c), &haben(), &sein(), &werden()});
    }
    return all;
}

// The other standard forms of one box, in the order first made, without repeats.
std::vector<std::string> boxAlternatives(const Verb& verb, const std::vector<Forms>& forms,
                                         int tense, int box) {
    std::vector<std::string> others;
    std::string first = boxWord(verb, forms.front(), tense, box);
    if (first.empty()) return others;
    for (auto f = forms.begin() + 1; f != forms.end(); ++f) {
        std::string word = boxWord(verb, *f, tense, box);
        if (!word.empty() && word != first &&
            std::find(others.begin(), others.end(), word) == others.end())
            others.push_back(std::move(word));
    }
    return others;
}

std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A form line. Its label is the usual tag, or, where the box has other standard forms, the box
// number and the forms behind the mark ¦ ("E6 ¦sendetest"), or the forms alone where the
// number leaves no room for them; they must fit in the label.
std::string formLine(const Verb& verb, const std::vector<Forms>& forms, int tense, int box) {
    std::string word = boxWord(verb, forms.front(), tense, box);
    std::vector<std::string> others = boxAlternatives(verb, forms, tense, box);
    if (others.empty()) return verbdata::makeLine(formTag(verb.kind, tense, box), word);
    std::string list;
    for (const std::string& other : others)
        list += kMark + other;
    std::string label = "E" + std::to_string(box) + " " + list;
    if (characters(label) > verbdata::kLabelWidth) label = list;
    std::size_t length = characters(label);
    if (length > verbdata::kLabelWidth)
        throw SourceError(verb.line, "the other standard forms of " + word + " in the " +
                                         kTenseTags[static_cast<std::size_t>(tense)] +
                                         " need a label of " + std::to_string(length) +
                                         " characters, more than " +
                                         std::to_string(verbdata::kLabelWidth) + ": " + label);
    return label + std::string(verbdata::kLabelWidth - length, ' ') + word;
}

std::size_t utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
}

} // namespace

std::vector<std::string> recordLines(const Verb& verb) {
    const std::vector<Forms> forms = formsOf(verb);
    const std::string kind(verbdata::recordKindCode(verb.kind));
    std::vector<std::string> lines;
    lines.reserve(verbdata::kRecordLines);
    lines.push_back(verbdata::makeLine(kind + " infinitive", verb.listed));
    for (int tense = 0; tense < verbdata::kTenseCount; ++tense) {
        for (const std::string& line : headerLines(verb, tense))
            lines.push_back(line);
        for (int box : verbdata::tenseBlockOf(verb.kind, tense).boxes)
            lines.push_back(formLine(verb, forms, tense, box));
    }
    while (lines.size() < static_cast<std::size_t>(verbdata::kRecordLines))
        lines.push_back(verbdata::makeLine(kind + " unused", ""));
    return lines;
}

std::string sortKey(std::string_view listed) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> folds = {
        {{"ä", "a"}, {"Ä", "a"}, {"ö", "o"}, {"Ö", "o"}, {"ü", "u"}, {"Ü", "u"}, {"ß", "ss"}}};
    if (listed.starts_with("sich ")) listed.remove_prefix(5);
    std::string key;
    for (std::size_t i = 0; i < listed.size();) {
        auto fold = std::find_if(folds.begin(), folds.end(), [&](const auto& f) {
            return listed.substr(i).starts_with(f.first);
        });
        if (fold != folds.end()) {
            key += fold->second;
            i += fold->first.size();
            continue;
        }
        char c = listed[i++];
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

std::string catalogueBytes(std::vector<Verb> verbs) {
    auto withoutSich = [](const std::string& listed) {
        return listed.starts_with("sich ") ? toWindows1252(listed.substr(5))
                                           : toWindows1252(listed);
    };
    std::stable_sort(verbs.begin(), verbs.end(), [&](const Verb& a, const Verb& b) {
        std::string keyA = sortKey(a.listed), keyB = sortKey(b.listed);
        if (keyA != keyB) return keyA < keyB;
        if (std::string bytesA = withoutSich(a.listed), bytesB = withoutSich(b.listed);
            bytesA != bytesB)
            return bytesA < bytesB;
        // Twins: the plain verb before the reflexive one ("setzen", "sich setzen").
        return !a.listed.starts_with("sich ") && b.listed.starts_with("sich ");
    });
    std::string text;
    for (const Verb& verb : verbs)
        for (const std::string& line : recordLines(verb)) {
            text += line;
            text += "\r\n";
        }
    return toWindows1252(text);
}

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = utf8Length(lead);
        if (length == 0 || i + length > utf8.size())
            throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
        unsigned long code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
            code = (code << 6) | (next & 0x3F);
        }
        // C1 controls are not text here.
        const std::optional<char> byte =
            code >= 0x80 && code < 0xA0 ? std::nullopt
                                        : verbdata::windows1252Byte(static_cast<char32_t>(code));
        if (!byte)
            throw std::runtime_error("a character that Windows-1252 cannot hold at byte " +
                                     std::to_string(i));
        out += *byte;
        i += length;
    }
    return out;
}

} // namespace verbgen
