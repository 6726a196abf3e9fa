// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the fuzz targets into the folder given (fuzz/corpus): small
// well-formed inputs of every kind, and a few odd ones, from which the fuzzer mutates.
//
//   fuzz_seeds fuzz/corpus
#include "refill_actions.h"
#include "verbdata/format.h"
#include "verbdata/testing/record_builder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using verbdata::testing::dataFile;
using verbdata::testing::RecordSpec;
using namespace std::string_literals;

namespace {

std::filesystem::path root;

void write(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary) << bytes;
}

RecordSpec record(const char* kind, const char* infinitive, const char* type = "w",
                  const char* variant = "1") {
    RecordSpec result;
    result.kindCode = kind;
    result.infinitive = infinitive;
    result.typeCode = type;
    result.variantCode = variant;
    return result;
}

// Header of a refill input: verb byte, tense byte, flags byte, then the actions.
std::string refillInput(int verb, int tense, bool secret, const std::vector<std::uint8_t>& actions,
                        const std::string& file) {
    std::string bytes;
    bytes += static_cast<char>(verb + 1);
    bytes += static_cast<char>(tense + 2);
    bytes += static_cast<char>(secret ? 1 : 0);
    bytes += static_cast<char>(actions.size());
    for (std::uint8_t a : actions)
        bytes += static_cast<char>(a);
    return bytes + file;
}

void refillSeeds() {
    using namespace fuzzing;
    const std::vector<std::uint8_t> practice = {
        action(EnterBox, 3),    action(ShowRandom),     action(ShowRandom),
        action(ShowRandom),     action(ShowRandom),     action(ShowRandom),
        action(TypeForm, 1),    action(TestAnswers),    action(ShowAll),
        action(ShowAll),        action(ShowAllRestore), action(EnterBox, 5),
        action(ShowCorrect),    action(EnterBox, 6),    action(ShowCorrectRestore),
        action(TypePanel),      action(ChooseVerb, 2),  action(ChooseTense, 14),
        action(EnterAlpha),     action(ShowRandom),     action(ToggleSecret),
        action(ChooseTense, 3), action(TypePanel),      action(ChooseVerb, 5)};
    const char* kinds[] = {"refl", "sepa", "nons", "duo "};
    const char* types[] = {"w", "s", "m", "i"};
    for (int i = 0; i < 4; ++i) {
        std::string file = dataFile({record(kinds[i], "sich waschen", types[i], "2"),
                                     record(kinds[(i + 1) % 4], "lesen", "d", "3")});
        write("fuzz_refill", std::string("kind_") + kinds[i][0],
              refillInput(0, i, false, practice, file));
    }
    // Odd records: unknown kind and codes, blank forms, lines no longer than their labels, an
    // incomplete last record, bytes that Windows-1252 leaves undefined.
    RecordSpec blank = record("nons", "x", "q", "9");
    for (int box = 1; box <= 36; ++box)
        blank.forms[{0, box}] = box % 2 ? "   " : "\t\xe4\x81 ";
    std::string odd = dataFile({record("xyz", "odd"), blank, record("r", "\xdf\x8d")});
    write("fuzz_refill", "odd_records", refillInput(1, 0, true, practice, odd));
    std::string shortLines;
    for (int i = 0; i < verbdata::kRecordLines; ++i)
        shortLines +=
            (i % 3 ? "s" : "") + std::string(static_cast<std::size_t>(i % 40), 'a') + "\n";
    write("fuzz_refill", "short_lines", refillInput(0, 14, false, practice, shortLines));
    write("fuzz_refill", "partial_record",
          refillInput(1, 2, false, practice,
                      dataFile({record("sepa", "anrufen")}) + "duo  x\r\ny\r\n"));
    // Other forms in the labels, typed and tested.
    RecordSpec others = record("nons", "lernen");
    others.labels = {
        {{0, 5}, "E5 \xA6lerne"}, {{0, 6}, "\xA6x\xA6 y "}, {{14, 33}, "E33 \xA6lerne"}};
    const std::vector<std::uint8_t> typeOthers = {
        action(EnterBox, 0),     action(TypeForm, 4), action(EnterBox, 1),
        action(TypeForm, 4),     action(TestAnswers), action(TestAnswersRestore),
        action(ChooseTense, 14), action(EnterBox, 0), action(TypeForm, 4),
        action(TestAnswers),     action(ShowCorrect), action(TestAnswers)};
    write("fuzz_refill", "other_forms", refillInput(0, 0, false, typeOthers, dataFile({others})));
}

void lineSeeds() {
    write("fuzz_lines", "breaks", "a\r\nb\rc\n\nd\r\r\n\n\re");
    write("fuzz_lines", "labels",
          std::string(30, 'l') + "\n" + std::string(31, 'l') + "\n" + std::string(29, ' ') +
              "\r\n");
    write("fuzz_lines", "record", dataFile({record("refl", "sich freuen")}));
    write("fuzz_lines", "record_and_a_half",
          dataFile({record("nons", "gehen")}, "\n") +
              dataFile({record("sepa", "ab")}, "\r").substr(0, 4000));
    // Whole records with each break other than CR LF alone.
    const std::vector<RecordSpec> records = {record("refl", "sich freuen"),
                                             record("nons", "gehen")};
    write("fuzz_lines", "records_lone_cr", dataFile(records, "\r"));
    write("fuzz_lines", "records_lone_lf", dataFile(records, "\n"));
}

void lookupSeeds() {
    const std::string list = "\n aber\n ab\xe4ndern\n anrufen\n sich beeilen\n lernen\n lesen\n "
                             "Rad fahren\n radeln\n sich waschen\n zeigen\n z\xfcnden\n";
    const char* typed[] = {"le",      "lernen", "beeil", "zz",   "",
                           " lesen ", "\xe4",   "Rad",   "sich", "q"};
    for (std::size_t i = 0; i < std::size(typed); ++i)
        write("fuzz_lookup", "typed_" + std::to_string(i),
              std::string(1, static_cast<char>(i * 7)) + typed[i] + list);
    write("fuzz_lookup", "unsorted",
          std::string("\x03") + "m\n zeigen\n aber\n\n sich\n sich \n m");
    // Typed far past the longest key; a trimmed catalogue in list order, with a verb listed
    // plain and with "sich".
    write("fuzz_lookup", "long_typed", std::string("\x02") + std::string(300, 'z') + list);
    write("fuzz_lookup", "list_order",
          std::string("\x01") +
              "las\n gehen\n fahren\n sich waschen\n lassen\n sich lassen\n arbeiten\n Fahrrad\n");
}

void trimSeeds() {
    // Raw form: the example of a reflexive record followed by a plain one of the same verb.
    std::string wanted = "waschen\r\n lesen\t\r\nwaschen\r\n\r\nLesen";
    std::string data = dataFile({record("refl", "sich waschen"), record("nons", "waschen"),
                                 record("nons", "lesen"), record("nons", "waschen")});
    write("fuzz_trim", "example",
          std::string(1, '\0') + static_cast<char>(wanted.size()) + wanted + data);
    write("fuzz_trim", "partial",
          std::string(1, '\0') + "\x05lesen" + data.substr(0, data.size() / 3));
    write("fuzz_trim", "empty_data", std::string(1, '\0') + "\x01x"s);
    // Built form: byte values pick words, kinds, records and a partial tail.
    write("fuzz_trim", "built_1", "\x01\x03\x00\x01\x06\x04\x02\x00\x40\x07\x01\x41\x00\x00"s);
    write("fuzz_trim", "built_2",
          "\x01\x05\x10\x21\x01\x00\x02\x08\x40\x00\x00\x01\x81\x43\x07\x02\x44\x01\x04"s);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    root = argv[1];
    refillSeeds();
    lineSeeds();
    lookupSeeds();
    trimSeeds();
    std::filesystem::create_directories(root / "fuzz_lookup_collation");
    for (const auto& seed : std::filesystem::directory_iterator(root / "fuzz_lookup"))
        std::filesystem::copy_file(seed.path(),
                                   root / "fuzz_lookup_collation" / seed.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return 0;
}
