// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogue and the trim rules: every record of it can be picked, by its infinitive
// as the verb list shows it, with "sich" for a reflexive record. Two records that the rules cannot
// tell apart (the same infinitive listed twice in a row) would leave the second out of every
// trimmed file.
//
//   shipped_trim_test PATH/TO/Verb12Data.txt
#include "whole_file.h"

#include "verbdata/format.h"
#include "verbdata/lines.h"

#include "verbdata/testing/catalogue_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string cataloguePath;

constexpr std::size_t kRecordLines = verbdata::kRecordLines;

TEST(ShippedCatalogue, EveryRecordIsPickedByItsOwnInfinitive) {
    verbdata::LineFile data;
    ASSERT_TRUE(data.load(cataloguePath)) << cataloguePath;
    ASSERT_EQ(data.size() % kRecordLines, 0u);
    std::vector<std::string> infinitives;
    for (std::size_t start = 0; start < data.size(); start += kRecordLines)
        infinitives.emplace_back(verbdata::lineValue(data[start]));
    const std::vector<std::string_view> wanted(infinitives.begin(), infinitives.end());

    const trim::TrimResult result = trim::trimRecords(wanted, data, [](int) {});
    ASSERT_FALSE(result.failedLine);
    ASSERT_EQ(result.picked.size(), wanted.size());
    verbdata::LineFile picked;
    picked.assign(result.text);
    // Whether record `out` of the output is record `in` of the data, line for line.
    auto same = [&](std::size_t out, std::size_t in) {
        for (std::size_t line = 0; line < kRecordLines; ++line)
            if (picked[out * kRecordLines + line] != data[in * kRecordLines + line]) return false;
        return true;
    };
    std::size_t out = 0;
    std::string missing;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        bool found = false;
        for (std::size_t n = 0; n < result.picked[k]; ++n, ++out)
            found = found || same(out, k);
        if (!found) missing += "\n  " + infinitives[k];
    }
    EXPECT_TRUE(missing.empty()) << "records that no wanted line picks:" << missing;
}

} // namespace

int main(int argc, char** argv) {
    return verbdata::testing::runWithDataFile(argc, argv, cataloguePath);
}
