// SPDX-License-Identifier: GPL-3.0-or-later
// A plot's words in the language in use, and the plot told in words.
#include "drawing/plot.h"

#include "language/catalogue.h"

namespace calc::plot {

Plot inLanguage(const Plot& plot) {
    Plot shown = plot;
    const auto say = [](std::string& text) { text = language::shown(text); };
    for (std::string* text : {&shown.name, &shown.description, &shown.x.symbol, &shown.x.unit,
                              &shown.y.symbol, &shown.y.unit})
        say(*text);
    for (Curve& curve : shown.curves)
        say(curve.name);
    for (Level& level : shown.levels)
        say(level.name);
    for (Spot& spot : shown.spots)
        say(spot.name);
    for (Span& span : shown.spans)
        say(span.name);
    // A column's heading is its name and its unit ("Pd max in aria libera
    // [W]"): each part in its own words.
    for (std::string& heading : shown.table.header) {
        const size_t unit = heading.rfind(" [");
        if (unit != std::string::npos && heading.ends_with(']'))
            heading = language::shown(heading.substr(0, unit)) + " [" +
                      language::shown(heading.substr(unit + 2, heading.size() - unit - 3)) + "]";
        else
            say(heading);
    }
    for (std::vector<std::string>& row : shown.table.rows)
        for (std::string& cell : row)
            say(cell);
    for (Plot& next : shown.below)
        next = inLanguage(next);
    return shown;
}

std::string plotText(const Plot& shownPlot) {
    const Plot plot = inLanguage(shownPlot);
    std::string out = plot.description;
    for (const std::vector<std::string>& row : plot.table.rows) {
        out += "\n";
        for (size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += "; ";
            if (i < plot.table.header.size())
                out += plot.table.header[i] + " ";
            out += row[i];
        }
        out += ".";
    }
    for (const Plot& next : plot.below)
        out += "\n" + plotText(next);
    return out;
}

} // namespace calc::plot
