// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_device/one_device_plots.h"

#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace calc::plot {
namespace {

using drawing::Dash;
using drawing::Ink;
namespace words = text::plot;

// A little room beyond the numbers that matter, so that nothing sits on an
// edge of the plot.
constexpr double kRoom = 1.15;

} // namespace

Plot deratingPlot(const Derating& n) {
    using Path = Derating::Path;
    const std::string& sep = n.separator;
    const bool sink = n.path != Path::FreeAir;
    const double rth = sink ? n.sinkPath : n.rja;
    Plot plot;
    plot.name = words::kDeratingName;
    plot.separator = sep;
    const double least = std::min(0.0, n.ta);
    plot.x = {N_("Ta"), N_("°C"), least, n.tjMax, Scale::Linear};
    // A path without resistance lets any power through.
    auto pdMax = [&n](double resistance) {
        return [&n, resistance](double ta) {
            return resistance > 0 ? (n.tjMax - ta) / resistance : INFINITY;
        };
    };
    // As high as the steepest curve drawn at the left, but not so high that
    // the operating point sinks to the bottom.
    const double steepest = n.path == Path::ChosenSink ? pdMax(n.sinkPath)(least)
                            : sink                     ? pdMax(std::min(n.rja, n.sinkPath))(least)
                                                       : pdMax(n.rja)(least);
    const double top = n.pd > 0 ? std::min(steepest, 4 * n.pd) : steepest;
    plot.y = {N_("Pd max"), "W", 0, std::max(top, n.pd) * kRoom, Scale::Linear};
    const double from = least - (n.tjMax - least) / 4; // the axis may start below least
    if (n.path != Path::ChosenSink)
        plot.curves.push_back(
            {fillFormula(words::kDeratingFreeAirCurve, {degreesPerWatt(n.rjaText)}),
             sampled(from, n.tjMax, pdMax(n.rja)), Ink::Curve1, Dash::Dashed, Marker::Square});
    if (sink)
        plot.curves.push_back({fillFormula(words::kDeratingSinkCurve, {degreesPerWatt(n.rsaText)}),
                               sampled(from, n.tjMax, pdMax(n.sinkPath)), Ink::Curve2, Dash::Solid,
                               Marker::Diamond});
    plot.levels.push_back({fillFormula(words::kTjMaxLevel, {degrees(n.tjMaxText)}), true, n.tjMax});
    plot.spots.push_back(
        {fillFormula(words::kDeratingPoint, {degrees(n.taText), watts(n.pdText)}), {n.ta, n.pd}});

    const std::string_view description = n.path == Path::FreeAir     ? words::kDeratingFreeAir
                                         : n.path == Path::SizedSink ? words::kDeratingSink
                                                                     : words::kDeratingChosenSink;
    const double pdMaxHere = pdMax(rth)(n.ta);
    plot.description = fillFormula(
        description,
        {degrees(n.tjMaxText), degrees(n.taText), watts(n.pdText),
         watts(maximumText(n.path == Path::SizedSink ? (n.tjMax - n.ta) / n.rja : pdMaxHere, sep)),
         degreesPerWatt(n.rsaText)});

    plot.table.header = {column(N_("Ta"), N_("°C"))};
    if (n.path != Path::ChosenSink)
        plot.table.header.push_back(column(words::kFreeAirColumn, "W"));
    if (sink)
        plot.table.header.push_back(column(words::kSinkColumn, "W"));
    // The rows' temperatures, each once.
    const std::vector<double> temperatures =
        ascendingDistinct({least, n.ta, (n.ta + n.tjMax) / 2, n.tjMax});
    for (double ta : temperatures) {
        std::vector<std::string> row = {derivedNumber(ta, sep)};
        if (n.path != Path::ChosenSink)
            row.push_back(maximumText(pdMax(n.rja)(ta), sep));
        if (sink)
            row.push_back(maximumText(pdMax(n.sinkPath)(ta), sep));
        plot.table.rows.push_back(std::move(row));
    }
    return plot;
}

Plot junctionPlot(const JunctionOnSink& n) {
    const std::string& sep = n.separator;
    const double tj = n.ta + n.path * n.pd;
    // The power at which the junction reaches its limit, when it can.
    const double atLimit =
        n.path > 0 && n.ta < kJunctionLimit ? (kJunctionLimit - n.ta) / n.path : n.pd;
    double most = std::max(n.pd, atLimit) * kRoom;
    if (!(most > 0) || !std::isfinite(most))
        most = n.pd > 0 ? 2 * n.pd : 1;
    Plot plot;
    plot.name = words::kJunctionName;
    plot.separator = sep;
    plot.x = {"P", "W", 0, most, Scale::Linear};
    plot.y = {N_("Tj"), N_("°C"), std::min(0.0, n.ta), std::max(tj, kJunctionLimit) * 1.05,
              Scale::Linear};
    auto junction = [&n](double p) { return n.ta + n.path * p; };
    plot.curves.push_back({fillFormula(words::kJunctionCurve, {degreesPerWatt(n.rsaText)}),
                           sampled(0, most, junction), Ink::Curve2, Dash::Solid, Marker::Diamond});
    plot.levels.push_back({std::string(words::kJunctionLimit), false, kJunctionLimit});
    const std::string tjText = degrees(temperatureText(tj, sep));
    plot.spots.push_back(
        {fillFormula(words::kJunctionPoint, {watts(n.pdText), tjText}), {n.pd, tj}});
    const bool within = tj <= kJunctionLimit;
    const auto tenths =
        within ? tenthsDown(kJunctionLimit - tj, kJunctionLimit) : tenthsUp(tj - kJunctionLimit);
    const std::string margin = degrees(tenths ? tenthsText(*tenths, sep) : "?");
    plot.spans.push_back({fillFormula(within ? words::kMarginSpan : words::kBeyondSpan, {margin}),
                          n.pd, tj, kJunctionLimit});
    plot.description = fillFormula(
        within ? words::kJunctionWithin : words::kJunctionBeyond,
        {degrees(n.taText), degrees(derivedNumber(n.path, sep)), watts(n.pdText), tjText, margin});

    plot.table.header = {column("P", "W"), column(N_("Tj"), N_("°C"))};
    for (double p : ascendingDistinct({0, n.pd, atLimit, most}))
        if (std::isfinite(p))
            plot.table.rows.push_back({derivedNumber(p, sep), temperatureText(junction(p), sep)});
    return plot;
}

} // namespace calc::plot
