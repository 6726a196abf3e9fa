// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter.h"
#include "reference_trim.h"
#include "verbdata/alternatives.h"
#include "verbdata/format.h"
#include "verbdata/lines.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using trim::TrimResult;

namespace {

struct Record {
    std::string kindCode; // the first characters of the label
    std::string infinitive;
};

// Data lines of whole records: a first line with the kind code, the record number and the
// infinitive, then 394 lines that name their record, so every output line tells where it came
// from.
class Data {
public:
    explicit Data(const std::vector<Record>& records, std::size_t cutLines = 0) {
        for (std::size_t r = 0; r < records.size(); ++r) {
            std::string label = records[r].kindCode + " #" + std::to_string(r);
            lines_.push_back(verbdata::makeLine(label, records[r].infinitive));
            for (int i = 1; i < verbdata::kRecordLines; ++i)
                lines_.push_back("R" + std::to_string(r) + " line " + std::to_string(i));
        }
        lines_.resize(lines_.size() - cutLines);
    }
    void append(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<std::string_view> views() const { return {lines_.begin(), lines_.end()}; }
    // The lines as a data file, each followed by `lineEnd` (or, when empty, by CR LF, LF or CR
    // in turn).
    std::string text(std::string_view lineEnd = "\r\n") const {
        static constexpr std::string_view kMixed[] = {"\r\n", "\n", "\r"};
        std::string text;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            (text += lines_[i]) += lineEnd.empty() ? kMixed[i % 3] : lineEnd;
        return text;
    }
    std::size_t recordOf(std::string_view line) const {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i] == line) return i / verbdata::kRecordLines;
        return SIZE_MAX;
    }

private:
    std::vector<std::string> lines_;
};

// Bytes in memory, read in pieces of at most `piece` bytes, however much the reader asks for.
trim::ReadSome readFrom(std::string_view bytes, std::size_t piece) {
    return [bytes, piece](char* into, std::size_t size) mutable -> std::optional<std::size_t> {
        const std::size_t n = std::min({size, piece, bytes.size()});
        std::copy_n(bytes.data(), n, into);
        bytes.remove_prefix(n);
        return n;
    };
}

struct Outcome {
    TrimResult result;
    std::vector<int> progress;
};

Outcome readWhole(const std::vector<std::string_view>& wanted, std::string_view text) {
    verbdata::LineFile file;
    file.assign(text);
    Outcome r;
    r.result = trim::trimRecords(wanted, file, [&r](int value) { r.progress.push_back(value); });
    return r;
}

Outcome readAsStream(const std::vector<std::string_view>& wanted, std::string_view text,
                     std::size_t bufferSize, std::size_t piece = SIZE_MAX) {
    Outcome r;
    auto result = trim::trimStream(wanted, readFrom(text, piece), bufferSize,
                                   [&r](int value) { r.progress.push_back(value); });
    EXPECT_TRUE(result);
    if (result) r.result = std::move(*result);
    return r;
}

void expectSame(const Outcome& stream, const Outcome& whole, const std::string& what) {
    EXPECT_EQ(stream.result.text, whole.result.text) << what;
    EXPECT_EQ(stream.result.failedLine, whole.result.failedLine) << what;
    EXPECT_EQ(stream.result.picked, whole.result.picked) << what;
    EXPECT_EQ(stream.progress, whole.progress) << what;
}

// The data file read whole, and read as a stream with line ends of every kind, with and without
// a break after the last line, through buffers from one byte (every line and every CR LF split
// between two fills) to more than the file; every way gives the same. The result of the whole
// file read with CR LF.
Outcome run(const std::vector<std::string_view>& wanted, const Data& data) {
    const Outcome whole = readWhole(wanted, data.text());
    for (std::string_view lineEnd : {"\r\n", "\n", "\r", ""}) {
        std::string text = data.text(lineEnd);
        for (bool lastBreak : {true, false}) {
            if (!lastBreak) {
                while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
                    text.pop_back();
                if (text.empty()) continue;
            }
            const Outcome wholeHere = readWhole(wanted, text);
            for (std::size_t bufferSize : {1, 2, 3, 31, 64, 1000, 1 << 20}) {
                std::string what = "line end " + testing::PrintToString(std::string(lineEnd)) +
                                   (lastBreak ? "" : " but the last") + ", buffer " +
                                   std::to_string(bufferSize);
                expectSame(readAsStream(wanted, text, bufferSize), wholeHere, what);
            }
            if (lastBreak) {
                EXPECT_EQ(wholeHere.result.text, whole.result.text);
            }
        }
    }
    return whole;
}

// The records that make up the output, checking that each is copied whole and in order.
std::vector<std::size_t> pickedRecords(const Data& data, const TrimResult& result) {
    std::vector<std::string_view> out;
    for (std::string_view text = result.text; !text.empty();) {
        const std::size_t end = text.find("\r\n");
        out.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    std::vector<std::size_t> records;
    const auto lines = data.views();
    for (std::size_t i = 0; i < out.size(); i += verbdata::kRecordLines) {
        std::size_t r = data.recordOf(out[i]);
        records.push_back(r);
        for (std::size_t j = i; j < std::min(i + verbdata::kRecordLines, out.size()); ++j)
            EXPECT_EQ(out[j], lines[r * verbdata::kRecordLines + (j - i)]);
    }
    return records;
}

std::size_t lineCount(const TrimResult& result) {
    std::size_t lines = 0;
    for (std::size_t at = result.text.find("\r\n"); at != std::string::npos;
         at = result.text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

using Picks = std::vector<std::size_t>;

} // namespace

TEST(TrimRecords, PicksRecordsPerWantedLineInFileOrderAndSkipsRepeatedInfinitives) {
    // A reflexive "sich waschen" directly followed by a plain "waschen": only the first counts.
    Data data(
        {{"refl", "sich waschen"}, {"nons", "waschen"}, {"nons", "lesen"}, {"nons", "waschen"}});
    Outcome r = run({"waschen", "lesen", "waschen"}, data);
    EXPECT_EQ(lineCount(r.result), 1975u);
    EXPECT_EQ(pickedRecords(data, r.result), (Picks{0, 3, 2, 0, 3}));
    EXPECT_EQ(r.result.picked, (Picks{2, 1, 2}));
    EXPECT_FALSE(r.result.failedLine);
}

TEST(TrimRecords, ComparesTrimmedBytesAndRemovesOneSich) {
    struct Case {
        std::string wanted;
        Record record;
        bool picked;
    };
    const Case cases[] = {
        {"lesen", {"nons", "lesen"}, true},
        {" \tlesen \t\r", {"nons", "lesen"}, true},
        {"lesen", {"nons", "  lesen\t "}, true},
        {"Lesen", {"nons", "lesen"}, false},
        {"lese", {"nons", "lesen"}, false},
        {"waschen", {"refl", "sich waschen"}, true},
        {"waschen", {"refl", "sich  waschen"}, true}, // the blank left over is trimmed
        {"sich waschen", {"refl", "sich waschen"}, true},
        {" sich  waschen\t", {"refl", "sich waschen "}, true},
        {"sich waschen", {"nons", "waschen"}, false}, // only a record written with "sich "
        {"sich waschen", {"refl", "sich sich waschen"}, false}, // "sich " goes once
        {"sich sich waschen", {"refl", "sich sich waschen"}, true},
        {"Sich waschen", {"refl", "sich waschen"}, false},
        {"sich\twaschen", {"refl", "sich waschen"}, false},
        {"sich", {"nons", "sich"}, true}, // no verb behind it: a verb of its own
        {"waschen", {"refl", "Sich waschen"}, false},
        {"waschen", {"refl", "sichwaschen"}, false},
        {"w\xe4hlen", {"nons", "w\xe4hlen"}, true},
        {"w\xe4hlen\xa0", {"nons", "w\xe4hlen"}, false}, // 0xA0 is no blank here
        {"lesen", {"duo ", "lesen"}, true},
        {"lesen", {"sepa", "lesen"}, true},
        {"lesen", {"duo", "lesen"}, true}, // the label's blank padding completes "duo "
        {"lesen", {"duox", "lesen"}, false},
        {"lesen", {"Nons", "lesen"}, false},
        {"lesen", {"nonsense", "lesen"}, true}, // four characters are compared
        {"lesen", {"nns", "lesen"}, false},
        {"", {"nons", ""}, false}, // an empty first infinitive equals the empty predecessor
    };
    for (const Case& c : cases) {
        Data data({c.record});
        Outcome r = run({c.wanted}, data);
        EXPECT_EQ(pickedRecords(data, r.result), c.picked ? Picks{0} : Picks{})
            << c.wanted << " / " << c.record.kindCode << ":" << c.record.infinitive;
    }
}

TEST(TrimRecords, RepeatedInfinitiveRuleLooksAtThePreviousRecordOfAKnownKind) {
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::string wanted;
        Picks picks;
    };
    const Case cases[] = {
        {"equal neighbours of any kinds",
         {{"nons", "waschen"}, {"refl", "sich waschen"}, {"duo ", "waschen "}},
         "waschen",
         {0}},
        {"another verb in between",
         {{"nons", "waschen"}, {"nons", "lesen"}, {"sepa", "waschen"}},
         "waschen",
         {0, 2}},
        {"an unknown kind in between is passed over",
         {{"nons", "waschen"}, {"xxxx", "lesen"}, {"nons", "waschen"}},
         "waschen",
         {0}},
        {"an unknown kind is never picked",
         {{"xxxx", "waschen"}, {"nons", "waschen"}},
         "waschen",
         {1}},
        {"an empty infinitive after another verb",
         {{"nons", "lesen"}, {"nons", ""}, {"nons", "  "}},
         " ",
         {1}},
        {"a verb not in the data", {{"nons", "lesen"}}, "gehen", {}},
    };
    for (const Case& c : cases) {
        Data data(c.records);
        EXPECT_EQ(pickedRecords(data, run({c.wanted}, data).result), c.picks) << c.name;
    }
}

// Twins: a plain verb and its reflexive, neighbours in the data (the plain one first).
TEST(TrimRecords, AWantedLineWithSichTakesTheReflexiveTwin) {
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::vector<std::string_view> wanted;
        Picks picks;
    };
    const std::vector<Record> twins = {
        {"nons", "lesen"}, {"nons", "setzen"}, {"refl", "sich setzen"}, {"nons", "waschen"}};
    const Case cases[] = {
        {"the bare verb takes the first twin", twins, {"setzen"}, {1}},
        {"with sich, the reflexive twin", twins, {"sich setzen"}, {2}},
        {"both, in the list's order", twins, {"sich setzen", "lesen", "setzen"}, {2, 0, 1}},
        {"the reflexive first: both lines take it",
         {{"refl", "sich setzen"}, {"nons", "setzen"}},
         {"setzen", "sich setzen"},
         {0, 0}},
        {"two reflexive neighbours: the first",
         {{"nons", "setzen"}, {"refl", "sich setzen"}, {"refl", "sich  setzen"}},
         {"sich setzen"},
         {1}},
        {"an unknown kind between them is passed over",
         {{"refl", "sich setzen"}, {"xxxx", "lesen"}, {"refl", "sich setzen"}},
         {"sich setzen"},
         {0}},
        {"again after another verb",
         {{"refl", "sich setzen"}, {"nons", "lesen"}, {"refl", "sich setzen"}},
         {"sich setzen"},
         {0, 2}},
        {"a reflexive verb without a twin, both ways",
         {{"nons", "lesen"}, {"refl", "sich freuen"}},
         {"freuen", "sich freuen"},
         {1, 1}},
    };
    for (const Case& c : cases) {
        Data data(c.records);
        EXPECT_EQ(pickedRecords(data, run(c.wanted, data).result), c.picks) << c.name;
    }
}

TEST(TrimRecords, ReportsOneProgressValueBeforeEachWantedLine) {
    struct Case {
        std::size_t wanted;
        std::vector<int> values; // the last one is held at 100 by the gauge
    };
    const Case cases[] = {
        {0, {}},
        {1, {101}},
        {3, {34, 67, 101}},
        {4, {26, 51, 76, 101}},
    };
    Data data({Record{"nons", "lesen"}});
    for (const Case& c : cases) {
        std::vector<std::string_view> wanted(c.wanted, "");
        EXPECT_EQ(run(wanted, data).progress, c.values) << c.wanted;
    }
}

TEST(TrimRecords, ReadingPastTheEndOfTheDataStopsTheFirstWantedLine) {
    struct Case {
        const char* name;
        Data data;
        std::vector<std::string_view> wanted;
        std::optional<std::size_t> failedLine;
        std::size_t outputLines;
    };
    auto withEmptyLine = [] {
        Data d({{"nons", "lesen"}, {"nons", "waschen"}});
        d.append("");
        return d;
    };
    const Case cases[] = {
        {"empty data", Data(std::vector<Record>{}), {"lesen"}, 0, 0},
        {"empty data, no wanted line", Data(std::vector<Record>{}), {}, std::nullopt, 0},
        {"a line after two records", withEmptyLine(), {"lesen", "waschen"}, 1185, 395},
        {"394 lines, first record picked",
         Data({{"nons", "lesen"}}, 1),
         {"lesen", "lesen"},
         394,
         394},
        {"394 lines, not picked", Data({{"nons", "lesen"}}, 1), {"gehen"}, 395, 0},
        {"incomplete record of an unknown kind",
         Data({{"nons", "lesen"}, {"xx", "lesen"}}, 7),
         {"lesen"},
         790,
         395},
        {"incomplete repeated record",
         Data({{"nons", "lesen"}, {"nons", "lesen"}}, 7),
         {"lesen"},
         790,
         395},
        {"complete records",
         Data({{"nons", "lesen"}, {"nons", "gehen"}}),
         {"lesen", "gehen"},
         std::nullopt,
         790},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.wanted, c.data);
        EXPECT_EQ(r.result.failedLine, c.failedLine) << c.name;
        EXPECT_EQ(lineCount(r.result), c.outputLines) << c.name;
        if (c.failedLine) {
            EXPECT_EQ(r.progress.size(), 1u) << c.name;
        }
    }
}

// Random small inputs full of the awkward cases, compared with one scan per wanted line; the
// stream through a buffer of a random size, given pieces of random sizes.
TEST(TrimRecords, GivesWhatOneScanPerWantedLineGives) {
    const std::vector<std::string> kinds = {"refl", "sepa", "nons", "duo ",
                                            "duox", "Refl", "xxxx", ""};
    const std::vector<std::string> infinitives = {
        "lesen",        "sich lesen", " lesen\t", "sich  lesen", "waschen",
        "sich waschen", "",           "  ",       "Lesen",       "w\xe4hlen"};
    const std::vector<std::string> wantedPool = {
        "lesen", " lesen",    "\tlesen ", "waschen",    "sich waschen",  "",          " ",
        "Lesen", "w\xe4hlen", "gehen",    "sich lesen", " sich  lesen ", "sich Lesen"};
    const std::vector<std::string> lineEnds = {"\r\n", "\n", "\r", ""};
    std::mt19937 random(20240607);
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    auto upTo = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    for (int round = 0; round < 1500; ++round) {
        std::vector<Record> records(upTo(6));
        for (Record& rec : records) {
            rec.kindCode = pick(kinds);
            rec.infinitive = pick(infinitives);
        }
        // Mostly whole records; sometimes a partial last record (or an empty file).
        std::size_t cut = records.empty() || upTo(3) != 0 ? 0 : upTo(verbdata::kRecordLines - 1);
        Data data(records, cut);
        std::vector<std::string> wantedText(upTo(5));
        for (std::string& w : wantedText)
            w = pick(wantedPool);
        std::vector<std::string_view> wanted(wantedText.begin(), wantedText.end());
        const std::string text = data.text(pick(lineEnds));

        std::vector<int> scanProgress;
        const TrimResult scan = trim::reference::trimRecordsByScans(
            wanted, data.views(), [&](int v) { scanProgress.push_back(v); });
        const Outcome whole = readWhole(wanted, text);
        const Outcome stream = readAsStream(wanted, text, 1 + upTo(200), 1 + upTo(300));
        const std::string what = "round " + std::to_string(round);
        ASSERT_EQ(whole.result.failedLine, scan.failedLine) << what;
        ASSERT_EQ(whole.result.text, scan.text) << what;
        ASSERT_EQ(whole.result.picked, scan.picked) << what;
        ASSERT_EQ(whole.progress, scanProgress) << what;
        expectSame(stream, whole, what);
    }
}

namespace {

class TempFolder {
public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("trim_filter_test." + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary).write(bytes.data(), std::ssize(bytes));
        return (path_ / name).string();
    }
    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

void noProgress(int) {}

} // namespace

TEST(TrimFile, ReadsTheFileThroughItsBufferOrFailsAsAFileThatCannotBeOpened) {
    const Data data({{"nons", "lesen"}, {"refl", "sich waschen"}, {"nons", "gehen"}});
    const std::vector<std::string_view> wanted = {"gehen", "waschen", "fehlen"};
    const TempFolder folder;
    const std::string path = folder.file("Verb12Data.txt", data.text("\n"));
    const Outcome whole = readWhole(wanted, data.text("\n"));
    for (std::size_t bufferSize : {1, 100, 1 << 20}) {
        auto result = trim::trimFile(wanted, path, noProgress, bufferSize);
        ASSERT_TRUE(result) << bufferSize;
        EXPECT_EQ(result->text, whole.result.text) << bufferSize;
        EXPECT_EQ(result->picked, (Picks{1, 1, 0})) << bufferSize;
    }
    EXPECT_FALSE(trim::trimFile(wanted, (folder.path() / "missing.txt").string(), noProgress));
    EXPECT_FALSE(trim::trimFile(wanted, folder.path().string(), noProgress)); // a folder
    EXPECT_FALSE(trim::trimFile({}, folder.path().string(), noProgress));

    // A read that fails half-way gives nothing, whatever came before it.
    const std::string text = data.text();
    std::size_t reads = 0;
    const trim::ReadSome failing = [&](char* into, std::size_t size) -> std::optional<std::size_t> {
        if (++reads == 3) return std::nullopt;
        std::copy_n(text.data(), std::min(size, text.size()), into);
        return std::min(size, text.size());
    };
    EXPECT_FALSE(trim::trimStream(wanted, failing, 1000, noProgress));
}

// A file that is rewritten, cut short or grows while it is read: the result is that of the bytes
// the reads gave, as if they had been read whole.
TEST(TrimFile, AFileThatChangesWhileItIsReadGivesWhatWasRead) {
    const Data before({{"nons", "lesen"}, {"nons", "gehen"}, {"nons", "waschen"}});
    const Data after({{"nons", "waschen"}, {"nons", "gehen"}, {"nons", "lesen"}});
    const std::vector<std::string_view> wanted = {"waschen", "lesen"};
    struct Change {
        const char* name;
        std::function<void(const std::string& path)> change;
    };
    const Change changes[] = {
        {"rewritten",
         [&](const std::string& path) {
             std::ofstream(path, std::ios::binary | std::ios::trunc) << after.text();
         }},
        {"cut short", [&](const std::string& path) { std::filesystem::resize_file(path, 20000); }},
        {"grown",
         [&](const std::string& path) {
             std::ofstream(path, std::ios::binary | std::ios::app) << after.text();
         }},
    };
    for (const Change& c : changes) {
        const TempFolder folder;
        const std::string path = folder.file("Verb12Data.txt", before.text());
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
        ASSERT_TRUE(file);
        std::string read;
        const trim::ReadSome readChanging = [&](char* into,
                                                std::size_t size) -> std::optional<std::size_t> {
            const std::size_t got = std::fread(into, 1, size, file.get());
            if (read.empty()) c.change(path); // after the first piece
            read.append(into, got);
            return got;
        };
        auto result = trim::trimStream(wanted, readChanging, 4096, noProgress);
        ASSERT_TRUE(result) << c.name;
        const Outcome whole = readWhole(wanted, read);
        EXPECT_EQ(result->text, whole.result.text) << c.name;
        EXPECT_EQ(result->failedLine, whole.result.failedLine) << c.name;
        EXPECT_NE(read, before.text()) << c.name; // the change was seen
    }
}

// The shipped catalogue's records come out as they stand, the other standard forms in their
// labels included, so that a trimmed file accepts what the whole catalogue accepts.
TEST(TrimFile, CopiesTheShippedRecordsByteForByte) {
    std::string catalogue;
    ASSERT_TRUE(verbdata::readFile(CATALOGUE_FILE, catalogue));
    const std::vector<std::string_view> lines = verbdata::splitLines(catalogue);
    const std::vector<std::string_view> wanted = {"senden", "sich waschen", "stehen"};
    std::string expected;
    for (std::string_view verb : wanted)
        for (std::size_t k = 0; k < lines.size(); k += verbdata::kRecordLines)
            if (verbdata::lineValue(lines[k]) == verb)
                for (std::size_t i = k; i < k + verbdata::kRecordLines; ++i)
                    expected.append(lines[i]).append("\r\n");
    ASSERT_EQ(verbdata::splitLines(expected).size(), 3u * verbdata::kRecordLines);

    auto result = trim::trimFile(wanted, CATALOGUE_FILE, noProgress);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->text == expected);
    const std::vector<std::string_view> out = verbdata::splitLines(result->text);
    const verbdata::TenseBlock& past = verbdata::tenseBlockOf(verbdata::RecordKind::Nons, 1);
    ASSERT_EQ(verbdata::lineValue(out[static_cast<std::size_t>(past.formLine(0))]), "sandte");
    EXPECT_EQ(verbdata::labelAlternatives(out[static_cast<std::size_t>(past.formLine(0))]),
              (std::vector<std::string_view>{"sendete"}));
}
