// SPDX-License-Identifier: GPL-3.0-or-later
// The other standard forms that a record gives each box, read back from its labels as the drill
// reads them, and the faults of alternatives in the source list.
#include "records.h"
#include "source.h"
#include "verbdata/alternatives.h"
#include "verbdata/format.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace verbgen;

namespace {

constexpr const char* kSource = R"(
lernen         | nons | haben |     | to learn            |
sich waschen   | refl | haben | acc | to wash (oneself)   | wäscht, wusch, gewaschen
rufen          | nons | haben |     | to call             | ruft, rief, gerufen
an+rufen       | sepa | haben |     | to phone            |
fahren         | nons | sein  |     | to travel           | fährt, fuhr, gefahren
Rad fahren     | duo  | sein  |     | to cycle            |
arbeiten       | nons | haben |     | to work             |
lesen          | nons | haben |     | to read             | liest, las, gelesen
kommen         | nons | sein  |     | to come             | kommt, kam, gekommen
finden         | nons | haben |     | to find             | findet, fand, gefunden
beißen         | nons | haben |     | to bite             | beißt, biss, gebissen
sein           | nons | sein  |     | to be               | ist, war, gewesen
wissen         | nons | haben |     | to know             | weiß, wusste, gewusst
tun            | nons | haben |     | to do               | tut, tat, getan
sammeln        | nons | haben |     | to collect          |
wandern        | nons | sein  |     | to hike             |
senden         | nons | haben |     | to send             | sendet, sandte/sendete, gesandt/gesendet, sendete
stehen         | nons | haben |     | to stand            | steht, stand, gestanden, stünde/stände
ver~stehen     | nons | haben |     | to understand       |
backen         | nons | haben |     | to bake             | bäckt/backt, backte, gebacken
inne+halten    | sepa | haben |     | to pause            | hält, hielt, gehalten
raten          | nons | haben |     | to guess            | rät, riet, geraten
bitten         | nons | haben |     | to ask              | bittet, bat, gebeten
)";

// Each record's lines in Windows-1252, as the data file holds them.
const std::map<std::string, std::vector<std::string>>& records() {
    static const auto all = [] {
        std::map<std::string, std::vector<std::string>> map;
        for (const Verb& verb : parseSource(kSource)) {
            std::vector<std::string>& lines = map[verb.listed];
            for (const std::string& line : recordLines(verb))
                lines.push_back(toWindows1252(line));
        }
        return map;
    }();
    return all;
}

// The alternatives of one box, joined by " / "; "(no line)" when the block has no such box.
std::string alternativesOf(const std::vector<std::string>& lines, int tense, int box) {
    const verbdata::TenseBlock& block =
        verbdata::tenseBlockOf(*verbdata::recordKindFromChar(lines[0]), tense);
    for (std::size_t i = 0; i < block.boxes.size(); ++i) {
        if (block.boxes[i] != box) continue;
        const std::string& line = lines[static_cast<std::size_t>(block.formLine(i))];
        EXPECT_GT(line.size(), verbdata::kLabelWidth);
        std::string joined;
        for (std::string_view form : verbdata::labelAlternatives(line))
            joined += (joined.empty() ? "" : " / ") + std::string(form);
        return joined;
    }
    return "(no line)";
}

struct AlternativeCase {
    const char* verb;
    int tense;
    int box;
    const char* others; // UTF-8
};

} // namespace

TEST(Alternatives, EveryBoxWithTwoStandardFormsCarriesTheOther) {
    const AlternativeCase cases[] = {
        // the du imperative with and without -e, also before a pronoun, particle or first word
        {"lernen", 14, 33, "lerne"},
        {"sich waschen", 14, 33, "wasche dich"},
        {"anrufen", 14, 33, "rufe an"},
        {"Rad fahren", 14, 33, "fahre Rad"},
        {"tun", 14, 33, "tue"},
        {"innehalten", 14, 33, "halt inne"},
        // where the -e is needed or the stem changes, one form only
        {"raten", 14, 33, "rat"},
        {"arbeiten", 14, 33, ""},
        {"bitten", 14, 33, ""},
        {"lesen", 14, 33, ""},
        {"wissen", 14, 33, ""},
        {"sein", 14, 33, ""},
        {"lernen", 14, 34, ""},
        // -eln and -ern: ich present, Konjunktiv I ich and er, du imperative
        {"sammeln", 0, 5, "sammele"},
        {"sammeln", 14, 33, "sammele"},
        {"wandern", 0, 5, "wandre"},
        {"sammeln", 6, 5, "sammele"},
        {"sammeln", 6, 8, "sammele"},
        {"wandern", 6, 8, "wandre"},
        {"sammeln", 6, 6, ""},
        {"sammeln", 0, 6, ""},
        // a second preterite and participle in every person and compound tense
        {"senden", 1, 5, "sendete"},
        {"senden", 1, 6, "sendetest"},
        {"senden", 1, 22, "sendetet"},
        {"senden", 3, 9, "gesendet"},
        {"senden", 9, 25, "gesendet"},
        {"senden", 3, 1, ""},
        {"senden", 0, 6, ""},
        // a second Konjunktiv II from the parts, also behind an inseparable prefix
        {"stehen", 7, 5, "stände"},
        {"stehen", 7, 6, "ständest"},
        {"verstehen", 7, 6, "verständest"},
        // a second present from the parts, in the imperative too
        {"backen", 0, 8, "backt"},
        {"backen", 0, 6, "backst"},
        // full and contracted endings
        {"kommen", 7, 6, "kämst"},
        {"kommen", 7, 22, "kämt"},
        {"kommen", 7, 5, ""},
        {"sein", 7, 6, "wärest"},
        {"sein", 7, 22, "wäret"},
        {"kommen", 9, 2, "wärest"},
        {"kommen", 9, 18, "wäret"},
        {"lernen", 9, 2, ""},
        {"beißen", 1, 6, "bisst"},
        {"lesen", 1, 6, "last"},
        {"finden", 1, 6, ""},
        {"finden", 7, 6, ""},
        {"lesen", 7, 6, ""},
        {"stehen", 7, 22, "ständet"},
    };
    for (const AlternativeCase& c : cases)
        EXPECT_EQ(alternativesOf(records().at(c.verb), c.tense, c.box), toWindows1252(c.others))
            << c.verb << " tense " << c.tense << " E" << c.box;
}

// Labels stay 30 characters in the data file, with alternatives or without.
TEST(Alternatives, LabelsKeepTheirWidth) {
    for (const auto& [listed, lines] : records()) {
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(verbdata::kRecordLines));
        for (std::size_t i = 3; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].size() >= verbdata::kLabelWidth &&
                        (lines[i].size() == verbdata::kLabelWidth ||
                         lines[i][verbdata::kLabelWidth - 1] == ' '))
                << listed << " line " << i << ": " << lines[i];
    }
}
