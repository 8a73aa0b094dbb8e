// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/record.h"

#include "engine/texts.h"

#include "language/catalogue.h"

namespace calc {
namespace {

void addLines(std::string& text, std::string_view heading, const std::vector<RecordLine>& lines) {
    text.append(heading).append(":\n");
    for (const RecordLine& line : lines) {
        text.append(line.symbol).append(" ").append(line.value);
        if (!line.unit.empty()) // a name or a mark has none
            text.append(" ").append(line.unit);
        text.append("\n");
    }
}

} // namespace

std::string copiedText(const Record& record) {
    std::string text = record.caption + "\n";
    if (record.changedSince)
        text.append(language::shown(text::kChangedSince)).append("\n");
    addLines(text, language::translated(text::kInputsHeading), record.inputs);
    addLines(text, language::translated(text::kResultsHeading), record.results);
    if (!record.notices.empty()) {
        text.append(language::translated(text::kNoticesHeading)).append(":\n");
        for (const std::string& notice : record.notices)
            text.append(notice).append("\n");
    }
    return text;
}

std::string recordDate(const LocalTime& when) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const std::string_view month = when.month >= 1 && when.month <= 12
                                       ? language::translated(text::kMonths[size_t(when.month - 1)])
                                       : "";
    return std::to_string(when.day) + " " + std::string(month) + " " + std::to_string(when.year) +
           ", " + twoDigits(when.hour) + ":" + twoDigits(when.minute);
}

} // namespace calc
