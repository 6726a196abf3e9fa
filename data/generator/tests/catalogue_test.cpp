// The shipped verb list: what it must cover, and that no English meaning gives away a form that
// the learner is asked for.
#include "records.h"
#include "source.h"
#include "verbdata/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
