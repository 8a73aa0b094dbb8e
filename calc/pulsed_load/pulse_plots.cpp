// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed_load/pulse_plots.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

#include "drawing/plot_words.h"
#include "engine/calculation.h"
#include "engine/texts.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"
#include "pulsed/pulse_curves.h"

#include <algorithm>
#include <cmath>

namespace calc::pulsed_load {
using plot::column;
using plot::temperatureText;

namespace {

namespace words = text::plot;
using drawing::Dash;
using drawing::Ink;

// 400 points in all: smooth at any size the plots are drawn, and light for the page.
constexpr int kTimePoints = 200, kZthPoints = 100, kTableRows = 9;

std::string seconds(const std::string& number) {
    return number + " s";
}

// Rows of a plot's table: a row every few points, and each point the plot
// marks, in the order of their x.
struct TableRow {
    double x;
    std::vector<std::string> cells;
};

std::vector<std::vector<std::string>> tableRows(std::vector<TableRow> rows) {
    // A few rows, each put after those of no larger x: a marked point after
    // the sampled row at its x, and only once.
    std::vector<TableRow> sorted;
    for (TableRow& row : rows) {
        auto at = sorted.end();
        while (at != sorted.begin() && (at - 1)->x > row.x)
            --at;
        sorted.insert(at, std::move(row));
    }
    std::vector<std::vector<std::string>> out;
    for (TableRow& row : sorted)
        if (out.empty() || out.back() != row.cells)
            out.push_back(std::move(row.cells));
    return out;
}

size_t tableStep(size_t points) {
    return std::max<size_t>(1, points / (kTableRows - 1));
}

plot::Plot junctionInTime(const PulseData& data, const pulsed::LoadPath& path, double peakRise,
                          double ppk, const ShownPulse& shown, const std::string& sep) {
    const auto series = pulsed::junctionSeries(path, data.pulse, ppk, data.ta, kTimePoints);
    plot::Plot p;
    p.name = words::kPulseTimeName;
    p.separator = sep;
    double hottest = data.tjMax, coldest = std::min(0.0, data.ta);
    plot::Curve curve{
        std::string(words::kJunctionInTime), {}, Ink::Curve2, Dash::Solid, plot::Marker::Diamond};
    for (const pulsed::TimePoint& point : series) {
        curve.points.push_back({point.t, point.tj});
        hottest = std::max(hottest, point.tj);
    }
    const double span = series.empty() ? 1 : series.back().t;
    p.x = {"t", "s", 0, span, plot::Scale::Linear};
    p.y = {N_("Tj"), N_("°C"), coldest, hottest * 1.05, plot::Scale::Linear};
    p.curves.push_back(std::move(curve));
    p.levels.push_back(
        {fillFormula(words::kTjMaxLevel, {degrees(shown.tjMax)}), false, data.tjMax});
    // The peak of the steady state: at the end of the second pulse shown.
    const double peakAt = data.pulse.period ? *data.pulse.period + data.pulse.tp : data.pulse.tp;
    const double peak = data.ta + ppk * peakRise;
    p.spots.push_back({fillFormula(words::kPeakPoint, {degrees(shown.tjPeak)}), {peakAt, peak}});
    p.description =
        data.pulse.period
            ? fillFormula(words::kPulseTimeTrain, {seconds(shown.period), degrees(shown.tjLowest),
                                                   degrees(shown.tjPeak), degrees(shown.tjMax)})
            : fillFormula(words::kPulseTimeSingle, {seconds(shown.tp), degrees(shown.tjLowest),
                                                    degrees(shown.tjPeak), degrees(shown.tjMax)});
    p.table.header = {column("t", "s"), column(N_("Tj"), N_("°C"))};
    std::vector<TableRow> rows;
    for (size_t i = 0; i < series.size(); i += tableStep(series.size()))
        rows.push_back(
            {series[i].t, {derivedNumber(series[i].t, sep), temperatureText(series[i].tj, sep)}});
    // The peak, and the lowest just before the pulse that ends in it.
    rows.push_back({peakAt, {derivedNumber(peakAt, sep), shown.tjPeak}});
    if (data.pulse.period)
        rows.push_back(
            {*data.pulse.period, {derivedNumber(*data.pulse.period, sep), shown.tjLowest}});
    p.table.rows = tableRows(std::move(rows));
    return p;
}

plot::Plot impedance(const PulseData& data, const pulsed::LoadPath& path, double zeff,
                     const ShownPulse& shown, const std::string& sep) {
    const std::vector<pulsed::Stage> stages = pulsed::boundStages(path);
    const pulsed::TimeSpan span = pulsed::zthCurveSpan(stages, data.pulse.tp);
    const std::optional<double> duty =
        data.pulse.period ? std::optional(data.pulse.duty()) : std::nullopt;
    const auto curve = pulsed::zthCurve(path, duty, span.from, span.to, kZthPoints);
    const double rth = pulsed::steadyResistance(stages);
    plot::Plot p;
    p.name = words::kZthName;
    p.separator = sep;
    plot::Curve one{
        std::string(words::kZthOnePulse), {}, Ink::Curve1, Dash::Dashed, plot::Marker::Square};
    plot::Curve train{fillFormula(words::kZthTrain, {derivedNumber(duty.value_or(0), sep)}),
                      {},
                      Ink::Curve2,
                      Dash::Solid,
                      plot::Marker::Diamond};
    double lowest = rth, highest = rth;
    for (const pulsed::ZthPoint& point : curve) {
        one.points.push_back({point.t, point.onePulse});
        if (point.onePulse > 0)
            lowest = std::min(lowest, point.onePulse);
        highest = std::max(highest, point.onePulse);
        if (point.train) {
            train.points.push_back({point.t, *point.train});
            highest = std::max(highest, *point.train);
        }
    }
    p.x = {"tp", "s", span.from, span.to, plot::Scale::Logarithmic};
    p.y = {N_("Zth"), N_("°C/W"), lowest, highest * 1.2, plot::Scale::Logarithmic};
    p.curves.push_back(std::move(one));
    if (duty)
        p.curves.push_back(std::move(train));
    p.spots.push_back(
        {fillFormula(words::kZthPoint, {seconds(shown.tp), degreesPerWatt(shown.zeff)}),
         {data.pulse.tp, zeff}});
    p.description =
        fillFormula(words::kZthDescription, {degreesPerWatt(derivedNumber(rth, sep)),
                                             seconds(shown.tp), degreesPerWatt(shown.zeff)});
    p.table.header = {column("tp", "s"), column(words::kZthOnePulse, N_("°C/W"))};
    if (duty)
        p.table.header.push_back(column(p.curves.back().name, N_("°C/W")));
    std::vector<TableRow> rows;
    for (size_t i = 0; i < curve.size(); i += tableStep(curve.size())) {
        std::vector<std::string> row = {derivedNumber(curve[i].t, sep),
                                        derivedNumber(curve[i].onePulse, sep)};
        if (duty)
            row.push_back(derivedNumber(curve[i].train.value_or(0), sep));
        rows.push_back({curve[i].t, std::move(row)});
    }
    // The operating point: the pulse in use, with its Zeff in its column.
    std::vector<std::string> operating = {
        derivedNumber(data.pulse.tp, sep),
        duty ? derivedNumber(pulsed::peakRise(path, {data.pulse.tp, std::nullopt}), sep)
             : shown.zeff};
    if (duty)
        operating.push_back(shown.zeff);
    rows.push_back({data.pulse.tp, std::move(operating)});
    p.table.rows = tableRows(std::move(rows));
    return p;
}

} // namespace

std::optional<plot::Plot> pulsePlots(const PulseData& data, const pulsed::LoadPath& path,
                                     const pulsed::PathRises& rises, double ppk,
                                     const ShownPulse& shown, const std::string& separator) {
    plot::Plot figure = junctionInTime(data, path, rises.peak, ppk, shown, separator);
    figure.below.push_back(impedance(data, path, rises.peak, shown, separator));
    auto finite = [](const plot::Plot& p) {
        return std::all_of(p.curves.begin(), p.curves.end(), [](const plot::Curve& c) {
            return std::all_of(c.points.begin(), c.points.end(), [](drawing::Point point) {
                return std::isfinite(point.x) && std::isfinite(point.y);
            });
        });
    };
    if (!finite(figure) || !finite(figure.below.front()))
        return std::nullopt;
    return figure;
}

} // namespace calc::pulsed_load
