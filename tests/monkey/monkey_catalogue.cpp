// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_catalogue.h"

#include "verbdata/format.h"
#include "verbdata/testing/record_builder.h"

#include <vector>

namespace monkey {

namespace {

using verbdata::testing::RecordSpec;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

RecordSpec record(const char* kind, const char* infinitive, const char* type, const char* variant) {
    RecordSpec result;
    result.kindCode = kind;
    result.infinitive = infinitive;
    result.typeCode = type;
    result.variantCode = variant;
    return result;
}

} // namespace

std::string monkeyCatalogue() {
    const char* kinds[] = {"refl", "sepa", "nons", "duo "};
    const char* types[] = {"w", "s", "m", "i", "d"};
    const char* verbs[] = {"sich beeilen", "anrufen",  "gehen",     "Rad fahren",
                           "sich freuen",  "abfahren", "k\xf6nnen", "Ski laufen",
                           "sich waschen", "zumachen", "lesen",     "Angst haben"};
    std::string text;
    for (int i = 0; i < 12; ++i) {
        RecordSpec verb = record(kinds[i % 4], verbs[i], types[i % 5], i % 3 ? "1" : "2");
        // Forms with the special characters, blanks inside and a multi-word imperative.
        verb.forms[{0, 6}] = "l\xe4uft";
        verb.forms[{14, 33}] = "wasch dich";
        verb.forms[{1, 21}] = "gro\xdf";
        text += joined(verbdata::testing::recordLines(verb));
    }

    // A kind the drill does not know: no tense block, every box hidden.
    text += joined(verbdata::testing::recordLines(record("xref", "unbekannt", "s", "3")));
    // Unknown type and variant codes keep the previous type word and show "1".
    text += joined(verbdata::testing::recordLines(record("sepa", "aufgeben", "?", "7")));
    // Blank forms in a few tenses: those boxes stay hidden.
    RecordSpec blanks = record("nons", "bleiben", "s", "4");
    for (int box = 1; box <= 36; ++box) {
        blanks.forms[{0, box}] = "   ";
        blanks.forms[{2, box}] = "\t";
        blanks.forms[{14, box}] = box % 2 ? "" : " x ";
    }
    text += joined(verbdata::testing::recordLines(blanks));
    // Lines no longer than their labels, and lines cut in the middle of a label.
    std::vector<std::string> shortLines =
        verbdata::testing::recordLines(record("refl", "kurz", "m", "3"));
    for (std::size_t i = 3; i < shortLines.size(); ++i)
        shortLines[i] = shortLines[i].substr(0, i % 3 == 0 ? 30 : i % 3 == 1 ? 12 : 31);
    text += joined(shortLines);
    // Only the first letter decides the kind; an empty first line has none.
    text += joined(verbdata::testing::recordLines(record("r", "r allein", "d", "2")));
    std::vector<std::string> empty =
        verbdata::testing::recordLines(record("nons", "leer", "w", "1"));
    empty[0].clear();
    empty[1].clear();
    empty[2].clear();
    text += joined(empty);
    // A record cut short: the line count is not a whole number of records.
    text += verbdata::makeLine("nons", "halb") + "\r\n" + verbdata::makeLine("w", "") + "\r\n";
    return text;
}

} // namespace monkey
