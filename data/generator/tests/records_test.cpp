// SPDX-License-Identifier: GPL-3.0-or-later
// The records as the programs read them: labels and codes, header lines, one word per box in
// the columns of each kind, the imperative row, the order of the catalogue and its bytes.
#include "record_boxes.h"
#include "records.h"
#include "source.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <map>

using namespace verbgen;
using verbdata::RecordKind;

namespace {

constexpr const char* kSource = R"(
rufen          | nons | haben |     | to call             | ruft, rief, gerufen
an+rufen       | sepa | haben |     | to phone            |
fahren         | nons | sein  |     | to travel           | fährt, fuhr, gefahren
Rad fahren     | duo  | sein  |     | to cycle            |
sich waschen   | refl | haben | acc | to wash (oneself)   | wäscht, wusch, gewaschen
sich an+ziehen | refl | haben | acc | to get dressed      | zieht, zog, gezogen
sich vor+stellen | refl | haben | dat | to imagine      |
lernen         | nons | haben |     | to learn            |
können         | nons | haben |     | can                 | kann, konnte, gekonnt
senden         | nons | haben |     | to send             | sendet, sandte/sendete, gesandt/gesendet, sendete
zeigen         | nons | haben |     | to show             |
an+zeigen      | sepa | haben |     | to report           |
steigen        | nons | sein  |     | to climb            | steigt, stieg, gestiegen
ein+steigen    | sepa | sein  |     | to get on           |
regnen         | nons | haben |     | to rain             |                     | es
geschehen      | nons | sein  |     | to happen           | geschieht, geschah, geschehen | 3
finden         | nons | haben |     | to find             | findet, fand, gefunden
statt+finden   | sepa | haben |     | to take place       |                     | 3
halten         | nons | haben |     | to hold             | hält, hielt, gehalten | | halte/halt
inne+halten    | sepa | haben |     | to pause            |
managen        | nons | haben |     | to manage           |                     |   | manage
haben          | nons | haben |     | to have             | hat, hatte, gehabt
Hunger haben   | duo  | haben |     | to be hungry        |                     |   | -
leid+tun       | sepa | haben |     | to be a pity        | tut, tat, getan     |   | -
be~dürfen      | nons | haben |     | to require          | bedarf, bedurfte, bedurft | | -
)";

const RecordsByVerb& records() {
    static const RecordsByVerb all = [] {
        RecordsByVerb map;
        for (const Verb& verb : parseSource(kSource))
            map[verb.listed] = recordLines(verb);
        return map;
    }();
    return all;
}

} // namespace

TEST(Records, EveryRecordHas395LabelledLinesWithItsCodes) {
    const std::map<std::string, std::array<std::string, 3>> codes = {
        {"rufen", {"nons", "s", "1"}},      {"anrufen", {"sepa", "s", "1"}},
        {"Rad fahren", {"duo ", "s", "1"}}, {"sich waschen", {"refl", "s", "1"}},
        {"lernen", {"nons", "w", "1"}},     {"können", {"nons", "d", "1"}},
        {"senden", {"nons", "m", "2"}},
    };
    for (const auto& [listed, code] : codes) {
        const std::vector<std::string>& lines = records().at(listed);
        ASSERT_EQ(lines.size(), 395u) << listed;
        for (const std::string& line : lines)
            EXPECT_GE(line.size(), 30u) << listed;
        EXPECT_EQ(lines[0].substr(0, 4), code[0]) << listed;
        EXPECT_EQ(lines[1].substr(0, 1), code[1]) << listed;
        EXPECT_EQ(lines[2].substr(0, 1), code[2]) << listed;
        EXPECT_EQ(verbdata::lineValue(lines[0]), listed);
        RecordKind kind = *verbdata::recordKindFromCode(lines[0]);
        for (int tense = 0; tense < verbdata::kTenseCount; ++tense) {
            int start = verbdata::tenseBlockOf(kind, tense).startLine;
            EXPECT_EQ(verbdata::lineValue(lines[start]), listed) << listed << tense;
            EXPECT_EQ(verbdata::lineValue(lines[start + 1]),
                      verbdata::lineValue(records().at(listed)[2]));
        }
    }
    EXPECT_EQ(verbdata::lineValue(records().at("sich waschen")[2]), "to wash (oneself)");
    // Lines after the last block of the shorter kinds are filler without a value.
    EXPECT_EQ(verbdata::lineValue(records().at("rufen")[250]), "");
    EXPECT_EQ(verbdata::lineValue(records().at("rufen")[394]), "");
}

TEST(Records, WordsGoInTheColumnsOfTheirKind) {
    expectBoxes(records(),
                {
                    // nons: c2 finite verb; c1 auxiliary and c3 participle; c4 haben/sein
                    {"rufen", 0, 5, "rufe"},
                    {"rufen", 0, 7, "rufen"}, // formal Sie
                    {"rufen", 0, 24, "rufen"},
                    {"fahren", 3, 4, "ist"},
                    {"fahren", 3, 12, "gefahren"},
                    {"fahren", 5, 16, "sein"},
                    {"fahren", 9, 2, "wärst"},
                    {"fahren", 13, 17, "würden"},
                    // sepa: particle in c4 of the simple tenses, joined in the compound ones
                    {"anrufen", 0, 6, "rufst"},
                    {"anrufen", 0, 14, "an"},
                    {"anrufen", 2, 9, "anrufen"},
                    {"anrufen", 3, 25, "angerufen"},
                    {"anrufen", 12, 30, "haben"},
                    // refl: pronoun in c3 of the simple tenses, c2 of the compound ones
                    {"sich waschen", 0, 10, "dich"},
                    {"sich waschen", 0, 14, ""},
                    {"sich waschen", 1, 6, "wuschst"},
                    {"sich waschen", 3, 5, "mich"},
                    {"sich waschen", 3, 23, "sich"},
                    {"sich anziehen", 0, 16, "an"},
                    {"sich anziehen", 4, 9, "angezogen"},
                    {"sich vorstellen", 0, 9, "mir"},
                    {"sich vorstellen", 8, 22, "euch"},
                    // duo: first word in c4 of the simple tenses, c2 of the compound ones
                    {"Rad fahren", 0, 13, "Rad"},
                    {"Rad fahren", 0, 8, "fährt"},
                    {"Rad fahren", 3, 5, "Rad"},
                    {"Rad fahren", 5, 13, "sein"},
                    // the variant shown is the first participle
                    {"senden", 3, 9, "gesandt"},
                });
}

TEST(Records, ImperativeRow) {
    struct Case {
        const char* verb;
        std::array<const char*, 4> boxes;
    };
    const Case cases[] = {
        {"lernen", {"lern", "lernt", "lernen", "(no line)"}},
        {"anrufen", {"ruf an", "ruft an", "rufen", "an"}},
        {"sich waschen", {"wasch dich", "wascht euch", "waschen", "sich"}},
        {"sich anziehen", {"zieh dich an", "zieht euch an", "ziehen", "sich an"}},
        {"sich vorstellen", {"stell dir vor", "stellt euch vor", "stellen", "sich vor"}},
        {"Rad fahren", {"fahr Rad", "fahrt Rad", "fahren", "Rad"}},
        {"können", {"", "", "", "(no line)"}},
        // the -ig of zeig, steig belongs to the stem's ei: no -e, the particle follows
        {"anzeigen", {"zeig an", "zeigt an", "zeigen", "an"}},
        {"einsteigen", {"steig ein", "steigt ein", "steigen", "ein"}},
        // impersonal verbs have no imperative
        {"regnen", {"", "", "", "(no line)"}},
        {"geschehen", {"", "", "", "(no line)"}},
        {"stattfinden", {"", "", "", ""}},
        // given where no rule gives it, for every verb of the core; none where nobody says it
        {"halten", {"halte", "haltet", "halten", "(no line)"}},
        {"innehalten", {"halte inne", "haltet inne", "halten", "inne"}},
        {"managen", {"manage", "managt", "managen", "(no line)"}},
        {"haben", {"hab", "habt", "haben", "(no line)"}},
        {"Hunger haben", {"", "", "", ""}},
        {"leidtun", {"", "", "", ""}},
        {"bedürfen", {"", "", "", "(no line)"}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxValue(records().at(c.verb), 14, 33 + i), c.boxes[i]) << c.verb << i;
}

// Impersonal verbs fill only the rows of the persons they are used in: es regnet; es geschieht,
// sie geschehen. Every other box, the formal Sie included, stays empty in every tense.
TEST(Records, ImpersonalVerbsFillOnlyTheirPersons) {
    expectBoxes(
        records(),
        {
            // es: only the er/sie/es row (box 8 the finite verb; 4 and 12 auxiliary, participle)
            {"regnen", 0, 8, "regnet"},
            {"regnen", 0, 5, ""},
            {"regnen", 0, 6, ""},
            {"regnen", 0, 7, ""},
            {"regnen", 0, 24, ""},
            {"regnen", 1, 8, "regnete"},
            {"regnen", 1, 21, ""},
            {"regnen", 3, 4, "hat"},
            {"regnen", 3, 12, "geregnet"},
            {"regnen", 3, 1, ""},
            {"regnen", 3, 9, ""},
            {"regnen", 3, 20, ""},
            {"regnen", 3, 28, ""},
            {"regnen", 5, 16, "haben"},
            {"regnen", 5, 13, ""},
            {"regnen", 7, 8, "regnete"},
            // 3: er/sie/es and the plural sie
            {"geschehen", 0, 8, "geschieht"},
            {"geschehen", 0, 24, "geschehen"},
            {"geschehen", 0, 6, ""},
            {"geschehen", 0, 7, ""},
            {"geschehen", 0, 23, ""},
            {"geschehen", 1, 24, "geschahen"},
            {"geschehen", 3, 4, "ist"},
            {"geschehen", 3, 20, "sind"},
            {"geschehen", 3, 28, "geschehen"},
            {"geschehen", 3, 3, ""},
            {"geschehen", 3, 19, ""},
            {"geschehen", 7, 8, "geschähe"},
            {"geschehen", 13, 20, "würden"},
            {"geschehen", 13, 32, "sein"},
            // a separable impersonal verb: the particle only beside the forms in use
            {"stattfinden", 0, 8, "findet"},
            {"stattfinden", 0, 16, "statt"},
            {"stattfinden", 0, 32, "statt"},
            {"stattfinden", 0, 14, ""},
            {"stattfinden", 0, 30, ""},
            {"stattfinden", 3, 12, "stattgefunden"},
            {"stattfinden", 3, 9, ""},
        });
}

TEST(Records, SortKeyFoldsCaseUmlautsAndSich) {
    EXPECT_EQ(sortKey("sich Ärgern"), "argern");
    EXPECT_EQ(sortKey("Rad fahren"), "rad fahren");
    EXPECT_EQ(sortKey("grüßen"), "grussen");
    EXPECT_LT(sortKey("Rad fahren"), sortKey("radeln"));
    EXPECT_LT(sortKey("arbeiten"), sortKey("sich ärgern"));
    EXPECT_LT(sortKey("sich ärgern"), sortKey("atmen"));
}

TEST(Records, CatalogueIsSortedWindows1252WithCrLf) {
    std::string bytes = catalogueBytes(parseSource(R"(
zählen         | nons | haben |     | to count   |
zahlen         | nons | haben |     | to pay     |
radeln         | nons | sein  |     | to cycle   |
Rad fahren     | duo  | sein  |     | to cycle   | fährt, fuhr, gefahren
sich ärgern    | refl | haben | acc | to be annoyed |
arbeiten       | nons | haben |     | to work    |
)"));
    std::vector<std::string_view> lines = verbdata::splitLines(bytes);
    ASSERT_EQ(lines.size(), 6u * 395u);
    std::vector<std::string_view> order;
    for (std::size_t k = 0; k < 6; ++k)
        order.push_back(verbdata::lineValue(lines[k * 395]));
    EXPECT_EQ(order, (std::vector<std::string_view>{"arbeiten", "sich \xE4rgern", "Rad fahren",
                                                    "radeln", "zahlen", "z\xE4hlen"}));
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++breaks;
            EXPECT_EQ(bytes[i - 1], '\r');
        }
    EXPECT_EQ(breaks, lines.size());
}

// Twins stand side by side, the plain verb first, in whichever order the list gives them; the
// lookup and the trim tool rely on it.
TEST(Records, PlainVerbComesBeforeItsReflexiveTwin) {
    std::string bytes = catalogueBytes(parseSource(R"(
sich setzen    | refl | haben | acc | to sit down       |
setzen         | nons | haben |     | to put            |
sich treffen   | refl | haben | acc | to meet (up)      | trifft, traf, getroffen
treffen        | nons | haben |     | to hit            |
sich an+melden | refl | haben | acc | to sign up        |
an+melden      | sepa | haben |     | to register (sb)  |
sich ärgern    | refl | haben | acc | to be annoyed     |
ärgern         | nons | haben |     | to annoy          |
)"));
    std::vector<std::string_view> lines = verbdata::splitLines(bytes);
    ASSERT_EQ(lines.size(), 8u * 395u);
    std::vector<std::string_view> order;
    for (std::size_t k = 0; k < 8; ++k)
        order.push_back(verbdata::lineValue(lines[k * 395]));
    EXPECT_EQ(order, (std::vector<std::string_view>{"anmelden", "sich anmelden", "\xE4rgern",
                                                    "sich \xE4rgern", "setzen", "sich setzen",
                                                    "treffen", "sich treffen"}));
}

TEST(Records, Windows1252Conversion) {
    EXPECT_EQ(toWindows1252("Grüße, Bär, Öl"), "Gr\xFC\xDF"
                                               "e, B\xE4r, \xD6l");
    // What Windows-1252 holds where Latin-1 has control codes, as in meanings pasted from an
    // English dictionary.
    EXPECT_EQ(toWindows1252("5 € – “to go” – it’s … Š Ÿ ƒ ™"),
              "5 \x80 \x96 \x93to go\x94 \x96 it\x92s \x85 \x8A \x9F \x83 \x99");
    for (const char* text : {"→", "\xC2\x81", "\xC2\x90", "\xC3", "\xA4", "Ł"})
        EXPECT_THROW(toWindows1252(text), std::runtime_error) << text;
}
