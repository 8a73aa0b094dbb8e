// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed_load/network_fit.h"

#include "drawing/plot.h"
#include "engine/calculation.h"
#include "engine/text_file.h"
#include "engine/window.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"
#include "pulsed_load/network_fit_texts.h"
#include "pulsed_load/pulsed_load_commands.h"
#include "pulsed_load/pulsed_load_controls.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace calc::pulsed_load {
namespace {

namespace c = controls::pulsed;
namespace text = network_fit_text;
using pulsed::CurveFault;
using pulsed::CurvePoint;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A refused fit leaves none of its figures on screen: the last fit's would
// stand beside data that did not give them.
void refuse(Window& window, std::string_view notice) {
    window.showNotice(notice);
    for (Name display : {c::kFitPairs, c::kFitDeviation, c::kFitRaise})
        window.setLabelText(display, "");
}

// The notice of a fault; a point's fault names its line and its numbers.
std::string faultNotice(CurveFault fault, const ReadPoints& read,
                        const std::vector<CurvePoint>& points, std::optional<double> rth,
                        const std::string& separator) {
    switch (fault) {
    case CurveFault::TooFew:
        return std::string(text::kTooFew);
    case CurveFault::TooMany:
        return fillFormula(text::kTooManyPoints, {std::to_string(pulsed::kMostCurvePoints)});
    case CurveFault::NotPositive:
        return std::string(text::kNotPositive);
    case CurveFault::TimesNotRising:
        return std::string(text::kTimesNotRising);
    case CurveFault::Falling:
        return fillFormula(text::kFalling, {derivedNumber(100 * pulsed::kDipTolerance, separator)});
    case CurveFault::AboveRth: {
        const size_t i = pulsed::firstPointAboveRth(points, rth.value_or(0)).value_or(0);
        return fillFormula(text::kAboveRth,
                           {std::to_string(read.lines[i]), derivedNumber(points[i].zth, separator),
                            derivedNumber(points[i].t, separator),
                            derivedNumber(rth.value_or(0), separator)});
    }
    case CurveFault::NotFlat:
        return std::string(text::kNotFlatForADecade);
    case CurveFault::None:
        break;
    }
    return {};
}

// Why no network fits: Rth max below the points when a network fits them
// with Rth max at their highest Zth, else the points themselves.
std::string noFitNotice(const std::vector<CurvePoint>& points, std::optional<double> rth,
                        const std::string& separator) {
    const std::string most = std::to_string(pulsed::maxStages);
    double highest = 0;
    for (const CurvePoint& point : points)
        highest = std::max(highest, point.zth);
    if (rth && highest > *rth && pulsed::fitFoster(points, highest))
        return fillFormula(text::kRthBelowPoints, {derivedNumber(*rth, separator),
                                                   derivedNumber(highest, separator), most});
    return fillFormula(text::kNoFit, {most});
}

// A per cent of `ratio`, to one decimal, rounded up: a deviation or a raise
// is never shown smaller than it is.
std::string percentUp(double ratio, const std::string& separator) {
    const auto tenths = tenthsUp(100 * ratio);
    return tenths ? tenthsText(*tenths, separator) : derivedNumber(100 * ratio, separator);
}

// The points and the network's curve over them, on log-log axes.
plot::Plot fitPlot(const std::vector<CurvePoint>& points, const std::vector<pulsed::Stage>& stages,
                   const std::string& separator) {
    plot::Plot p;
    p.name = text::kPlotName;
    p.description = text::kPlotDescription;
    p.separator = separator;
    const double from = points.front().t / 10, to = points.back().t * 10;
    plot::Curve fitted;
    fitted.name = text::kFittedLegend;
    fitted.ink = drawing::Ink::Curve2;
    for (int i = 0; i <= 120; ++i) {
        const double t = from * std::pow(to / from, i / 120.0);
        fitted.points.push_back({t, pulsed::zth(stages, t)});
    }
    plot::Curve read;
    read.name = text::kPointsLegend;
    read.ink = drawing::Ink::Curve1;
    read.marker = plot::Marker::Square;
    read.pointsOnly = true;
    double lowest = points.front().zth, highest = points.back().zth;
    for (const CurvePoint& point : points) {
        read.points.push_back({point.t, point.zth});
        lowest = std::min(lowest, point.zth);
        highest = std::max(highest, pulsed::zth(stages, to));
    }
    p.x = {"tp", "s", from, to, plot::Scale::Logarithmic};
    p.y = {N_("Zth"), N_("°C/W"), std::min(lowest, fitted.points.front().y), highest * 1.2,
           plot::Scale::Logarithmic};
    p.curves = {std::move(read), std::move(fitted)};
    p.table.header = {N_("tp [s]"), N_("Zth [°C/W]")};
    for (const CurvePoint& point : points)
        p.table.rows.push_back(
            {derivedNumber(point.t, separator), derivedNumber(point.zth, separator)});
    return p;
}

} // namespace

ReadPoints readPoints(std::string_view text) {
    ReadPoints read;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string line = text_file::plainLine(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // A header is passed over as a file's is: a digitiser's "x,Curve1"
        // has digits, but no number where a point begins.
        if (std::none_of(line.begin(), line.end(), isDigit) ||
            (read.points.empty() && !text_file::startsWithNumber(line)))
            continue;
        const std::vector<std::string> fields = text_file::cellsOf(line);
        const auto t = fields.size() == 2 ? wholeTextToNumber(fields[0]) : std::nullopt;
        const auto zth = fields.size() == 2 ? wholeTextToNumber(fields[1]) : std::nullopt;
        if (!t || !zth) {
            read.badLine = number;
            return read;
        }
        read.points.push_back({*t, *zth});
        read.lines.push_back(number);
    }
    return read;
}

namespace {

// The points as the fit takes them, with the lines they were read from, and
// Rth max when given.
struct FitData {
    ReadPoints read;
    std::vector<CurvePoint> points; // normalised points times Rth max
    std::optional<double> rth;
};

// The notice shown, the fit's figures emptied, and nothing to fit.
bool refusedWith(Window& window, std::string_view notice) {
    refuse(window, notice);
    return false;
}

// The points, Rth max and the normalised mark into `data`; false, refused
// with their notice, when the fit cannot take them.
bool readFitData(Window& window, const std::string& separator, FitData& data) {
    data.read = readPoints(window.fieldText(c::kCurvePoints));
    const ReadPoints& read = data.read;
    std::optional<double>& rth = data.rth;
    if (read.badLine > 0)
        return refusedWith(window, fillFormula(text::kBadLine, {std::to_string(read.badLine)}));
    const std::string rthText = window.fieldText(c::kRthMax);
    if (!rthText.empty()) {
        rth = wholeTextToNumber(rthText);
        if (!rth)
            return refusedWith(window, text::kMalformedRth);
        if (!(*rth > 0))
            return refusedWith(window, text::kRthNotPositive);
    }
    std::vector<CurvePoint>& points = data.points = read.points;
    if (!window.fieldText(c::kNormalised).empty()) {
        if (!rth)
            return refusedWith(window, text::kNormalisedNeedsRth);
        // r(t) above 1 by more than its rounding, as Zth above Rth max.
        if (const auto above = pulsed::firstPointAboveRth(points, 1.0))
            return refusedWith(window, fillFormula(text::kAboveOneAt,
                                                   {std::to_string(read.lines[*above]),
                                                    derivedNumber(points[*above].zth, separator),
                                                    derivedNumber(points[*above].t, separator)}));
        for (CurvePoint& point : points)
            point.zth *= *rth;
    }
    if (const CurveFault fault = pulsed::curveFault(points, rth); fault != CurveFault::None)
        return refusedWith(window, faultNotice(fault, read, points, rth, separator));
    return true;
}

// The pairs into the window's rows, which the user sees and may change; the
// temperatures shown were of the pairs they replace. The pairs as written,
// read back: the record holds them, and the sum returned is that of the
// rows, not of the unrounded network.
double writePairs(Window& window, const std::vector<pulsed::Stage>& stages) {
    clearPeakResults(window);
    const int pairs = int(stages.size());
    keepStageRows(window, pairs);
    for (int i = 0; i < c::kMostStages; ++i) {
        const bool used = i < pairs;
        window.setFieldText(c::kStages[i].r,
                            used ? derivedNumber(stages[size_t(i)].r) : std::string());
        window.setFieldText(c::kStages[i].tau,
                            used ? derivedNumber(stages[size_t(i)].tau) : std::string());
    }
    double rowsSum = 0;
    for (int i = 0; i < pairs; ++i) {
        rowsSum += wholeTextToNumber(window.fieldText(c::kStages[i].r)).value_or(0);
        window.fieldText(c::kStages[i].tau);
    }
    return rowsSum;
}

// The record of a fit: its figures as the window shows them, each pair, and
// the points under the network's curve.
void recordFit(Window& window, const FitData& data, const pulsed::FosterFit& fit,
               const std::string& deviation, const std::string& raise, double rowsSum) {
    const std::string separator = window.decimalSeparator();
    Calculation done;
    done.circuit.numbered = false;
    done.circuit.shape = CircuitShape::Ladder;
    done.circuit.withSink = window.fieldText(c::kToAmbient).empty();
    done.formulas.push_back(
        fillFormula(text::kFitLine, {std::to_string(fit.stages.size()),
                                     std::to_string(fit.pointsFitted), deviation}));
    if (fit.pointsFitted < data.points.size())
        done.formulas.push_back(
            fillFormula(text::kThinnedLine,
                        {std::to_string(data.points.size()), std::to_string(fit.pointsFitted)}));
    if (data.rth)
        done.formulas.push_back(
            fillFormula(text::kRowsSumLine,
                        {derivedNumber(rowsSum, separator), derivedNumber(*data.rth, separator)}));
    done.formulas.push_back(
        fit.raise > 0
            ? fillFormula(text::kRaisedLine, {raise, derivedNumber(1 + fit.raise, separator)})
            : std::string(text::kNotRaisedLine));
    for (size_t i = 0; i < fit.stages.size(); ++i)
        done.formulas.push_back(fillFormula(
            text::kPairLine, {std::to_string(i + 1), derivedNumber(fit.stages[i].r, separator),
                              derivedNumber(fit.stages[i].tau, separator)}));
    // The points the pairs were fitted to: thousands of a digitiser's would
    // hide the curve under their marks.
    done.plot = std::make_shared<plot::Plot>(
        fitPlot(pulsed::thinnedPoints(data.points, pulsed::kMostPoints), fit.stages, separator));
    window.recordCalculation(done);
}

} // namespace

void fitNetwork(Window& window) {
    const std::string separator = window.decimalSeparator();
    FitData data;
    if (!readFitData(window, separator, data))
        return;
    const auto fit = pulsed::fitFoster(data.points, data.rth);
    if (!fit)
        return refuse(window, noFitNotice(data.points, data.rth, separator));
    const double rowsSum = writePairs(window, fit->stages);
    // The raise as one figure: the factor as written, and its percentage to
    // the factor's digits.
    const std::string raise = derivedNumber(
        100 * (wholeTextToNumber(derivedNumber(1 + fit->raise)).value_or(1) - 1), separator);
    const std::string deviation = percentUp(fit->largestDeviation, separator);
    window.setLabelText(c::kFitPairs, std::to_string(fit->stages.size()));
    window.setLabelText(c::kFitDeviation, deviation);
    window.setLabelText(c::kFitRaise, raise);
    recordFit(window, data, *fit, deviation, raise, rowsSum);
}

} // namespace calc::pulsed_load
