// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped verb list and the catalogue the build makes from it: what it must cover, that no
// English meaning gives away a form that the learner is asked for, the order and uniqueness of
// its records, and the forms of the verbs whose lines were chosen with care.
#include "record_boxes.h"
#include "records.h"
#include "source.h"
#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using namespace verbgen;
using verbdata::RecordKind;

namespace {

const std::vector<Verb>& catalogue() {
    static const std::vector<Verb> verbs = [] {
        std::string text;
        if (!verbdata::readFile(VERB_SOURCE, text)) throw std::runtime_error("no verb list");
        return parseSource(text);
    }();
    return verbs;
}

// The records of the built catalogue by infinitive (in UTF-8), and the infinitives in file order.
struct BuiltCatalogue {
    RecordsByVerb records;
    std::vector<std::string> order;
};

std::string fromWindows1252(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

const BuiltCatalogue& built() {
    static const BuiltCatalogue catalogue = [] {
        std::string bytes;
        if (!verbdata::readFile(CATALOGUE_FILE, bytes)) throw std::runtime_error("no catalogue");
        std::vector<std::string_view> lines = verbdata::splitLines(bytes);
        if (lines.size() % verbdata::kRecordLines != 0)
            throw std::runtime_error("the catalogue does not hold whole records");
        BuiltCatalogue result;
        for (std::size_t start = 0; start < lines.size(); start += verbdata::kRecordLines) {
            std::vector<std::string> record;
            for (std::size_t i = 0; i < static_cast<std::size_t>(verbdata::kRecordLines); ++i)
                record.push_back(fromWindows1252(lines[start + i]));
            std::string infinitive(verbdata::lineValue(record[0]));
            result.order.push_back(infinitive);
            result.records.emplace(infinitive, std::move(record));
        }
        return result;
    }();
    return catalogue;
}

std::size_t position(const std::string& infinitive) {
    const std::vector<std::string>& order = built().order;
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), infinitive) -
                                    order.begin());
}

bool listed(const std::string& infinitive) {
    return std::any_of(catalogue().begin(), catalogue().end(),
                       [&](const Verb& verb) { return verb.listed == infinitive; });
}

std::set<std::string> lowerWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    for (char c : std::string(text) + " ") {
        if (c == ' ' || c == ',' || c == '(' || c == ')') {
            if (!word.empty()) words.insert(word);
            word.clear();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return words;
}

// The English verb after each "to" of a meaning ("to get up, to rise": get, rise).
std::set<std::string> englishVerbs(const std::string& meaning) {
    std::set<std::string> verbs;
    for (std::size_t at = meaning.find("to "); at != std::string::npos;
         at = meaning.find("to ", at + 1)) {
        if (at > 0 && std::isalpha(static_cast<unsigned char>(meaning[at - 1]))) continue;
        std::size_t end = meaning.find_first_of(" ,()", at + 3);
        verbs.insert(meaning.substr(at + 3, end == std::string::npos ? end : end - at - 3));
    }
    return verbs;
}

// The senses a meaning names: its parts between top-level commas, in lower case
// ("to sit down (on, next to), to settle (of dust)": two senses).
std::set<std::string> senses(const std::string& meaning) {
    std::set<std::string> result;
    std::string sense;
    int depth = 0;
    for (char c : meaning + ",") {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0) {
            result.emplace(verbdata::trimmed(sense));
            sense.clear();
        } else {
            sense += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

} // namespace

TEST(Catalogue, CoversWhatTheDefaultCatalogueMust) {
    std::map<RecordKind, int> kinds;
    int dative = 0;
    for (const Verb& verb : catalogue()) {
        ++kinds[verb.kind];
        if (verb.pronoun == PronounCase::Dative) ++dative;
    }
    EXPECT_GE(catalogue().size(), 1000u);
    EXPECT_GE(kinds[RecordKind::Sepa], 150);
    EXPECT_GE(kinds[RecordKind::Refl], 100);
    EXPECT_GE(kinds[RecordKind::Duo], 15);
    EXPECT_GE(dative, 10);
    for (const char* verb :
         {"dürfen",          "können",        "mögen",           "müssen",          "sollen",
          "wollen",          "sein",          "haben",           "werden",          "tun",
          "bringen",         "denken",        "kennen",          "nennen",          "rennen",
          "senden",          "wenden",        "brennen",         "wissen",          "Rad fahren",
          "Auto fahren",     "Ski laufen",    "spazieren gehen", "schwimmen gehen", "Angst haben",
          "Bescheid wissen", "verloren gehen"})
        EXPECT_TRUE(listed(verb)) << verb;
    for (const char* verb :
         {"geschehen",   "gelingen", "misslingen", "weben",   "untergehen",    "unterbringen",
          "dauern",      "regnen",   "schneien",   "baden",   "buchstabieren", "stattfinden",
          "besichtigen", "beenden",  "kündigen",   "drohen",  "gründen",       "betreffen",
          "betragen",    "bedauern", "ähneln",     "fördern", "füttern",       "donnern",
          "blitzen",     "hageln",   "nieseln"})
        EXPECT_TRUE(listed(verb)) << verb;
}

// The built catalogue holds every verb of the list once, in German dictionary order: case and
// umlauts folded, "sich" not counted, a blank before any letter.
TEST(Catalogue, BuiltFileHoldsEachVerbOnceInDictionaryOrder) {
    EXPECT_EQ(built().order.size(), catalogue().size());
    EXPECT_EQ(built().records.size(), built().order.size());
    const std::pair<const char*, const char*> before[] = {
        {"arbeiten", "sich ärgern"},
        {"sich ärgern", "atmen"},
        {"Rad fahren", "radeln"},
        {"zahlen", "zählen"},
        {"gründen", "grüßen"},
        {"regieren", "regnen"},
        {"stattfinden", "staunen"},
        {"sich vorstellen", "vorziehen"},
        // twins: the plain verb first, the reflexive one right after it
        {"setzen", "sich setzen"},
        {"anmelden", "sich anmelden"},
        {"verlassen", "sich verlassen"},
        {"waschen", "sich waschen"},
    };
    for (const auto& [first, second] : before) {
        EXPECT_LT(position(first), position(second)) << first << " before " << second;
        EXPECT_LT(position(second), built().order.size()) << second;
    }
    for (std::size_t i = 0; i < built().order.size(); ++i) {
        const std::string& verb = built().order[i];
        if (!verb.starts_with("sich ") || position(verb.substr(5)) == built().order.size())
            continue;
        EXPECT_EQ(position(verb.substr(5)) + 1, i) << verb << " right after its plain twin";
    }
}

// Forms of the built catalogue that follow from choices in the list: the ones a learner would
// otherwise be marked wrong for, read back from the file as the drill reads it.
TEST(Catalogue, BuiltFileHasTheChosenForms) {
    expectBoxes(built().records,
                {
                    // du imperative without -e after the ei of zeigen, steigen, schweigen
                    {"zeigen", 14, 33, "zeig"},
                    {"anzeigen", 14, 33, "zeig an"},
                    {"steigen", 14, 33, "steig"},
                    {"einsteigen", 14, 33, "steig ein"},
                    {"aussteigen", 14, 33, "steig aus"},
                    {"umsteigen", 14, 33, "steig um"},
                    {"schweigen", 14, 33, "schweig"},
                    {"verschweigen", 14, 33, "verschweig"},
                    {"sich entschuldigen", 14, 33, "entschuldige dich"},
                    {"besichtigen", 14, 33, "besichtige"},
                    // gebären in its current forms; backen with umlaut
                    {"gebären", 0, 6, "gebärst"},
                    {"gebären", 0, 8, "gebärt"},
                    {"gebären", 14, 33, "gebär"},
                    {"gebären", 3, 9, "geboren"},
                    {"backen", 0, 6, "bäckst"},
                    {"backen", 0, 8, "bäckt"},
                    {"backen", 1, 5, "backte"},
                    // the sense named by the meaning decides the forms
                    {"schaffen", 1, 5, "schaffte"},
                    {"schaffen", 3, 9, "geschafft"},
                    {"erschaffen", 1, 5, "erschuf"},
                    {"erschaffen", 3, 9, "erschaffen"},
                    {"sich vorstellen", 0, 9, "mich"},
                    {"sich vorstellen", 3, 6, "dich"},
                    {"sich vorstellen", 14, 33, "stell dich vor"},
                    {"wenden", 1, 5, "wandte"},
                    // impersonal verbs: only the persons in use, no imperative
                    {"regnen", 0, 8, "regnet"},
                    {"regnen", 0, 5, ""},
                    {"regnen", 0, 24, ""},
                    {"regnen", 14, 33, ""},
                    {"schneien", 3, 12, "geschneit"},
                    {"schneien", 3, 9, ""},
                    {"nieseln", 0, 8, "nieselt"},
                    {"hageln", 1, 8, "hagelte"},
                    {"donnern", 0, 6, ""},
                    {"blitzen", 0, 8, "blitzt"},
                    {"geschehen", 0, 8, "geschieht"},
                    {"geschehen", 0, 24, "geschehen"},
                    {"geschehen", 0, 5, ""},
                    {"geschehen", 3, 4, "ist"},
                    {"gelingen", 1, 8, "gelang"},
                    {"gelingen", 3, 20, "sind"},
                    {"misslingen", 3, 12, "misslungen"},
                    {"passieren", 0, 6, ""},
                    {"passieren", 0, 24, "passieren"},
                    {"dauern", 0, 24, "dauern"},
                    {"dauern", 0, 22, ""},
                    {"betragen", 0, 8, "beträgt"},
                    {"betreffen", 0, 8, "betrifft"},
                    {"stattfinden", 0, 16, "statt"},
                    {"stattfinden", 3, 12, "stattgefunden"},
                    {"stattfinden", 14, 36, ""},
                    // twins: each its own verb; verbs that are reflexive in standard German
                    {"setzen", 0, 5, "setze"},
                    {"sich setzen", 0, 5, "setze"},
                    {"sich setzen", 0, 9, "mich"},
                    {"sich setzen", 14, 33, "setz dich"},
                    {"sich fühlen", 0, 10, "dich"},
                    {"sich anmelden", 0, 13, "an"},
                    {"sich anmelden", 3, 9, "angemeldet"},
                    {"sich verlassen", 3, 5, "mich"},
                    {"sich verlassen", 3, 9, "verlassen"},
                    {"sich treffen", 1, 21, "trafen"},
                    {"sich einloggen", 0, 9, "mich"},
                    {"sich einloggen", 14, 33, "logg dich ein"},
                    {"sich ausloggen", 3, 6, "dich"},
                    {"sich lohnen", 0, 8, "lohnt"},
                    {"sich lohnen", 0, 12, "sich"},
                    {"sich lohnen", 0, 24, "lohnen"},
                    {"sich lohnen", 0, 5, ""},
                    {"sich lohnen", 14, 33, ""},
                    {"sich handeln", 0, 8, "handelt"},
                    {"sich handeln", 0, 24, ""},
                    {"ausziehen", 3, 1, "bin"},
                    {"sich ausziehen", 3, 1, "habe"},
                    // verbs whose subject is a thing: no ich, no imperative
                    {"vergehen", 1, 8, "verging"},
                    {"vergehen", 1, 5, ""},
                    {"vergehen", 14, 33, ""},
                    {"sich herumsprechen", 0, 8, "spricht"},
                    {"sich herumsprechen", 0, 12, "sich"},
                    {"sich herumsprechen", 0, 16, "herum"},
                    {"sich herumsprechen", 0, 6, ""},
                    {"sich herumsprechen", 14, 33, ""},
                    {"abflauen", 3, 20, "sind"},
                    {"abflauen", 3, 2, ""},
                    {"veralten", 0, 5, ""},
                    {"rauschen", 14, 33, ""},
                    {"verstreichen", 14, 33, ""},
                    {"sich ereignen", 1, 24, "ereigneten"},
                    {"sich ereignen", 1, 21, ""},
                    {"auftauen", 3, 1, "habe"},
                    // separable unter- and über- verbs
                    {"untergehen", 3, 9, "untergegangen"},
                    {"untergehen", 3, 1, "bin"},
                    {"unterbringen", 1, 5, "brachte"},
                    {"unterbringen", 1, 13, "unter"},
                    {"unterbringen", 3, 9, "untergebracht"},
                    {"überkochen", 3, 12, "übergekocht"},
                    {"überkochen", 3, 9, ""},
                    {"widerspiegeln", 3, 9, "widergespiegelt"},
                    {"leidtun", 0, 8, "tut"},
                    {"leidtun", 0, 16, "leid"},
                    {"leidtun", 3, 12, "leidgetan"},
                    {"recyceln", 0, 5, "recycle"},
                    {"recyceln", 3, 9, "recycelt"},
                    {"feststecken", 1, 5, "steckte"},
                    // the new base verbs

                    {"weben", 3, 9, "gewebt"},
                    // all persons where a person is the subject (du tust mir leid); none but
                    // the thing's where the person is a dative (mir steht ... zu)
                    {"leidtun", 0, 6, "tust"},
                    {"leidtun", 0, 21, "tun"},
                    {"leidtun", 14, 33, ""},
                    {"zustehen", 0, 5, ""},
                    {"zustehen", 0, 8, "steht"},
                    {"klappen", 0, 6, ""},
                    {"einleuchten", 0, 5, ""},
                    {"entfallen", 3, 4, "ist"},
                    {"entfallen", 3, 2, ""},
                    {"zerspringen", 0, 5, ""},
                    {"zerfallen", 0, 5, ""},
                    {"zerbrechen", 1, 8, "zerbrach"},
                    {"zerbrechen", 1, 5, ""},
                    // phrase verbs whose imperative nobody says, beside those that are said
                    {"Hunger haben", 14, 33, ""},
                    {"Hunger haben", 0, 5, "habe"},
                    {"Feuer fangen", 14, 33, ""},
                    {"verloren gehen", 14, 34, ""},
                    {"Spaß haben", 14, 33, "hab Spaß"},
                    {"stehen bleiben", 14, 33, "bleib stehen"},
                    // preterite-present verbs that are not modal
                    {"bedürfen", 0, 5, "bedarf"},
                    {"bedürfen", 7, 5, "bedürfte"},
                    {"bedürfen", 14, 33, ""},
                    {"vermögen", 0, 8, "vermag"},
                    {"vermögen", 3, 9, "vermocht"},
                    // two reflexive verbs of one spelling
                    {"sich vorstellen (etwas)", 0, 9, "mir"},
                    {"sich vorstellen (etwas)", 0, 13, "vor"},
                    {"sich vorstellen (etwas)", 3, 5, "mir"},
                    {"sich vorstellen (etwas)", 14, 33, "stell dir vor"},
                    // the form that current grammars give first
                    {"gelten", 7, 5, "gälte"},
                    {"saugen", 1, 5, "sog"},
                    {"genesen", 14, 33, "genese"},
                    {"innehalten", 14, 33, "halte inne"},
                    // new verbs
                    {"fortfahren", 0, 13, "fort"},
                    {"fortfahren", 3, 1, "habe"},
                    {"fortfahren", 3, 9, "fortgefahren"},
                    {"bevorstehen", 0, 8, "steht"},
                    {"bevorstehen", 0, 5, ""},
                    {"handhaben", 1, 5, "handhabte"},
                    {"handhaben", 3, 9, "gehandhabt"},
                    {"handhaben", 14, 33, "handhabe"},
                    {"stylen", 14, 33, "style"},
                    {"managen", 0, 6, "managst"},
                    {"managen", 3, 9, "gemanagt"},
                    {"managen", 14, 33, "manage"},
                    {"schinden", 3, 9, "geschunden"},
                    {"triefen", 1, 5, "triefte"},
                    {"Fahrrad fahren", 0, 16, "Fahrrad"},
                    {"Fahrrad fahren", 3, 1, "bin"},
                    {"sich vorbereiten", 3, 9, "vorbereitet"},
                    {"entscheiden", 3, 9, "entschieden"},
                    {"streiten", 1, 5, "stritt"},
                });
}

// The modal verbs are the six that the sheet calls "Modal"; the other preterite-present verbs
// (ich weiß, ich bedarf, ich vermag) conjugate as mixed verbs.
TEST(Catalogue, OnlyTheSixModalsAreModal) {
    const std::set<std::string> modals = {"dürfen", "können", "mögen",
                                          "müssen", "sollen", "wollen"};
    for (const Verb& verb : catalogue())
        EXPECT_EQ(verb.type == VerbType::Modal, modals.count(verb.listed) == 1) << verb.listed;
    const std::set<std::string> mixed = {"wissen", "bedürfen", "vermögen", "weiterwissen"};
    for (const Verb& verb : catalogue())
        if (mixed.count(verb.listed)) {
            EXPECT_EQ(typeCode(verb.type), 'm') << verb.listed;
        }
}

// A meaning that contained a word the sheet asks for would show the answer above the sheet:
// an auxiliary, a pronoun, a participle. The English verbs themselves ("to sing") and the
// words of the infinitive, which the first header line shows anyway, are not answers given
// away.
TEST(Catalogue, NoMeaningGivesAwayAForm) {
    for (const Verb& verb : catalogue()) {
        std::vector<std::string> lines = recordLines(verb);
        std::set<std::string> meaning = lowerWords(verb.meaning);
        for (const std::string& word : englishVerbs(verb.meaning))
            meaning.erase(word);
        for (const std::string& word : lowerWords(verb.listed))
            meaning.erase(word);
        for (std::size_t i = 3; i < lines.size(); ++i) {
            if (verbdata::lineValue(lines[i]) == verb.meaning) continue;
            if (verbdata::lineValue(lines[i]) == verb.listed) continue;
            for (const std::string& word : lowerWords(verbdata::lineValue(lines[i])))
                EXPECT_TRUE(word.size() < 3 || !meaning.count(word))
                    << verb.listed << ": \"" << verb.meaning << "\" holds \"" << word << "\"";
        }
    }
}

// A learner must know which verb is asked: no two meanings name the same senses, in whatever
// order ("to limit, to restrict" and "to restrict, to limit" would).
TEST(Catalogue, NoTwoMeaningsNameTheSameSenses) {
    std::map<std::set<std::string>, std::string> seen;
    for (const Verb& verb : catalogue()) {
        auto [first, fresh] = seen.emplace(senses(verb.meaning), verb.listed);
        EXPECT_TRUE(fresh) << verb.listed << " \"" << verb.meaning << "\" names the senses of "
                           << first->second;
    }
}
