// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugation rules on a table of verbs and forms that trip simple rules up. The verbs are
// read from a small source list so that each case says which parts the rules start from.
#include "conjugate.h"
#include "source.h"

#include <gtest/gtest.h>

#include <map>

using namespace verbgen;

namespace {

// Each row lists a verb, a kind (nons, sepa, refl or duo), an auxiliary, an optional case, a
// meaning and optional principal parts, with cells split by '|'. In the listed name, '~' and '+'
// mark a prefix, yet the cases look verbs up without them (be~suchen as "besuchen", an+rufen as
// "anrufen"), so the listed key drops the marks. Rows with no parts leave every form to the rules.
// Where a part gives alternatives split by '/', the cases expect the first one: weben expects
// "webte" and "gewebt", and gebären expects "gebärt".
constexpr const char* kSource = R"(
haben          | nons | haben |     | to have        | hat, hatte, gehabt
sein           | nons | sein  |     | to be          | ist, war, gewesen
werden         | nons | sein  |     | to become      | wird, wurde, geworden
tun            | nons | haben |     | to do          | tut, tat, getan
können         | nons | haben |     | can            | kann, konnte, gekonnt
dürfen         | nons | haben |     | may            | darf, durfte, gedurft
mögen          | nons | haben |     | to like        | mag, mochte, gemocht
müssen         | nons | haben |     | must           | muss, musste, gemusst
sollen         | nons | haben |     | shall          | soll, sollte, gesollt
wollen         | nons | haben |     | to want        | will, wollte, gewollt
wissen         | nons | haben |     | to know        | weiß, wusste, gewusst
bringen        | nons | haben |     | to bring       | bringt, brachte, gebracht
denken         | nons | haben |     | to think       | denkt, dachte, gedacht
kennen         | nons | haben |     | to know        | kennt, kannte, gekannt, kennte
senden         | nons | haben |     | to send        | sendet, sandte/sendete, gesandt/gesendet, sendete
fahren         | nons | sein  |     | to travel      | fährt, fuhr, gefahren
laufen         | nons | sein  |     | to run         | läuft, lief, gelaufen
halten         | nons | haben |     | to hold        | hält, hielt, gehalten
laden          | nons | haben |     | to load        | lädt, lud, geladen
lesen          | nons | haben |     | to read        | liest, las, gelesen
essen          | nons | haben |     | to eat         | isst, aß, gegessen
nehmen         | nons | haben |     | to take        | nimmt, nahm, genommen
geben          | nons | haben |     | to give        | gibt, gab, gegeben
helfen         | nons | haben |     | to help        | hilft, half, geholfen, hülfe
treten         | nons | sein  |     | to step        | tritt, trat, getreten
gehen          | nons | sein  |     | to go          | geht, ging, gegangen
kommen         | nons | sein  |     | to come        | kommt, kam, gekommen
finden         | nons | haben |     | to find        | findet, fand, gefunden
sitzen         | nons | haben |     | to sit         | sitzt, saß, gesessen
heißen         | nons | haben |     | to be called   | heißt, hieß, geheißen
stehen         | nons | haben |     | to stand       | steht, stand, gestanden, stünde
schreien       | nons | haben |     | to scream      | schreit, schrie, geschrien
lernen         | nons | haben |     | to learn       |
arbeiten       | nons | haben |     | to work        |
öffnen         | nons | haben |     | to open        |
rechnen        | nons | haben |     | to calculate   |
atmen          | nons | haben |     | to breathe     |
wohnen         | nons | haben |     | to live        |
tanzen         | nons | haben |     | to dance       |
sammeln        | nons | haben |     | to collect     |
wandern        | nons | sein  |     | to hike        |
studieren      | nons | haben |     | to study       |
be~suchen      | nons | haben |     | to visit       |
ver~stehen     | nons | haben |     | to understand  |
ver~gessen     | nons | haben |     | to forget      | vergisst, vergaß, vergessen
unter~halten   | nons | haben |     | to entertain   |
über~nehmen    | nons | haben |     | to take over   |
er~löschen     | nons | sein  |     | to go out      | erlischt, erlosch, erloschen
schmieren      | nons | haben |     | to grease      |
an+rufen       | sepa | haben |     | to phone       | ruft, rief, gerufen
ab+fahren      | sepa | sein  |     | to depart      |
an+er~kennen   | sepa | haben |     | to recognise   |
an+wenden      | sepa | haben |     | to apply       | wendet, wandte/wendete, gewandt/gewendet, wendete
sich ent~schuldigen | refl | haben | acc | to apologise |
sich an+ziehen | refl | haben | acc | to get dressed | zieht, zog, gezogen
Rad fahren     | duo  | sein  |     | to cycle       |
zeigen         | nons | haben |     | to show        |
neigen         | nons | haben |     | to tilt        |
steigen        | nons | sein  |     | to climb       | steigt, stieg, gestiegen
ein+steigen    | sepa | sein  |     | to get on      |
schweigen      | nons | haben |     | to be silent   | schweigt, schwieg, geschwiegen
ver~schweigen  | nons | haben |     | to keep quiet  |
kündigen       | nons | haben |     | to give notice |
be~sichtigen   | nons | haben |     | to visit       |
ge~bären       | nons | haben |     | to give birth  | gebärt/gebiert, gebar, geboren
backen         | nons | haben |     | to bake        | bäckt/backt, backte, gebacken
schelten       | nons | haben |     | to scold       | schilt, schalt, gescholten, schölte
speien         | nons | haben |     | to spew        | speit, spie, gespien
weben          | nons | haben |     | to weave       | webt, webte/wob, gewebt/gewoben, webte/wöbe
schaffen       | nons | haben |     | to manage      |
er~schaffen    | nons | haben |     | to create      | erschafft, erschuf, erschaffen
be~enden       | nons | haben |     | to finish      |
ähneln         | nons | haben |     | to resemble    |
be~dauern      | nons | haben |     | to regret      |
tragen         | nons | haben |     | to carry       | trägt, trug, getragen
be~tragen      | nons | haben |     | to amount to   |                 | 3
regnen         | nons | haben |     | to rain        |                 | es
geschehen      | nons | sein  |     | to happen      | geschieht, geschah, geschehen | 3
miss~lingen    | nons | sein  |     | to fail        | misslingt, misslang, misslungen | 3
statt+finden   | sepa | haben |     | to take place  |                 | 3
knien          | nons | haben |     | to kneel       |
nieder+knien   | sepa | sein  |     | to kneel down  |
säen           | nons | haben |     | to sow         |
röntgen        | nons | haben |     | to X-ray       |
ver~vollkommnen | nons | haben |    | to perfect     |
miauen         | nons | haben |     | to miaow       | miaut, miaute, miaut
trompeten      | nons | haben |     | to trumpet     | trompetet, trompetete, trompetet
)";

const std::map<std::string, Conjugation>& conjugations() {
    // A function-local static built by a lambda that is called at once, so the list is parsed and
    // conjugated only on the first call. C++ makes that first initialisation happen once even if
    // two threads call at the same moment, and every later call reuses the same map.
    static const std::map<std::string, Conjugation> all = [] {
        // Keyed by the listed name, so test cases name a verb exactly as it appears once its
        // prefix marks are dropped, with "sich " and a word like "Rad " kept.
        std::map<std::string, Conjugation> map;
        // Each parsed verb is conjugated once, up front. emplace leaves an existing entry alone,
        // so if two rows gave the same listed name, only the first row's conjugation would be
        // kept. The raw string begins and ends with a newline, so the parser sees an empty first
        // and last line.
        for (const Verb& verb : parseSource(kSource))
            map.emplace(verb.listed, conjugate(verb));
        return map;
    }();
    // The map lives until the program exits, so the references that of() hands out stay valid
    // across every test in this file.
    return all;
}

// Finds a verb's conjugation by its listed name. Every test checks its forms through this lookup.
const Conjugation& of(const std::string& listed) {
    // at() throws std::out_of_range for a name that is not in the table. A misspelt case therefore
    // ends the test with an exception, and the cases after it in the same loop go unchecked.
    return conjugations().at(listed);
}

// One expected finite form: a verb, a tense, a person and the exact string the rules must produce
// for them.
struct FormCase {
    const char* verb;
    const char* tense; // present, preterite, subj1, subj2
    // Indexes the Paradigm that paradigm() picks for the tense. The cases use Ich, Du, Er, Wir,
    // Ihr and Sie.
    Person person;
    // Compared by EXPECT_EQ with the string held in the Paradigm, so spelling, umlauts and ß must
    // match exactly.
    const char* form;
};

// Maps a tense name from a FormCase onto one of the Conjugation's four paradigms. The names are
// checked in order, and each returns a reference into the cached Conjugation, so nothing is
// copied.
const Paradigm& paradigm(const Conjugation& c, const std::string& tense) {
    if (tense == "present") return c.present;
    if (tense == "preterite") return c.preterite;
    if (tense == "subj1") return c.subjunctive1;
    // Any string not matched above lands here, including a misspelt tense, so such a case is
    // checked against Konjunktiv II.
    return c.subjunctive2;
}

} // namespace

// Checks single finite forms, grouped by the rule each group trips up. Examples: linking -e- after
// t, d, chn, tm and mn; stems in s, ß and z; -eln and -ern; vowel changes in du and er; strong
// preterite endings; Konjunktiv II built from the preterite with umlaut; Konjunktiv I; irregular
// and modal verbs; and stems such as knien and säen that end in a vowel.
TEST(Conjugate, FiniteFormsOfTrickyVerbs) {
    // Several rows expect a form that the source's optional fourth part supplies outright:
    // helfen's "hülfe", stehen's "stünde", kennen's "kennte" and schelten's "schölte". Rows such
    // as "verstehen" expect a form that appears in no part, so it must come from the rules.
    const FormCase cases[] = {
        // weak endings with a linking -e-
        {"arbeiten", "present", Du, "arbeitest"},
        {"arbeiten", "preterite", Ich, "arbeitete"},
        {"öffnen", "present", Er, "öffnet"},
        {"rechnen", "present", Ihr, "rechnet"},
        {"atmen", "present", Du, "atmest"},
        {"lernen", "present", Er, "lernt"},
        {"wohnen", "present", Du, "wohnst"},
        // stems in s, ß, z
        {"heißen", "present", Du, "heißt"},
        {"sitzen", "present", Du, "sitzt"},
        {"tanzen", "present", Du, "tanzt"},
        // -eln and -ern
        {"sammeln", "present", Ich, "sammle"},
        {"sammeln", "present", Ihr, "sammelt"},
        {"sammeln", "preterite", Du, "sammeltest"},
        {"wandern", "present", Ich, "wandere"},
        {"wandern", "present", Wir, "wandern"},
        // stem changes in du and er/sie/es
        {"fahren", "present", Du, "fährst"},
        {"fahren", "present", Er, "fährt"},
        {"fahren", "present", Ihr, "fahrt"},
        {"lesen", "present", Du, "liest"},
        {"nehmen", "present", Er, "nimmt"},
        {"helfen", "present", Du, "hilfst"},
        {"laufen", "present", Er, "läuft"},
        {"laden", "present", Er, "lädt"},
        {"laden", "present", Du, "lädst"},
        {"laden", "present", Ihr, "ladet"},
        {"halten", "present", Er, "hält"},
        {"halten", "present", Du, "hältst"},
        {"halten", "present", Ihr, "haltet"},
        {"treten", "present", Du, "trittst"},
        {"essen", "present", Du, "isst"},
        {"finden", "present", Er, "findet"},
        {"vergessen", "present", Du, "vergisst"},
        // strong preterite endings
        {"finden", "preterite", Du, "fandest"},
        {"finden", "preterite", Ihr, "fandet"},
        {"lesen", "preterite", Du, "lasest"},
        {"kommen", "preterite", Wir, "kamen"},
        {"schreien", "preterite", Wir, "schrien"},
        {"schreien", "subj2", Ich, "schriee"},
        {"übernehmen", "subj2", Ich, "übernähme"},
        // Konjunktiv II from the preterite, with umlaut
        {"fahren", "subj2", Ich, "führe"},
        {"kommen", "subj2", Du, "kämest"},
        {"gehen", "subj2", Ich, "ginge"},
        {"helfen", "subj2", Er, "hülfe"},
        {"stehen", "subj2", Ich, "stünde"},
        {"verstehen", "subj2", Ich, "verstünde"},
        {"unterhalten", "subj2", Ich, "unterhielte"},
        {"haben", "subj2", Ich, "hätte"},
        {"sein", "subj2", Du, "wärst"},
        {"werden", "subj2", Ich, "würde"},
        {"tun", "subj2", Ich, "täte"},
        {"bringen", "subj2", Ich, "brächte"},
        {"denken", "subj2", Ich, "dächte"},
        {"wissen", "subj2", Ich, "wüsste"},
        {"kennen", "subj2", Ich, "kennte"},
        {"senden", "subj2", Ich, "sendete"},
        {"können", "subj2", Ich, "könnte"},
        {"müssen", "subj2", Ich, "müsste"},
        {"dürfen", "subj2", Ich, "dürfte"},
        {"mögen", "subj2", Ich, "möchte"},
        {"sollen", "subj2", Ich, "sollte"},
        {"wollen", "subj2", Ich, "wollte"},
        {"lernen", "subj2", Ich, "lernte"},
        // Konjunktiv I
        {"sein", "subj1", Er, "sei"},
        {"sein", "subj1", Du, "seist"},
        {"sein", "subj1", Wir, "seien"},
        {"haben", "subj1", Er, "habe"},
        {"werden", "subj1", Er, "werde"},
        {"können", "subj1", Er, "könne"},
        {"fahren", "subj1", Du, "fahrest"},
        {"tun", "subj1", Wir, "tuen"},
        // haben, sein, werden, tun, modals and wissen in the present
        {"haben", "present", Du, "hast"},
        {"haben", "present", Er, "hat"},
        {"sein", "present", Ich, "bin"},
        {"sein", "present", Ihr, "seid"},
        {"werden", "present", Du, "wirst"},
        {"werden", "present", Er, "wird"},
        {"tun", "present", Ich, "tue"},
        {"tun", "present", Er, "tut"},
        {"können", "present", Ich, "kann"},
        {"können", "present", Ihr, "könnt"},
        {"müssen", "present", Du, "musst"},
        {"mögen", "present", Er, "mag"},
        {"wollen", "present", Du, "willst"},
        {"wissen", "present", Du, "weißt"},
        {"wissen", "present", Ihr, "wisst"},
        // separable and reflexive verbs: the finite verb alone
        {"anrufen", "present", Er, "ruft"},
        {"abfahren", "present", Du, "fährst"},
        {"anerkennen", "preterite", Ich, "erkannte"},
        {"anwenden", "preterite", Ich, "wandte"},
        {"sich anziehen", "preterite", Wir, "zogen"},
        // gebären: gebärst, gebärt are the current forms; backen keeps its umlaut
        {"gebären", "present", Du, "gebärst"},
        {"gebären", "present", Er, "gebärt"},
        {"gebären", "present", Ihr, "gebärt"},
        {"gebären", "preterite", Du, "gebarst"},
        {"gebären", "subj2", Ich, "gebäre"},
        {"backen", "present", Du, "bäckst"},
        {"backen", "present", Er, "bäckt"},
        {"backen", "present", Ihr, "backt"},
        {"backen", "preterite", Ich, "backte"},
        // schelten: e to i, and -est after the t of the strong preterite
        {"schelten", "present", Du, "schiltst"},
        {"schelten", "present", Er, "schilt"},
        {"schelten", "present", Ihr, "scheltet"},
        {"schelten", "preterite", Du, "schaltest"},
        {"schelten", "subj2", Ich, "schölte"},
        // speien: a preterite in -ie, like schreien
        {"speien", "present", Du, "speist"},
        {"speien", "preterite", Wir, "spien"},
        {"speien", "subj2", Ich, "spiee"},
        {"weben", "preterite", Ich, "webte"},
        {"schaffen", "preterite", Ich, "schaffte"},
        {"erschaffen", "preterite", Ich, "erschuf"},
        {"erschaffen", "subj2", Ich, "erschüfe"},
        {"beenden", "present", Du, "beendest"},
        {"beenden", "preterite", Ich, "beendete"},
        {"ähneln", "present", Ich, "ähnle"},
        {"ähneln", "present", Du, "ähnelst"},
        {"bedauern", "present", Ich, "bedauere"},
        {"betragen", "present", Er, "beträgt"},
        {"betragen", "preterite", Sie, "betrugen"},
        {"geschehen", "present", Er, "geschieht"},
        {"geschehen", "present", Sie, "geschehen"},
        {"geschehen", "subj2", Er, "geschähe"},
        {"misslingen", "preterite", Er, "misslang"},
        {"misslingen", "subj2", Er, "misslänge"},
        {"stattfinden", "present", Er, "findet"},
        {"stattfinden", "preterite", Sie, "fanden"},
        // knien: the stem keeps the e of its long ie
        {"knien", "present", Ich, "knie"},
        {"knien", "present", Du, "kniest"},
        {"knien", "present", Er, "kniet"},
        {"knien", "present", Wir, "knien"},
        {"knien", "preterite", Ich, "kniete"},
        {"knien", "subj1", Ich, "knie"},
        {"knien", "subj1", Du, "kniest"},
        {"knien", "subj1", Wir, "knien"},
        {"niederknien", "present", Er, "kniet"},
        // säen, röntgen: stems that end in a vowel or an odd consonant cluster
        {"säen", "present", Ich, "säe"},
        {"säen", "present", Du, "säst"},
        {"säen", "present", Er, "sät"},
        {"säen", "preterite", Ich, "säte"},
        {"säen", "subj1", Du, "säest"},
        {"röntgen", "present", Du, "röntgst"},
        {"röntgen", "preterite", Ich, "röntgte"},
        // -mn takes the linking e like -chn and -tm
        {"vervollkommnen", "present", Du, "vervollkommnest"},
        {"vervollkommnen", "present", Er, "vervollkommnet"},
        {"vervollkommnen", "preterite", Ich, "vervollkommnete"},
        {"miauen", "present", Er, "miaut"},
        {"miauen", "preterite", Ich, "miaute"},
        {"trompeten", "present", Du, "trompetest"},
        {"trompeten", "preterite", Ich, "trompetete"},
    };
    // Every case is checked, and a failure does not stop the loop. The message streams the verb,
    // tense and person, so a failing row can be found among the many cases.
    for (const FormCase& c : cases)
        EXPECT_EQ(paradigm(of(c.verb), c.tense)[c.person], c.form)
            << c.verb << ' ' << c.tense << ' ' << c.person;
}

// Checks past participles: where ge- goes and where it is left out. Verbs in -ieren and verbs with
// an inseparable prefix take no ge-, while separable verbs put it after the particle, as in
// "angerufen" and "stattgefunden". The test also checks what the infinitive field holds for a
// separable verb and for a two-word verb.
TEST(Conjugate, ParticiplesWithAndWithoutGe) {
    // Pairs of a listed name and its expected participle. Where the source gives a participle, its
    // first alternative is expected: "angewandt" for anwenden, "gewebt" for weben. Where it gives
    // none, the rules must build it, as for studieren and schmieren.
    const std::pair<const char*, const char*> cases[] = {
        {"lernen", "gelernt"},
        {"arbeiten", "gearbeitet"},
        {"öffnen", "geöffnet"},
        {"sammeln", "gesammelt"},
        {"wandern", "gewandert"},
        {"studieren", "studiert"},
        {"schmieren", "geschmiert"},
        {"besuchen", "besucht"},
        {"verstehen", "verstanden"},
        {"vergessen", "vergessen"},
        {"anrufen", "angerufen"},
        {"abfahren", "abgefahren"},
        {"anerkennen", "anerkannt"},
        {"anwenden", "angewandt"},
        {"sich entschuldigen", "entschuldigt"},
        {"sich anziehen", "angezogen"},
        {"Rad fahren", "gefahren"},
        {"sein", "gewesen"},
        {"können", "gekonnt"},
        {"wissen", "gewusst"},
        {"gebären", "geboren"},
        {"backen", "gebacken"},
        {"schelten", "gescholten"},
        {"speien", "gespien"},
        {"weben", "gewebt"},
        {"schaffen", "geschafft"},
        {"erschaffen", "erschaffen"},
        {"besichtigen", "besichtigt"},
        {"beenden", "beendet"},
        {"bedauern", "bedauert"},
        {"betragen", "betragen"},
        {"geschehen", "geschehen"},
        {"misslingen", "misslungen"},
        {"stattfinden", "stattgefunden"},
        {"knien", "gekniet"},
        {"niederknien", "niedergekniet"},
        {"säen", "gesät"},
        {"röntgen", "geröntgt"},
        {"vervollkommnen", "vervollkommnet"},
        // stressed on the second syllable: no ge-, as the parts give it
        {"miauen", "miaut"},
        {"trompeten", "trompetet"},
    };
    // Takes each pair apart into the name to look up and the expected participle. The name is
    // streamed so that a failure names its verb.
    for (const auto& [verb, participle] : cases)
        EXPECT_EQ(of(verb).participle, participle) << verb;
    // A separable verb's infinitive is stored joined up, with its '+' mark gone.
    EXPECT_EQ(of("anrufen").infinitive, "anrufen");
    // For the two-word entry "Rad fahren", the infinitive holds only "fahren". Its participle is
    // expected as "gefahren", without "Rad".
    EXPECT_EQ(of("Rad fahren").infinitive, "fahren");
}

// Checks the du, ihr and Sie imperatives. The cases cover an optional -e that is dropped after
// most stems but kept after t, d, -ig, -eln, -ern and clusters like chn. They also cover the
// e-to-i change ("lies", "nimm"), forms that drop a separable particle, verbs with no imperative
// at all, and reflexive verbs shown without "sich".
TEST(Conjugate, Imperatives) {
    struct Case {
        const char* verb;
        // The expected du form, with an empty string meaning no form is expected. können expects
        // all three imperatives empty.
        const char* du;
        // The expected ihr form, with the same empty-string rule. Unlike the du form, it keeps the
        // stem vowel: "nehmt" where du has "nimm".
        const char* ihr;
        // The expected Sie form, given without the pronoun: "seien" for sein, "rufen" for anrufen.
        const char* sie;
    };
    // The last five rows are the verbs marked 3 or es in the source's final column. For these the
    // cases expect all three imperatives to be empty.
    const Case cases[] = {
        {"lernen", "lern", "lernt", "lernen"},
        {"arbeiten", "arbeite", "arbeitet", "arbeiten"},
        {"öffnen", "öffne", "öffnet", "öffnen"},
        {"sammeln", "sammle", "sammelt", "sammeln"},
        {"wandern", "wandere", "wandert", "wandern"},
        {"lesen", "lies", "lest", "lesen"},
        {"nehmen", "nimm", "nehmt", "nehmen"},
        {"geben", "gib", "gebt", "geben"},
        {"helfen", "hilf", "helft", "helfen"},
        {"essen", "iss", "esst", "essen"},
        {"treten", "tritt", "tretet", "treten"},
        {"vergessen", "vergiss", "vergesst", "vergessen"},
        {"übernehmen", "übernimm", "übernehmt", "übernehmen"},
        {"erlöschen", "erlisch", "erlöscht", "erlöschen"},
        {"fahren", "fahr", "fahrt", "fahren"},
        {"laufen", "lauf", "lauft", "laufen"},
        {"halten", "halte", "haltet", "halten"},
        {"finden", "finde", "findet", "finden"},
        {"sein", "sei", "seid", "seien"},
        {"haben", "hab", "habt", "haben"},
        {"werden", "werde", "werdet", "werden"},
        {"tun", "tu", "tut", "tun"},
        {"wissen", "wisse", "wisst", "wissen"},
        {"sich entschuldigen", "entschuldige", "entschuldigt", "entschuldigen"},
        {"anrufen", "ruf", "ruft", "rufen"},
        {"können", "", "", ""},
        // -e after the suffix -ig, but not after the ei of zeigen, steigen, schweigen
        {"zeigen", "zeig", "zeigt", "zeigen"},
        {"neigen", "neig", "neigt", "neigen"},
        {"steigen", "steig", "steigt", "steigen"},
        {"einsteigen", "steig", "steigt", "steigen"},
        {"schweigen", "schweig", "schweigt", "schweigen"},
        {"verschweigen", "verschweig", "verschweigt", "verschweigen"},
        {"kündigen", "kündige", "kündigt", "kündigen"},
        {"besichtigen", "besichtige", "besichtigt", "besichtigen"},
        {"gebären", "gebär", "gebärt", "gebären"},
        {"backen", "back", "backt", "backen"},
        {"schelten", "schilt", "scheltet", "schelten"},
        {"speien", "spei", "speit", "speien"},
        {"ähneln", "ähnle", "ähnelt", "ähneln"},
        {"bedauern", "bedauere", "bedauert", "bedauern"},
        {"knien", "knie", "kniet", "knien"},
        {"niederknien", "knie", "kniet", "knien"},
        {"säen", "säe", "sät", "säen"},
        {"röntgen", "röntge", "röntgt", "röntgen"},
        {"vervollkommnen", "vervollkommne", "vervollkommnet", "vervollkommnen"},
        {"miauen", "miau", "miaut", "miauen"},
        // verbs without a du or ihr person have no imperative
        {"regnen", "", "", ""},
        {"geschehen", "", "", ""},
        {"betragen", "", "", ""},
        {"misslingen", "", "", ""},
        {"stattfinden", "", "", ""},
    };
    // Each of the three forms has its own EXPECT_EQ, so a wrong du form still lets the ihr and Sie
    // forms of the same verb be checked and reported.
    for (const Case& c : cases) {
        EXPECT_EQ(of(c.verb).imperativeDu, c.du) << c.verb;
        EXPECT_EQ(of(c.verb).imperativeIhr, c.ihr) << c.verb;
        EXPECT_EQ(of(c.verb).imperativeSie, c.sie) << c.verb;
    }
}
