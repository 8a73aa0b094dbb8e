// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/record_layout.h"

#include "drawing/circuit_drawing.h"
#include "drawing/plot.h"
#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/catalogue.h"

namespace calc::record_layout {
namespace {

Block paragraph(Block::Kind kind, std::string text) {
    return {.kind = kind, .text = std::move(text)};
}

Part rowsPart(std::string_view heading, const std::vector<RecordLine>& rows) {
    return {language::shown(heading), {{.kind = Block::Kind::Rows, .rows = rows}}};
}

} // namespace

std::vector<Part> layout(const Record& record, const LocalTime& when) {
    using Kind = Block::Kind;
    std::vector<Part> parts;
    Part opening{.whole = true};
    opening.blocks.push_back(paragraph(Kind::Title, language::shown(text::kReportTitle)));
    opening.blocks.push_back(
        paragraph(Kind::Text, fillFormula(text::kReportDate, {recordDate(when)})));
    opening.blocks.push_back(paragraph(Kind::Caption, record.caption));
    opening.blocks.push_back(paragraph(Kind::Question, record.question));
    if (record.changedSince)
        opening.blocks.push_back(paragraph(Kind::Changed, language::shown(text::kChangedSince)));
    parts.push_back(std::move(opening));

    parts.push_back(rowsPart(text::kInputsHeading, record.inputs));
    parts.push_back(rowsPart(text::kResultsHeading, record.results));

    Part notices{language::shown(text::kNoticesHeading)};
    if (record.notices.empty())
        notices.blocks.push_back(paragraph(Kind::Text, language::shown(text::kNoNotices)));
    for (const std::string& notice : record.notices)
        notices.blocks.push_back(paragraph(Kind::Text, notice));
    parts.push_back(std::move(notices));

    Part formulas{language::shown(text::kFormulasHeading)};
    for (const std::string& formula : record.calculation.formulas)
        formulas.blocks.push_back(paragraph(Kind::Formula, formula));
    parts.push_back(std::move(formulas));

    const Circuit& circuit = record.calculation.circuit;
    parts.push_back({language::shown(text::kCircuitHeading),
                     {{.kind = Kind::Picture, .picture = circuitDrawing(circuit.shape, &circuit)}},
                     true});
    if (const plot::Plot* plot = record.calculation.plot.get()) {
        // The description under the plot is every plot's, when several stand
        // one under another.
        drawing::Drawing picture = plot::plotDrawing(*plot);
        std::string description = picture.description;
        parts.push_back({language::shown(text::kPlotHeading),
                         {{.kind = Kind::Picture, .picture = std::move(picture), .isPlot = true},
                          paragraph(Kind::Text, std::move(description))},
                         true});
    }
    return parts;
}

std::vector<Part> noRecordLayout(std::string_view why) {
    return {{.blocks = {paragraph(Block::Kind::Title, language::shown(text::kReportTitle)),
                        paragraph(Block::Kind::Text, language::shown(why))}}};
}

} // namespace calc::record_layout
