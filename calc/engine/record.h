// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calculation.h"

#include <string>
#include <vector>

namespace calc {

// One row of a window as the record writes it: a line of the record.
struct RecordLine {
    std::string symbol, description, value, unit;
};

// `line` as the rows a record shows: a value of several lines (the points of
// a curve) one line a row, in the value column, the symbol, description and
// unit on the first alone, so that no face runs the points together or breaks
// one across lines. Blank lines go; the spaces of each line are one space.
void appendRecordLines(std::vector<RecordLine>& lines, RecordLine line);

// What the last successful calculation of a window was: the data it used as
// typed, its results as shown, its notices in order, its formulas and chain,
// and whether a field has changed since.
struct Record {
    std::string caption, question;
    std::vector<RecordLine> inputs, results;
    std::vector<std::string> notices;
    Calculation calculation;
    bool changedSince = false;
};

// The plain-text block that "Copia dati e risultati" puts on the clipboard.
std::string copiedText(const Record& record);

// When a record was made, on the user's clock.
struct LocalTime {
    int year, month, day, hour, minute; // month 1 to 12
};
// How a record is dated: "13 dicembre 2026, 22:39".
std::string recordDate(const LocalTime& when);

} // namespace calc
