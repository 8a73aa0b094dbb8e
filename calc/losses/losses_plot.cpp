// SPDX-License-Identifier: GPL-3.0-or-later
#include "losses/losses_plot.h"

#include "losses/losses_texts.h"

#include "drawing/plot_words.h"
#include "engine/calculation.h"
#include "language/catalogue.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>

namespace calc::losses {
namespace {

namespace text = losses_text;
using drawing::Ink;

} // namespace

plot::Plot loopPlot(const Device& d, const LoopMarks& marks, const std::string& sep) {
    const auto n = [&sep](double value) { return derivedNumber(value, sep); };
    const double span = std::max(d.tjMax, marks.tj.value_or(d.tjMax)) - d.ta;
    const double most = std::min(d.reach, d.ta + 1.3 * span);
    const auto line = [&d](double tj) { return (tj - d.ta) / d.rth; };
    plot::Plot p;
    p.separator = sep;
    p.name = text::kPlotName;
    const std::string meet =
        marks.tj
            ? fillFormula(text::kPlotMeet, {plot::temperatureText(*marks.tj, sep), n(marks.pd)})
            : std::string(language::translated(text::kPlotApart));
    p.description = fillFormula(text::kPlotDescription, {n(d.ta), n(d.rth), meet});
    // Up to the higher of the two at Tj max, with room above: losses that
    // run away past it leave the plot.
    const double top = std::max({d.law.power(d.tjMax), line(d.tjMax), marks.pd}) * 1.25;
    p.x = {.symbol = N_("Tj"), .unit = N_("°C"), .least = d.ta, .most = most};
    p.y = {.symbol = N_("P"), .unit = N_("W"), .least = 0, .most = top > 0 ? top : 1};
    p.curves.push_back(
        {.name = std::string(text::kLossesCurve),
         .points = plot::sampled(
             d.ta, most, [&d, top](double tj) { return std::min(d.law.power(tj), 4 * top); }),
         .ink = Ink::Curve1});
    p.curves.push_back({.name = std::string(text::kPathLine),
                        .points = plot::sampled(d.ta, most, line),
                        .ink = Ink::Curve2,
                        .dash = drawing::Dash::Dashed});
    p.levels.push_back({.name = std::string(text::kTjMaxLevel), .vertical = true, .at = d.tjMax});
    if (marks.tj)
        p.spots.push_back(
            {.name = fillFormula(text::kWorkingPoint,
                                 {plot::temperatureText(*marks.tj, sep), n(marks.pd)}),
             .at = {*marks.tj, marks.pd}});
    // The table: every tenth of the span, Tj max and the operating point.
    std::vector<double> at;
    for (int i = 0; i <= 10; ++i)
        at.push_back(d.ta + (most - d.ta) * i / 10);
    at.push_back(d.tjMax);
    if (marks.tj)
        at.push_back(*marks.tj);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    p.table.header = {plot::column(N_("Tj"), N_("°C")), plot::column(text::kLossesCurve, N_("W")),
                      plot::column(text::kPathColumn, N_("W"))};
    for (double tj : at)
        p.table.rows.push_back({n(tj), n(d.law.power(tj)), n(line(tj))});
    return p;
}

} // namespace calc::losses
