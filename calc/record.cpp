// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include "texts.h"

namespace calc {
namespace {

// Appends one section, a heading and a line per row, to the caller's text. An empty list leaves
// the heading alone, and an empty unit leaves a space at the line's end.
void addRows(std::string& text, std::string_view heading, const std::vector<RecordRow>& rows) {
    text.append(heading).append(":\n");
    for (const RecordRow& row : rows)
        text.append(row.symbol)
            .append(" ")
            .append(row.value)
            .append(" ")
            .append(row.unit)
            .append("\n");
}

} // namespace

std::string copiedText(const Record& record) {
    std::string text = record.caption + "\n";
    if (record.changedSince)
        text.append(text::kChangedSince).append("\n");
    addRows(text, text::kInputsHeading, record.inputs);
    addRows(text, text::kResultsHeading, record.results);
    // The notices' heading appears when there are notices, while the headings of inputs and
    // results are written even without rows.
    if (!record.notices.empty()) {
        text.append(text::kNoticesHeading).append(":\n");
        for (const std::string& notice : record.notices)
            text.append(notice).append("\n");
    }
    return text;
}

// A null circuit gives the fixed text without numbers. Without a sink there is no Tc, Ts or Rsa to
// tell, so four numbers are enough.
std::string circuitDescription(const Circuit* n) {
    if (!n)
        return std::string(text::kCircuitDescription);
    if (!n->withSink)
        return fillFormula(text::kCircuitFreeAirNumbers, {n->pd, n->tj, n->rja, n->ta});
    return fillFormula(text::kCircuitNumbers,
                       {n->pd, n->tj, n->rjc, n->tc, n->rcs, n->ts, n->rsa, n->ta});
}

} // namespace calc
