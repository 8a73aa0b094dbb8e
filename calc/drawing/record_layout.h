// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"
#include "engine/record.h"

#include <array>
#include <string>
#include <vector>

// The record as it prints, laid out once for every face: its parts in order,
// each under its heading, and what each part holds. The desktop paints it
// into a PDF, the page into the sheet the browser prints; each face only
// chooses fonts and breaks pages.
namespace calc::record_layout {

struct Block {
    enum class Kind {
        Title,    // the record's title
        Caption,  // the calculator's name, kept with the question under it
        Question, // what the calculator answers, in italics
        Changed,  // the mark of data changed since, in bold
        Text,     // a plain paragraph: the date, a notice
        Formula,  // a formula with its numbers, never split
        Rows,     // a table of rows, in the columns below
        Picture,  // the circuit or the plot, with its description when given
    };
    Kind kind;
    std::string text = {};
    std::vector<RecordLine> rows = {};
    drawing::Drawing picture = {};
    bool isPlot = false;
};

// A part under its heading, the heading never alone at the foot of a page;
// a whole part is never split.
struct Part {
    std::string heading = {};
    std::vector<Block> blocks = {};
    bool whole = false;
};

// The columns of a table of rows, left to right, each with its share of the
// width: a row reads as the copied text does, its description after it. A
// value too wide for its column goes whole under the row; the value's column
// holds a point of a curve as typed ("4.64e-06 0.0146") on its line.
struct Column {
    enum class Holds { Symbol, Value, Unit, Description };
    Holds holds;
    double share;
};
inline constexpr std::array<Column, 4> kColumns = {{
    {Column::Holds::Symbol, 0.24},
    {Column::Holds::Value, 0.22},
    {Column::Holds::Unit, 0.1},
    {Column::Holds::Description, 0.44},
}};

// `record` as made at `when`.
std::vector<Part> layout(const Record& record, const LocalTime& when);

// The sheet printed when there is no record: its title and `why`.
std::vector<Part> noRecordLayout(std::string_view why);

} // namespace calc::record_layout
