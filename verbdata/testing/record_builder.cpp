// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_builder.h"

#include "verbdata/format.h"

namespace verbdata::testing {

std::string defaultForm(int tense, int box) {
    return "t" + std::to_string(tense) + "b" + std::to_string(box);
}

std::vector<std::string> recordLines(const RecordSpec& plan) {
    std::vector<std::string> lines(kRecordLines);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = makeLine("filler", "");
    RecordKind kind = recordKindFromChar(plan.kindCode).value_or(RecordKind::Nons);
    for (int tense = 0; tense < kTenseCount; ++tense) {
        const TenseBlock& block = tenseBlockOf(kind, tense);
        auto header = plan.headers.count(tense)
                          ? plan.headers.at(tense)
                          : std::pair{plan.infinitive, std::string("to test")};
        lines[block.startLine] = makeLine("header 1", header.first);
        lines[block.startLine + 1] = makeLine("header 2", header.second);
        for (std::size_t i = 0; i < block.boxes.size(); ++i) {
            int box = block.boxes[i];
            auto found = plan.forms.find({tense, box});
            std::string value = found != plan.forms.end() ? found->second : defaultForm(tense, box);
            auto label = plan.labels.find({tense, box});
            lines[block.formLine(i)] = makeLine(
                label != plan.labels.end() ? label->second : "form E" + std::to_string(box), value);
        }
    }
    lines[0] = makeLine(plan.kindCode, plan.infinitive);
    lines[1] = plan.typeCode + lines[1].substr(plan.typeCode.size());
    lines[2] = plan.variantCode + lines[2].substr(plan.variantCode.size());
    return lines;
}

std::string dataFile(const std::vector<RecordSpec>& records, std::string_view eol) {
    std::string text;
    for (const RecordSpec& plan : records)
        for (const std::string& line : recordLines(plan))
            text.append(line).append(eol);
    return text;
}

} // namespace verbdata::testing
