// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/board_copper_commands.h"
#include "board_copper/board_copper_data.h"

#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_plot.h"
#include "board_copper/board_copper_texts.h"
#include "board_copper/board_estimate.h"
#include "board_copper/board_fin.h"
#include "board_copper/copper_curves.h"

#include "common/notices.h"
#include "engine/calculation.h"
#include "language/catalogue.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace calc::board_copper {
namespace {

namespace c = controls::board_copper;
namespace text = board_copper_text;

std::string number(double value, const Window& window) {
    return derivedNumber(value, window.decimalSeparator());
}

std::string typed(const Window& window, Name field) {
    return typedInText(window.fieldText(field), window.decimalSeparator());
}

// A number already at its tenth, with one decimal; one too large for tenths
// (a Tj max of 1E300 leaves such a margin) as the program writes any number.
std::string tenthText(double value, const Window& window) {
    if (!(std::fabs(value) < 1e15))
        return number(value, window);
    return tenthsText(std::llround(value * 10), window.decimalSeparator());
}

// The area the curve is read at: within its points, with a notice above
// them; none, refused by a notice, below them.
std::optional<double> areaOnCurve(Window& window, const RjaEnvelope& model, double area) {
    const double leastArea = model.least(), mostArea = model.publishedMost();
    const std::string least = number(leastArea, window), most = number(mostArea, window);
    if (area < leastArea) {
        refuse(window, fillFormula(text::kAreaBelowCurve, {typed(window, c::kArea), least}));
        return std::nullopt;
    }
    if (area > mostArea) {
        window.showNotice(fillFormula(text::kAreaAboveCurve, {typed(window, c::kArea), most}));
        return mostArea;
    }
    return area;
}

std::string nameOf(const RjaCurve& curve) {
    return std::string(language::translated(curve.curve().name));
}

// The record's lines on the curves (the choice's name is the record's first
// datum): for an envelope how it is formed, then for each curve where it
// comes from and how it is read between its points, and the board it is
// carried to.
void describeCurve(Calculation& done, const RjaEnvelope& envelope, const Window& window) {
    if (!envelope.single()) {
        done.formulas.push_back(
            fillFormula(text::kEnvelope, {std::to_string(envelope.curves().size()),
                                          number(envelope.least(), window)}));
        done.formulas.push_back(std::string(text::kOwnBoard));
    }
    const auto cm2 = [&window](const Board& b) { return number(b.area / 100, window); };
    const auto mm = [&window](const Board& b) { return number(b.thickness, window); };
    const auto um = [&window](const Board& b) { return number(b.copper, window); };
    for (const RjaCurve& model : envelope.curves()) {
        const PublishedCurve& curve = model.curve();
        done.formulas.push_back(
            fillFormula(text::kSourceLine, {std::string(language::translated(curve.source)),
                                            std::string(language::translated(curve.area))}));
        if (envelope.single())
            done.formulas.push_back(std::string(text::kOwnBoard));
        const auto c = model.published().c();
        done.formulas.push_back(c ? fillFormula(text::kBetweenCurved, {number(*c, window)})
                                  : std::string(text::kBetweenStraight));
        if (const auto& board = model.board()) {
            done.formulas.push_back(fillFormula(
                text::kEstimateBoard, {cm2(*board), mm(*board), um(*board), cm2(curve.board),
                                       mm(curve.board), um(curve.board)}));
            if (curve.boardAssumed)
                done.formulas.push_back(std::string(text::kEstimateAssumed));
        }
    }
    if (envelope.estimated()) {
        done.formulas.push_back(std::string(text::kEstimateHolds));
        if (envelope.noWorse())
            done.formulas.push_back(std::string(text::kEstimateNoWorse));
    }
}

// The temperatures at a shown Rja (a tenth, rounded up), as the window shows
// them: Tj and Tc rounded up, the margin down. Nothing when they cannot be
// shown (a notice said so).
struct Temperatures {
    double tj = 0, margin = 0;
    std::optional<double> tc;
};

std::optional<Temperatures> temperatures(Window& window, const CopperData& data, double rja,
                                         Calculation& done) {
    Temperatures t;
    const auto tj = tenthUp(data.ta + data.pd * rja);
    if (!tj) {
        refuse(window, notice::kTemperatureOutOfRange);
        return std::nullopt;
    }
    t.tj = *tj;
    const std::string& pd = data.pdText;
    const std::string ta = typed(window, c::kTa);
    done.formulas.push_back(
        fillFormula(text::kTj, {ta, pd, tenthText(rja, window), tenthText(t.tj, window)}));
    if (data.rjc) {
        // From the Tj shown, as the record's line reads; a Tc below the air's
        // says that Rjc is larger than the curve allows.
        const double tc = t.tj - data.pd * *data.rjc;
        if (tc < data.ta) {
            window.showNotice(text::kRjcAboveRja);
            t.tc = tenthUp(data.ta);
            done.formulas.push_back(fillFormula(text::kTcAtTa, {ta}));
        } else {
            t.tc = tenthUp(tc);
            if (t.tc)
                done.formulas.push_back(
                    fillFormula(text::kTc, {tenthText(t.tj, window), pd, typed(window, c::kRjc),
                                            tenthText(*t.tc, window)}));
        }
    } else {
        done.formulas.push_back(std::string(text::kNoTc));
    }
    t.margin = tenthDown(data.tjMax - t.tj, std::max(std::fabs(data.tjMax), std::fabs(t.tj)));
    done.formulas.push_back(
        fillFormula(text::kMargin, {typed(window, c::kTjMax), tenthText(t.tj, window),
                                    tenthText(t.margin, window)}));
    return t;
}

void showTemperatures(Window& window, const Temperatures& t, double rja) {
    window.setLabelText(c::kRja, tenthText(rja, window));
    window.setLabelText(c::kTj, tenthText(t.tj, window));
    window.setLabelText(c::kTc, t.tc ? tenthText(*t.tc, window) : "");
    window.setLabelText(c::kMargin, tenthText(t.margin, window));
}

// One curve's line at `area`: its Rθja, or its estimate with its band.
void curveLine(Window& window, const RjaEnvelope& envelope, const RjaCurve& model, double area,
               Calculation& done) {
    const double at = envelope.areaOf(model, area);
    const RjaBand band = model.band(at);
    if (!model.estimated()) {
        done.formulas.push_back(
            fillFormula(text::kEnvelopeCurveAt,
                        {nameOf(model), number(at, window), number(band.high, window)}));
        return;
    }
    done.formulas.push_back(fillFormula(
        text::kEnvelopeEstimateAt,
        {nameOf(model), number(at, window), number(model.published().rja(at), window),
         number(model.boardPart(at), window), number(model.ownBoardPart(at), window),
         number(band.middle, window), number(band.low, window), number(band.high, window)}));
}

// One maker's curve of a package that has an envelope: what the envelope
// gives at the same area and board.
void otherMakersLine(const CopperData& data, double area, Calculation& done, const Window& window) {
    const PackageEnvelope* package = envelopeHolding(data.choice);
    if (!package)
        return;
    const auto curves = curvesNamed(package->key);
    const RjaEnvelope envelope(curves, data.board);
    if (area < envelope.least())
        return;
    done.formulas.push_back(
        fillFormula(text::kOneMaker, {number(envelope.rja(area), window),
                                      std::string(language::translated(package->name))}));
}

// Rθja of the choice at `area`, rounded up to its tenth, with its lines; of
// an estimate, its band's high edge, and the band in its display.
double shownRja(Window& window, const CopperData& data, const RjaEnvelope& model, double area,
                Calculation& done) {
    const RjaBand band = model.band(area);
    const double rja = tenthUp(band.high).value_or(band.high);
    const std::string low = tenthText(tenthDown(band.low), window), high = tenthText(rja, window);
    if (model.single()) {
        const RjaCurve& curve = model.curves().front();
        if (!curve.estimated())
            done.formulas.push_back(
                fillFormula(text::kRjaAt, {number(area, window), number(band.high, window), high}));
        else
            done.formulas.push_back(
                fillFormula(text::kEstimateAt,
                            {number(area, window), number(curve.published().rja(area), window),
                             number(curve.boardPart(area), window),
                             number(curve.ownBoardPart(area), window), number(band.middle, window),
                             number(band.low, window), number(band.high, window), high}));
        otherMakersLine(data, area, done, window);
    } else {
        for (const RjaCurve& curve : model.curves())
            curveLine(window, model, curve, area, done);
        const std::string highest = nameOf(model.highestAt(area));
        done.formulas.push_back(
            model.estimated()
                ? fillFormula(text::kEnvelopeBand, {number(area, window), number(band.low, window),
                                                    number(band.high, window), highest, high})
                : fillFormula(text::kEnvelopeAt,
                              {number(area, window), highest, number(band.high, window), high}));
    }
    // Its unit with it: a display of words, as wide as the unit's column too.
    if (model.estimated())
        window.setLabelText(c::kBand, fillFormula(text::kBandText, {low, high}));
    return rja;
}

// The chain from the junction to the air through Rja, with the numbers as
// the results show them; without Rjc, no case on it.
Circuit chainOf(const Window& window, const CopperData& data, const Temperatures& t, double rja) {
    Circuit circuit = freeAirCircuit({.pd = data.pdText,
                                      .tj = tenthText(t.tj, window),
                                      .tc = t.tc ? tenthText(*t.tc, window) : "",
                                      .ta = typed(window, c::kTa),
                                      .rjc = data.rjc ? typed(window, c::kRjc) : "",
                                      .rja = tenthText(rja, window)});
    if (!t.tc)
        circuit.tc.clear();
    if (!data.rjc)
        circuit.rjc.clear();
    return circuit;
}

// The source of the curve that gives Rθja at `area`.
void showSource(Window& window, const RjaEnvelope& model, double area) {
    window.setLabelText(c::kSource, model.highestAt(area).curve().source);
}

void finish(Window& window, Calculation done, const CopperData& data, const Temperatures& t,
            const RjaEnvelope& model, PlotMarks marks) {
    showSource(window, model, marks.area);
    marks.tj = t.tj;
    done.circuit = chainOf(window, data, t, marks.rja);
    done.plot = std::make_shared<plot::Plot>(copperPlot(model, marks, window));
    if (t.margin < 0)
        window.showNotice(fillFormula(text::kTjAboveMax, {tenthText(-t.margin, window)}));
    window.recordCalculation(done);
}

// What a command at the area typed starts from: its data, the curve, the
// area it is read at, Rθja there as shown, and the record's first lines.
// Nothing when a notice refused the data.
struct AtArea {
    CopperData data;
    RjaEnvelope model;
    double area, rja;
    Calculation done;
};

std::optional<AtArea> readAtArea(Window& window, int needs) {
    const auto data = readCopperData(window, needs);
    if (!data)
        return std::nullopt;
    RjaEnvelope model(data->curves, data->board);
    const auto area = areaOnCurve(window, model, data->area);
    if (!area)
        return std::nullopt;
    clearResults(window);
    Calculation done;
    describeCurve(done, model, window);
    const double rja = shownRja(window, *data, model, *area, done);
    return AtArea{*data, std::move(model), *area, rja, std::move(done)};
}

} // namespace

void junctionTemperature(Window& window) {
    auto at = readAtArea(window, kArea | kPd);
    if (!at)
        return;
    auto& [data, model, area, rja, done] = *at;
    const auto t = temperatures(window, data, rja, done);
    if (!t)
        return;
    showTemperatures(window, *t, rja);
    finish(window, std::move(done), data, *t, model, {.area = area, .rja = rja});
}

void leastCopper(Window& window) {
    const auto data = readCopperData(window, kPd);
    if (!data)
        return;
    const RjaEnvelope model(data->curves, data->board);
    clearResults(window);
    Calculation done;
    describeCurve(done, model, window);
    // The largest Rθja, to its tenth below, whose Tj (from that tenth,
    // rounded up) reads within Tj max taken down to its tenth.
    const double tjMax = tenthDown(data->tjMax);
    const double needed = (tjMax - data->ta) / data->pd;
    const double limit = tenthDown(needed);
    done.formulas.push_back(fillFormula(
        text::kRjaNeeded, {tenthText(tjMax, window), typed(window, c::kTa), typed(window, c::kPd),
                           number(needed, window), tenthText(limit, window)}));
    const auto found = model.areaFor(limit);
    if (!found) {
        // Even the largest area leaves Tj above Tj max: the temperatures there.
        const double rja = shownRja(window, *data, model, model.most(), done);
        const auto t = temperatures(window, *data, rja, done);
        if (!t)
            return;
        showTemperatures(window, *t, rja);
        window.showNotice(fillFormula(
            text::kNoAreaEnough, {number(model.most(), window), tenthText(-t->margin, window)}));
        showSource(window, model, model.most());
        done.plot = std::make_shared<plot::Plot>(copperPlot(
            model, {.area = model.most(), .rja = rja, .limit = limit, .tj = t->tj}, window));
        done.circuit = chainOf(window, *data, *t, rja);
        window.recordCalculation(done);
        return;
    }
    // Up to the whole mm², within the curve; its Rθja is then no larger. The
    // smallest published pad, when it suffices, is rounded up too.
    const bool smallest = *found <= model.least();
    const double exact = smallest ? model.least() : *found;
    const double area = std::min(std::ceil(exact * (1 - kArithmeticNoise)), model.most());
    if (!smallest)
        done.formulas.push_back(
            fillFormula(text::kAreaFound,
                        {tenthText(limit, window), number(exact, window), number(area, window)}));
    const double rja = shownRja(window, *data, model, area, done);
    const auto t = temperatures(window, *data, rja, done);
    if (!t)
        return;
    window.setLabelText(c::kAreaMin, number(area, window));
    if (smallest)
        window.showNotice(fillFormula(text::kSmallestSuffices, {number(area, window)}));
    showTemperatures(window, *t, rja);
    finish(window, std::move(done), *data, *t, model,
           {.area = area, .rja = rja, .limit = limit, .sized = true});
}

void mostPower(Window& window) {
    auto at = readAtArea(window, kArea);
    if (!at)
        return;
    auto& [data, model, area, rja, done] = *at;
    // Tj max to its tenth below, so that Tj, rounded up, reads within it.
    const double pdMax = (tenthDown(data.tjMax) - data.ta) / rja;
    double shownPd = 0;
    const auto pdText = roundedDownText(pdMax, window.decimalSeparator(), &shownPd);
    if (!pdText) {
        refuse(window, pdMax > 0 ? text::kPowerOutOfRange : text::kNoPowerAllowed);
        return;
    }
    done.formulas.push_back(
        fillFormula(text::kPdMax, {tenthText(tenthDown(data.tjMax), window), typed(window, c::kTa),
                                   tenthText(rja, window), number(pdMax, window), *pdText}));
    window.setLabelText(c::kPdMax, *pdText);
    CopperData atMost = data;
    atMost.pd = shownPd;
    atMost.pdText = *pdText;
    const auto t = temperatures(window, atMost, rja, done);
    if (!t)
        return;
    showTemperatures(window, *t, rja);
    finish(window, std::move(done), atMost, *t, model, {.area = area, .rja = rja});
}

} // namespace calc::board_copper
