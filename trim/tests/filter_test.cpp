// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter.h"
#include "reference_trim.h"
#include "verbdata/format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using trim::trimRecords;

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
    // The lines as a data file read by the trim tool, each followed by CR LF.
    verbdata::LineFile file() const {
        std::string text;
        for (const std::string& line : lines_)
            (text += line) += "\r\n";
        verbdata::LineFile file;
        file.assign(text);
        return file;
    }
    std::size_t recordOf(std::string_view line) const {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i] == line) return i / verbdata::kRecordLines;
        return SIZE_MAX;
    }

private:
    std::vector<std::string> lines_;
};

struct Outcome {
    verbdata::LineFile file; // the output points into it
    trim::TrimResult result;
    std::vector<int> progress;
};

Outcome run(const std::vector<std::string_view>& wanted, const Data& data) {
    Outcome r{data.file(), {}, {}};
    r.result = trimRecords(wanted, r.file, [&r](int value) { r.progress.push_back(value); });
    return r;
}

// The records that make up the output, checking that each is copied whole and in order.
std::vector<std::size_t> pickedRecords(const Data& data, const trim::TrimResult& result) {
    std::vector<std::size_t> records;
    const auto lines = data.views();
    for (std::size_t i = 0; i < result.lines.size(); i += verbdata::kRecordLines) {
        std::size_t r = data.recordOf(result.lines[i]);
        records.push_back(r);
        for (std::size_t j = i; j < std::min(i + verbdata::kRecordLines, result.lines.size()); ++j)
            EXPECT_EQ(result.lines[j], lines[r * verbdata::kRecordLines + (j - i)]);
    }
    return records;
}

using Picks = std::vector<std::size_t>;

} // namespace

TEST(TrimRecords, PicksRecordsPerWantedLineInFileOrderAndSkipsRepeatedInfinitives) {
    // A reflexive "sich waschen" directly followed by a plain "waschen": only the first counts.
    Data data(
        {{"refl", "sich waschen"}, {"nons", "waschen"}, {"nons", "lesen"}, {"nons", "waschen"}});
    Outcome r = run({"waschen", "lesen", "waschen"}, data);
    EXPECT_EQ(r.result.lines.size(), 1975u);
    EXPECT_EQ(pickedRecords(data, r.result), (Picks{0, 3, 2, 0, 3}));
    EXPECT_FALSE(r.result.failedLine);
}

TEST(TrimRecords, ComparesTrimmedBytesAndRemovesOneSichFromRecordsOnly) {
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
        {"sich waschen", {"refl", "sich waschen"}, false},
        {"waschen", {"refl", "sich  waschen"}, true},          // the blank left over is trimmed
        {"sich waschen", {"refl", "sich sich waschen"}, true}, // "sich " goes once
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
        EXPECT_EQ(r.result.lines.size(), c.outputLines) << c.name;
        if (c.failedLine) {
            EXPECT_EQ(r.progress.size(), 1u) << c.name;
        }
    }
}

// Random small inputs full of the awkward cases, compared with one scan per wanted line.
TEST(TrimRecords, GivesWhatOneScanPerWantedLineGives) {
    const std::vector<std::string> kinds = {"refl", "sepa", "nons", "duo ",
                                            "duox", "Refl", "xxxx", ""};
    const std::vector<std::string> infinitives = {
        "lesen",        "sich lesen", " lesen\t", "sich  lesen", "waschen",
        "sich waschen", "",           "  ",       "Lesen",       "w\xe4hlen"};
    const std::vector<std::string> wantedPool = {"lesen",        " lesen", "\tlesen ", "waschen",
                                                 "sich waschen", "",       " ",        "Lesen",
                                                 "w\xe4hlen",    "gehen"};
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
        auto lines = data.views();
        verbdata::LineFile file = data.file();

        std::vector<int> fastProgress, scanProgress;
        auto fast = trimRecords(wanted, file, [&](int v) { fastProgress.push_back(v); });
        auto scan = trim::reference::trimRecordsByScans(wanted, lines,
                                                        [&](int v) { scanProgress.push_back(v); });
        ASSERT_EQ(fast.failedLine, scan.failedLine) << "round " << round;
        ASSERT_EQ(fast.lines, scan.lines) << "round " << round;
        ASSERT_EQ(fastProgress, scanProgress) << "round " << round;
    }
}
