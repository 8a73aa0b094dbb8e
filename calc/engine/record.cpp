// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/record.h"

#include "engine/texts.h"

#include "language/catalogue.h"

namespace calc {
namespace {

void addLines(std::string& text, std::string_view heading, const std::vector<RecordLine>& lines) {
    text.append(heading).append(":\n");
    for (const RecordLine& line : lines) {
        // A further line of a list has no symbol, a heading no value.
        text.append(line.symbol);
        if (!line.symbol.empty() && !line.value.empty())
            text.append(" ");
        text.append(line.value);
        if (!line.unit.empty()) // a name or a mark has none
            text.append(" ").append(line.unit);
        text.append("\n");
    }
}

} // namespace

void appendRecordLines(std::vector<RecordLine>& lines, RecordLine line) {
    if (line.value.find('\n') == std::string::npos) {
        lines.push_back(std::move(line));
        return;
    }
    const size_t first = lines.size();
    std::string shown;
    // One pass, a line end after the last: a blank of any kind is a space
    // between words, a line end ends a row.
    for (size_t i = 0; i <= line.value.size(); ++i) {
        const char c = i < line.value.size() ? line.value[i] : '\n';
        if (c != '\n' && c != ' ' && c != '\t' && c != '\r') {
            shown += c;
        } else if (c != '\n') {
            if (!shown.empty() && shown.back() != ' ')
                shown += ' ';
        } else {
            if (!shown.empty() && shown.back() == ' ')
                shown.pop_back();
            if (!shown.empty())
                lines.push_back({.symbol = {}, .description = {}, .value = shown, .unit = {}});
            shown.clear();
        }
    }
    if (lines.size() > first) {
        lines[first].symbol = std::move(line.symbol);
        lines[first].description = std::move(line.description);
        lines[first].unit = std::move(line.unit);
    }
}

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
