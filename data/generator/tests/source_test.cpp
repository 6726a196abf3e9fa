// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the verb list: the marks that give a verb its structure, where its principal parts
// come from, the type and variant count it gets, and the faults the reader refuses.
#include "records.h"
#include "source.h"

#include <gtest/gtest.h>

#include <string>

using namespace verbgen;
using verbdata::RecordKind;

namespace {

Verb only(const std::string& source) {
    std::vector<Verb> verbs = parseSource(source);
    EXPECT_EQ(verbs.size(), 1u);
    return verbs.empty() ? Verb{} : verbs.front();
}

const Verb& find(const std::vector<Verb>& verbs, const std::string& listed) {
    for (const Verb& verb : verbs)
        if (verb.listed == listed) return verb;
    throw std::runtime_error("not listed: " + listed);
}

} // namespace

TEST(Source, MarksGiveTheStructureAndTheListedForm) {
    struct Case {
        const char* line;
        const char* listed;
        RecordKind kind;
        const char* word;
        const char* particle;
        const char* prefix;
        const char* core;
    };
    const Case cases[] = {
        {"lernen | nons | haben | | to learn", "lernen", RecordKind::Nons, "", "", "", "lernen"},
        {"an+rufen | sepa | haben | | to phone", "anrufen", RecordKind::Sepa, "", "an", "",
         "rufen"},
        {"sich an+ziehen | refl | haben | acc | to dress", "sich anziehen", RecordKind::Refl, "",
         "an", "", "ziehen"},
        {"an+er~kennen | sepa | haben | | to acknowledge", "anerkennen", RecordKind::Sepa, "", "an",
         "er", "erkennen"},
        {"miss~ver~stehen | nons | haben | | to misunderstand", "missverstehen", RecordKind::Nons,
         "", "", "missver", "missverstehen"},
        {"Rad fahren | duo | sein | | to cycle", "Rad fahren", RecordKind::Duo, "Rad", "", "",
         "fahren"},
        {"spazieren gehen | duo | sein | | to go for a walk", "spazieren gehen", RecordKind::Duo,
         "spazieren", "", "", "gehen"},
        // a sense in brackets is shown after the verb and is no part of its structure
        {"sich vor+stellen (etwas) | refl | haben | dat | to imagine", "sich vorstellen (etwas)",
         RecordKind::Refl, "", "vor", "", "stellen"},
        {"Fahrrad fahren (ugs) | duo | sein | | to cycle", "Fahrrad fahren (ugs)", RecordKind::Duo,
         "Fahrrad", "", "", "fahren"},
    };
    for (const Case& c : cases) {
        Verb verb = only(c.line);
        EXPECT_EQ(verb.listed, c.listed) << c.line;
        EXPECT_EQ(verb.kind, c.kind) << c.line;
        EXPECT_EQ(verb.word, c.word) << c.line;
        EXPECT_EQ(verb.particle, c.particle) << c.line;
        EXPECT_EQ(verb.prefix, c.prefix) << c.line;
        EXPECT_EQ(verb.core, c.core) << c.line;
    }
}

TEST(Source, ColumnsGiveAuxiliaryCaseAndMeaning) {
    Verb verb = only("  sich vor+stellen | refl | haben | dat | to imagine  ");
    EXPECT_EQ(verb.auxiliary, Auxiliary::Haben);
    EXPECT_EQ(verb.pronoun, PronounCase::Dative);
    EXPECT_EQ(verb.meaning, "to imagine");
    EXPECT_EQ(only("gehen | nons | sein | | to go | geht, ging, gegangen").auxiliary,
              Auxiliary::Sein);
    EXPECT_EQ(only("sich freuen | refl | haben | acc | to be glad").pronoun,
              PronounCase::Accusative);
}

TEST(Source, PartsComeFromTheLineTheSameVerbOrTheBaseVerb) {
    const std::vector<Verb> verbs = parseSource(R"(
# comment lines and blank lines are skipped

stehen       | nons | haben | | to stand      | steht, stand, gestanden, stünde/stände
ver~stehen   | nons | haben | | to understand |
auf+stehen   | sepa | sein  | | to get up     |
hängen       | nons | haben | | to hang       | hängt, hing, gehangen
auf+hängen   | sepa | haben | | to hang up    | weak
be~reiten    | nons | haben | | to prepare    | weak
vor+be~reiten | sepa | haben | | to prepare   | weak
be~suchen    | nons | haben | | to visit      |
senden       | nons | haben | | to send       | sendet, sandte/sendete, gesandt/gesendet, sendete
)");
    const Verb& verstehen = find(verbs, "verstehen");
    ASSERT_TRUE(verstehen.parts);
    EXPECT_EQ(verstehen.parts->preterite, "verstand");
    EXPECT_EQ(verstehen.parts->participle, "verstanden");
    EXPECT_EQ(verstehen.parts->subjunctive2, "verstünde");
    EXPECT_EQ(find(verbs, "aufstehen").parts->participle, "gestanden");
    EXPECT_FALSE(find(verbs, "aufhängen").parts);
    EXPECT_FALSE(find(verbs, "bereiten").parts);
    EXPECT_FALSE(find(verbs, "vorbereiten").parts);
    EXPECT_FALSE(find(verbs, "besuchen").parts);
    const Verb& senden = find(verbs, "senden");
    EXPECT_EQ(senden.parts->preterite, "sandte");
    EXPECT_EQ(senden.parts->participle, "gesandt");
    EXPECT_EQ(senden.parts->participleForms, 2);
}

TEST(Source, TypeFollowsTheBaseVerbAndTheParts) {
    const std::vector<Verb> verbs = parseSource(R"(
lernen        | nons | haben | | to learn      |
an+rufen      | sepa | haben | | to phone      | ruft, rief, gerufen
bringen       | nons | haben | | to bring      | bringt, brachte, gebracht
backen        | nons | haben | | to bake       | backt, backte, gebacken
haben         | nons | haben | | to have       | hat, hatte, gehabt
vor+haben     | sepa | haben | | to intend     |
Angst haben   | duo  | haben | | to be afraid  |
können        | nons | haben | | can           | kann, konnte, gekonnt
wissen        | nons | haben | | to know       | weiß, wusste, gewusst
be~dürfen     | nons | haben | | to require    |
ver~mögen     | nons | haben | | to be capable | vermag, vermochte, vermocht
mögen         | nons | haben | | to like       | mag, mochte, gemocht
dürfen        | nons | haben | | may           | darf, durfte, gedurft
posaunen      | nons | haben | | to trumpet    | posaunt, posaunte, posaunt
)");
    const std::pair<const char*, char> cases[] = {
        {"lernen", 'w'},
        {"anrufen", 's'},
        {"bringen", 'm'},
        {"backen", 's'},
        {"haben", 'i'},
        {"vorhaben", 'i'},
        {"Angst haben", 'i'},
        {"können", 'd'},
        {"wissen", 'm'},
        {"posaunen", 'w'},
        // preterite-present verbs that are not modal verbs conjugate as mixed ones
        {"bedürfen", 'm'},
        {"vermögen", 'm'},
        {"mögen", 'd'},
        {"dürfen", 'd'},
    };
    for (const auto& [listed, code] : cases)
        EXPECT_EQ(typeCode(find(verbs, listed).type), code) << listed;
}

TEST(Source, FaultsNameTheirLineAndReason) {
    struct Case {
        const char* source;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"lernen | nons | haben | | to learn\nlernen | nons | haben | | to learn again", 2,
         "\"lernen\" is listed twice"},
        {"sich setzen | refl | haben | acc | to sit down\n"
         "sich setzen | refl | haben | acc | to settle",
         2, "\"sich setzen\" is listed twice"},
        {"an+rufen | nons | haben | | to phone", 1,
         "the kind \"nons\" does not fit \"an+rufen\", which is sepa"},
        {"lernen | verb | haben | | to learn", 1, "the kind \"verb\" does not fit"},
        {"Rad fahren | nons | sein | | to cycle", 1, "which is duo"},
        {"lernen | nons | werden | | to learn", 1,
         "the auxiliary must be haben or sein, not \"werden\""},
        {"sich freuen | refl | haben | | to be glad", 1, "a pronoun case"},
        {"lernen | nons | haben | acc | to learn", 1, "a pronoun case"},
        {"sich freuen | refl | haben | gen | to be glad", 1,
         "the pronoun case must be acc or dat, not \"gen\""},
        {"lernen | nons | haben | |", 1, "the English meaning is missing"},
        {"lernen | nons | haben", 1, "5 to 8 columns separated by | expected, found 3"},
        {"regnen | nons | haben | | to rain | | es | x | y", 1, "found 9"},
        {"lernen | nons | haben | | to learn | | | lern an", 1,
         "the du imperative must be -, or single words separated by /: \"lern an\""},
        {"lernen | nons | haben | | to learn | | | lern/", 1, "the du imperative must be"},
        {"halten | nons | haben | | to hold | hält, hielt, gehalten | | halte/halt\n"
         "an+halten | sepa | haben | | to stop | | | halt",
         2, "another du imperative of \"halten\""},
        {"sich vor+stellen (etwas | refl | haben | dat | to imagine", 1,
         "a sense in brackets ends the verb"},
        {"sich vor+stellen (a) b | refl | haben | dat | to imagine", 1, "a sense in brackets"},
        {"sich vor+stellen ((a)) | refl | haben | dat | to imagine", 1, "a sense in brackets"},
        {"sich vor+stellen () | refl | haben | dat | to imagine", 1, "a sense in brackets"},
        {"regnen | nons | haben | | to rain | | 1", 1,
         "the persons must be empty, es or 3, not \"1\""},
        {"lernen | nons | haben | | to learn → fast", 1, "a character that Windows-1252"},
        {"geben | nons | haben | | to give | gibt, gab", 1, "the principal parts need"},
        {"geben | nons | haben | | to give | gibt, , gegeben", 1, "an empty principal part"},
        {"geben | nons | haben | | to give | gibt, gab/, gegeben", 1, "an empty principal part"},
        {"\n\ngeben | nons | haben | | to give | gibt, gab, gegeben\n"
         "an+geben | sepa | haben | | to state | gibt, gob, gegeben",
         4, "other principal parts of \"geben\""},
        {"Rad+fahren x | duo | sein | | to cycle", 1, "a + or ~ in the first word"},
        {"ver~an+kommen | sepa | sein | | to arrive", 1, "an inseparable prefix (~) before"},
        {"an+ | sepa | haben | | to do", 1, "no infinitive in -n"},
        {"haben | nons | to have | haben |", 1, "the auxiliary must be"},
        {"to eat | nons | haben | | essen", 1, "no infinitive in -n"},
        {"senden | nons | haben | | to send | sendet, sandte/sandte, gesandt", 1,
         "the principal part \"sandte\" is given twice"},
        {"senden | nons | haben | | to send | sendet, sandte/send¦ete, gesandt", 1,
         "holds ¦, which marks alternatives"},
        {"genesen | nons | sein | | to recover | genest, genas, genesen | | genese/gen¦es", 1,
         "the du imperative \"gen¦es\" holds ¦"},
        // found when the record is written: the other forms must fit in the label
        {"\nlernen | nons | haben | | to learn\n"
         "senden | nons | haben | | to send | sendet, sandte/sendetesendetesendetesendete, "
         "gesandt",
         3, "need a label of 31 characters, more than 30"},
    };
    for (const Case& c : cases) {
        try {
            catalogueBytes(parseSource(c.source));
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.line(), c.line) << c.source;
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// A plain verb and its reflexive twin are two verbs of the list, each with its own columns.
TEST(Source, PlainAndReflexiveTwinsAreBothListed) {
    const std::vector<Verb> verbs = parseSource(R"(
sich setzen   | refl | haben | acc | to sit down
setzen        | nons | haben |     | to put, to place
fühlen        | nons | haben |     | to feel (something)
sich fühlen   | refl | haben | acc | to feel (well, ill)
an+melden     | sepa | haben |     | to register (someone)
sich an+melden | refl | haben | acc | to sign up
)");
    ASSERT_EQ(verbs.size(), 6u);
    EXPECT_EQ(find(verbs, "setzen").kind, RecordKind::Nons);
    EXPECT_EQ(find(verbs, "sich setzen").kind, RecordKind::Refl);
    EXPECT_EQ(find(verbs, "sich setzen").meaning, "to sit down");
    EXPECT_EQ(find(verbs, "sich fühlen").pronoun, PronounCase::Accusative);
    EXPECT_EQ(find(verbs, "anmelden").particle, "an");
    EXPECT_EQ(find(verbs, "sich anmelden").particle, "an");
}

// The persons column: lines with five or six columns have all persons, as before it existed.
TEST(Source, PersonsColumnIsOptional) {
    const std::vector<Verb> verbs = parseSource(R"(
lernen       | nons | haben | | to learn
geben        | nons | haben | | to give      | gibt, gab, gegeben
sagen        | nons | haben | | to say       |                    |
regnen       | nons | haben | | to rain      |                    | es
ge~schehen   | nons | sein  | | to happen    | geschieht, geschah, geschehen | 3
statt+finden | sepa | haben | | to take place | findet, fand, gefunden | 3
)");
    const std::pair<const char*, Persons> cases[] = {
        {"lernen", Persons::All},      {"geben", Persons::All},
        {"sagen", Persons::All},       {"regnen", Persons::ThirdSingular},
        {"geschehen", Persons::Third}, {"stattfinden", Persons::Third},
    };
    for (const auto& [listed, persons] : cases)
        EXPECT_EQ(find(verbs, listed).persons, persons) << listed;
    EXPECT_EQ(find(verbs, "geschehen").parts->participle, "geschehen");
}

// The du imperative column: none in use, or the forms where no rule gives them, which hold for
// every verb of the same core.
TEST(Source, ImperativeColumn) {
    const std::vector<Verb> verbs = parseSource(R"(
halten       | nons | haben | | to hold     | hält, hielt, gehalten | | halte/halt
inne+halten  | sepa | haben | | to pause    |
be~halten    | nons | haben | | to keep     |
managen      | nons | haben | | to manage   |                       | | manage
haben        | nons | haben | | to have     | hat, hatte, gehabt
Hunger haben | duo  | haben | | to be hungry |                      | | -
lernen       | nons | haben | | to learn    |                       | |
)");
    using Forms = std::vector<std::string>;
    EXPECT_EQ(find(verbs, "halten").imperativeDu, (Forms{"halte", "halt"}));
    EXPECT_EQ(find(verbs, "innehalten").imperativeDu, (Forms{"halte", "halt"}));
    EXPECT_EQ(find(verbs, "behalten").imperativeDu, Forms{}); // another core
    EXPECT_EQ(find(verbs, "managen").imperativeDu, Forms{"manage"});
    EXPECT_FALSE(find(verbs, "Hunger haben").hasImperative);
    EXPECT_TRUE(find(verbs, "haben").hasImperative); // "-" holds for its own line only
    EXPECT_TRUE(find(verbs, "lernen").hasImperative);
    EXPECT_EQ(find(verbs, "lernen").imperativeDu, Forms{});
}
