// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed_load/pulsed_load_commands.h"

#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

#include "common/controls.h"
#include "common/formulas.h"
#include "common/notices.h"
#include "engine/calculation.h"
#include "engine/numbered_rows.h"
#include "engine/window.h"
#include "numbers/number_rules.h"
#include "pulsed/ladder_estimate.h"
#include "pulsed_load/pulse_data.h"
#include "pulsed_load/pulse_plots.h"

#include <cmath>
#include <memory>
#include <optional>

namespace calc::pulsed_load {
namespace {

namespace c = controls::pulsed;
namespace text = notice::pulsed;

constexpr Name kDisplays[] = {c::kRth,      c::kDuty,   c::kZeff,   c::kTc,    c::kTjPeak,
                              c::kTjLowest, c::kMargin, c::kPpkMax, c::kRsaMax};

void clearResults(Window& window) {
    for (Name display : kDisplays)
        window.setLabelText(display, "");
}

std::string typed(const Window& window, Name field) {
    return typedInText(window.fieldText(field), window.decimalSeparator());
}

// The highest temperature a maximum may bring the junction to: Tj max down to
// its tenth, so that no temperature shown, rounded up to the tenth, reads
// above the Tj max typed (174.99 keeps the peak within 174.9).
double tenthBelow(double tjMax) {
    return tenthDown(tjMax);
}

// The temperatures of the load on the path given, as the window shows them:
// in tenths of a degree on the safe side, each temperature rounded up and the
// margin down; nothing when one cannot be shown.
struct ShownTemperatures {
    pulsed::PulseTemperatures exact;
    std::string tc, tjPeak, tjLowest, margin;
    long long marginTenths;
};

std::optional<ShownTemperatures> showable(const pulsed::PulseTemperatures& t, double tjMax,
                                          const std::string& separator) {
    const auto tc = tenthsUp(t.tc), peak = tenthsUp(t.tjPeak), lowest = tenthsUp(t.tjLowest);
    const auto margin = tenthsDown(t.margin, std::max(std::fabs(tjMax), std::fabs(t.tjPeak)));
    if (!tc || !peak || !lowest || !margin)
        return std::nullopt;
    return ShownTemperatures{t,
                             tenthsText(*tc, separator),
                             tenthsText(*peak, separator),
                             tenthsText(*lowest, separator),
                             tenthsText(*margin, separator),
                             *margin};
}

// The path a command computes on: the network alone to the air, or with the
// case's path on to it.
pulsed::LoadPath pathOf(const PulseData& d, const std::optional<pulsed::SinkPath>& sink) {
    return pulsed::loadPath(d.stages, d.toAmbient ? std::nullopt : sink, d.earliest);
}

// The peak against Tj max and against the program's 200 °C; the results are
// shown all the same. The 200 °C notice advises a larger sink only where one
// would help: where a sink of Rsa 0 brings the peak below 200 °C.
void warn(Window& window, const ShownTemperatures& shown, const PulseData& data,
          const std::optional<pulsed::SinkPath>& sink) {
    if (shown.marginTenths < 0)
        window.showNotice(
            fillFormula(data.train() ? text::kPeakAboveTjMax : text::kPeakAboveTjMaxOnePulse,
                        {tenthsText(-shown.marginTenths, window.decimalSeparator())}));
    else if (shown.exact.tjPeak >= data.tjMax)
        window.showNotice(text::kPeakAtTjMax);
    if (!data.sinkMatters() || !sink || shown.exact.tjPeak < 200)
        return;
    const pulsed::LoadPath ideal = pathOf(data, pulsed::SinkPath{sink->rcs, 0, sink->csa});
    const bool sinkHelps = data.ta + data.ppk * pulsed::peakRise(ideal, data.pulse) < 200;
    if (shown.exact.tjPeak > 200)
        window.showNotice(sinkHelps ? notice::kVerifiedTjAbove200 : text::kPulsedTjAbove200);
    else
        window.showNotice(sinkHelps ? notice::kVerifiedTjAt200 : text::kPulsedTjAt200);
}

// The pairs of the path's own Foster network, for the record.
std::string pathPairs(const pulsed::LoadPath& path, const std::string& sep) {
    std::string pairs;
    int i = 0;
    for (const pulsed::Stage& stage : pulsed::boundStages(path))
        pairs += (pairs.empty() ? "" : "; ") +
                 fillFormula(formula::kPathPair, {std::to_string(++i), derivedNumber(stage.r, sep),
                                                  derivedNumber(stage.tau, sep)});
    return pairs;
}

// The ladder of the data on the same path, as the likely value beside the
// bound; with Csa unknown, at its hottest Csa.
std::string estimateLine(const PulseData& d, const pulsed::SinkPath& sink, double ppk,
                         const std::string& sep) {
    auto tenths = [&sep](double t) {
        const auto up = tenthsUp(t);
        return up ? tenthsText(*up, sep) : derivedNumber(t, sep);
    };
    if (d.csaGiven)
        return fillFormula(formula::kLadderEstimate,
                           {tenths(d.ta + ppk * pulsed::ladderPeakRise(d.stages, sink, d.pulse))});
    const pulsed::LadderEstimate hottest =
        pulsed::hottestLadderEstimate(d.stages, sink.rcs, sink.rsa, d.pulse);
    return fillFormula(formula::kLadderEstimateHottest,
                       {tenths(d.ta + ppk * hottest.rise), derivedNumber(hottest.csa, sep)});
}

// The formulas every command shares: the network's Rth, D, the path, Zeff
// and Zmin, Tc, the peak, the lowest and the margin, with the numbers
// computed.
std::vector<std::string> formulas(const Window& window, const PulseData& d,
                                  const pulsed::LoadPath& path, const pulsed::PathRises& r,
                                  double ppk, const ShownTemperatures& t) {
    const std::optional<pulsed::SinkPath>& sink = path.sink;
    const std::string sep = window.decimalSeparator();
    auto n = [&sep](double value) { return derivedNumber(value, sep); };
    const pulsed::Network network = d.stages;
    std::string sum;
    for (int row : d.stageNumbers)
        sum += (sum.empty() ? "" : " + ") + typed(window, c::kStages[row - 1].r);
    std::vector<std::string> out = {
        fillFormula(formula::kNetworkRth, {sum, n(pulsed::steadyResistance(network))})};
    if (d.train())
        out.push_back(fillFormula(
            formula::kDuty, {typed(window, c::kTp), typed(window, c::kPeriod), n(d.pulse.duty())}));
    else
        out.push_back(std::string(formula::kSinglePulse));
    if (!sink) {
        out.push_back(std::string(formula::kPathToAmbient));
    } else {
        out.push_back(fillFormula(formula::kBoundModel,
                                  {n(100 * pulsed::kZthPrecision), n(path.sure.slowestTau)}));
        out.push_back(d.csaGiven ? fillFormula(formula::kPathToCase,
                                               {n(sink->rcs), n(sink->csa), n(sink->rsa)})
                                 : fillFormula(formula::kPathNoCsa, {n(sink->rcs), n(sink->rsa)}));
    }
    out.push_back(fillFormula(formula::kPathNetwork, {pathPairs(path, sep)}));
    out.push_back(
        fillFormula(d.train() ? formula::kZeffTrain : formula::kZthOnePulse, {n(r.byPath)}));
    if (pulsed::shorterThanData(path, d.pulse.tp)) {
        const pulsed::ShortTimeRule& rule = path.rule;
        out.push_back(
            fillFormula(formula::kShortPulseRule,
                        {n(rule.from), n(rule.zthFrom), typed(window, c::kTp), n(rule.slope),
                         n(pulsed::shortPulseRise(path, d.pulse.tp)), n(r.peak)}));
    }
    const std::string ta = typed(window, c::kTa), ppkText = n(ppk);
    if (d.train())
        out.push_back(fillFormula(formula::kLowestRise,
                                  {n(r.lowest - r.onwards), n(r.onwards), n(r.lowest)}));
    if (!sink) {
        out.push_back(fillFormula(formula::kTcAtTa, {ta}));
    } else {
        out.push_back(fillFormula(formula::kCaseRise, {n(r.caseNode)}));
        out.push_back(fillFormula(formula::kTcPulsed, {ta, ppkText, n(r.caseNode), n(t.exact.tc)}));
    }
    out.push_back(fillFormula(formula::kTjPeak, {ta, ppkText, n(r.peak), n(t.exact.tjPeak)}));
    if (d.train())
        out.push_back(
            fillFormula(formula::kTjLowest, {ta, ppkText, n(r.lowest), n(t.exact.tjLowest)}));
    out.push_back(fillFormula(formula::kPulseMargin,
                              {typed(window, c::kTjMax), n(t.exact.tjPeak), n(t.exact.margin)}));
    if (sink)
        out.push_back(estimateLine(d, *sink, ppk, sep));
    return out;
}

// Shows the temperatures of a pulse of `ppk` on `path`, whose rises are
// `rises`, and records the calculation with `first` leading its formulas;
// false, with the results emptied, when a temperature cannot be shown.
bool showAndRecord(Window& window, const PulseData& d, double ppk, const pulsed::LoadPath& path,
                   const pulsed::PathRises& rises, bool warnings, std::vector<std::string> first) {
    const std::string sep = window.decimalSeparator();
    const auto t = showable(pulsed::pulseTemperatures(rises, ppk, d.ta, d.tjMax), d.tjMax, sep);
    if (!t) {
        window.showNotice(notice::kTemperatureOutOfRange);
        clearResults(window);
        return false;
    }
    if (pulsed::shorterThanData(path, d.pulse.tp))
        window.showNotice(fillFormula(text::kShortPulse, {derivedNumber(path.rule.from, sep),
                                                          derivedNumber(path.rule.slope, sep)}));
    if (warnings)
        warn(window, *t, d, path.sink);
    const std::string zeffText = derivedNumber(rises.peak, sep);
    window.setLabelText(c::kRth, derivedNumber(pulsed::steadyResistance(d.stages), sep));
    window.setLabelText(c::kDuty, derivedNumber(d.pulse.duty(), sep));
    window.setLabelText(c::kZeff, zeffText);
    window.setLabelText(c::kTc, t->tc);
    window.setLabelText(c::kTjPeak, t->tjPeak);
    window.setLabelText(c::kTjLowest, t->tjLowest);
    window.setLabelText(c::kMargin, t->margin);

    Calculation done;
    // The path as computed: the ladder to the case and the sink, or to the air.
    done.circuit.numbered = false;
    done.circuit.shape = CircuitShape::Ladder;
    done.circuit.withSink = !d.toAmbient;
    done.circuit.sinkCapacity = d.csaGiven && d.csa > 0;
    done.formulas = std::move(first);
    for (std::string& line : formulas(window, d, path, rises, ppk, *t))
        done.formulas.push_back(std::move(line));
    const ShownPulse shown{typed(window, c::kTjMax),
                           typed(window, c::kTp),
                           typed(window, c::kPeriod),
                           t->tc,
                           t->tjPeak,
                           t->tjLowest,
                           zeffText};
    if (auto plots = pulsePlots(d, path, rises, ppk, shown, sep))
        done.plot = std::make_shared<plot::Plot>(std::move(*plots));
    window.recordCalculation(done);
    return true;
}

} // namespace

void clearPeakResults(Window& window) {
    clearResults(window);
}

void peakTemperature(Window& window) {
    const auto data = checkPulseData(window, {.ppk = true, .sinkRsa = true});
    clearResults(window);
    if (!data)
        return;
    const pulsed::LoadPath path = pathOf(*data, data->sink);
    showAndRecord(window, *data, data->ppk, path, pulsed::risesOf(path, data->pulse), true, {});
}

void peakPowerMax(Window& window) {
    const auto data = checkPulseData(window, {.ppk = false, .sinkRsa = true});
    if (!data) {
        clearResults(window);
        return;
    }
    const std::string sep = window.decimalSeparator();
    const pulsed::LoadPath path = pathOf(*data, data->sink);
    const pulsed::PathRises rises = pulsed::risesOf(path, data->pulse);
    const double limit = tenthBelow(data->tjMax);
    const double exact = pulsed::peakPowerMax(rises, data->ta, limit);
    double ppk = 0; // the Ppk shown, never above Ppk max: the pulse the temperatures are of
    const auto shown = roundedDownText(exact, sep, &ppk);
    if (!shown) {
        window.showNotice(std::isfinite(exact) && exact >= 0 ? text::kNoPulseAllowed
                                                             : text::kPowerOutOfRange);
        clearResults(window);
        return;
    }
    std::string line = fillFormula(
        formula::kPpkMax, {derivedNumber(limit, sep), typed(window, c::kTa),
                           derivedNumber(rises.peak, sep), derivedNumber(exact, sep), *shown});
    clearResults(window);
    if (showAndRecord(window, *data, ppk, path, rises, false, {std::move(line)}))
        window.setLabelText(c::kPpkMax, *shown);
}

void sizeSink(Window& window) {
    const auto data = checkPulseData(window, {.ppk = true, .sinkRsa = false});
    if (!data) {
        clearResults(window);
        return;
    }
    auto refuse = [&window](std::string_view why) {
        window.showNotice(why);
        clearResults(window);
    };
    if (data->toAmbient)
        return refuse(text::kAmbientNetworkNoSink);
    if (data->ppk == 0)
        return refuse(text::kPpkZero);
    const std::string sep = window.decimalSeparator();
    const double limit = tenthBelow(data->tjMax);
    const pulsed::LoadPath device = pathOf(*data, pulsed::SinkPath{data->rcs, 0, data->csa});
    const pulsed::RsaMax found =
        pulsed::rsaMax(device, data->pulse, data->ppk, data->ta, limit, data->rcs, data->csa);
    if (found.outcome == pulsed::RsaMax::Outcome::AnySink)
        return refuse(text::kAnySink);
    // An excess within the arithmetic's noise of 0, either way, just reaches
    // Tj max: no Rsa of a few 1E-16 °C/W is a sink.
    if (std::fabs(found.excess) <= kArithmeticNoise * data->tjMax)
        return refuse(text::kReachesTjMaxWithSinkAtTa);
    if (found.outcome != pulsed::RsaMax::Outcome::Found) {
        // How far past Tj max the pulse takes the junction even on a sink of
        // Rsa 0; within a tenth, it just reaches it.
        const auto tenths = tenthsUp(found.excess);
        if (!tenths)
            return refuse(notice::kTemperatureOutOfRange);
        return refuse(*tenths <= 0
                          ? text::kReachesTjMaxWithSinkAtTa
                          : fillFormula(text::kNoSinkGoodEnough, {tenthsText(*tenths, sep)}));
    }
    double rsa = 0; // the Rsa shown, never above Rsa max: the sink the temperatures are on
    const auto shown = roundedDownText(found.rsa, sep, &rsa);
    if (!shown)
        return refuse(notice::kRsaOutOfRange);
    std::string line = fillFormula(
        formula::kRsaMaxPulsed, {derivedNumber(limit, sep), derivedNumber(found.rsa, sep), *shown});
    clearResults(window);
    const pulsed::LoadPath onIt = pulsed::onSink(device, {data->rcs, rsa, data->csa});
    if (showAndRecord(window, *data, data->ppk, onIt, pulsed::risesOf(onIt, data->pulse), false,
                      {std::move(line)}))
        window.setLabelText(c::kRsaMax, *shown);
}

namespace {

const RowKind kStageRows{c::kMostStages, c::kAddStage, c::kRemoveStage, [](int i) {
                             const c::StageControls& stage = c::kStages[i];
                             return RowControls{{stage.group}, {stage.r, stage.tau}, {}};
                         }};

} // namespace

void keepStageRows(Window& window, int rows) {
    keepRows(window, kStageRows, rows);
}

void addStage(Window& window) {
    if (const int rows = rowsShown(window, kStageRows); rows < c::kMostStages)
        keepStageRows(window, rows + 1);
}

void removeStage(Window& window) {
    if (const int rows = rowsShown(window, kStageRows); rows > 1)
        keepStageRows(window, rows - 1);
}

void restoreStartRows(Window& window) {
    keepStageRows(window, c::kStagesAtStart);
    window.setFieldText(c::kRcs, c::kRcsAtStart);
}

bool holdsData(Name field, const FieldTexts& texts) {
    const auto text = [&texts](Name name) {
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    };
    for (const c::StageControls& stage : c::kStages)
        if (field == stage.r || field == stage.tau)
            return countsAsStage(text(stage.r), text(stage.tau));
    return true;
}

} // namespace calc::pulsed_load
