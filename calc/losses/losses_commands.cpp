// SPDX-License-Identifier: GPL-3.0-or-later
#include "losses/losses_commands.h"

#include "losses/losses_controls.h"
#include "losses/losses_plot.h"
#include "losses/losses_reading.h"
#include "losses/losses_texts.h"

#include "drawing/plot.h"
#include "engine/calculation.h"
#include "language/catalogue.h"
#include "numbers/number_rules.h"

#include <cmath>
#include <memory>

namespace calc::losses {
namespace {

namespace c = controls::losses;
namespace text = losses_text;

constexpr Name kDisplays[] = {c::kConduction, c::kSwitching, c::kCapacitance, c::kReverse,
                              c::kPd,         c::kTj,        c::kTc,          c::kMargin,
                              c::kLoop,       c::kRsaMax,    c::kRthLimit};

void clearResults(Window& window) {
    for (Name display : kDisplays)
        window.setLabelText(display, "");
}

void refuse(Window& window, std::string_view notice) {
    window.showNotice(notice);
    clearResults(window);
}

FieldTexts fieldsOf(const Window& window) {
    FieldTexts fields;
    for (Name field : fieldNames())
        fields.emplace(std::string(field), window.fieldText(field));
    return fields;
}

// A power shown never below what it is: rounded up to three significant
// figures (a value within the arithmetic's noise of them taken as them).
std::optional<double> powerUp(double value) {
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    if (value == 0)
        return 0.0;
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 2);
    const double up = std::ceil(value / scale * (1 - kArithmeticNoise)) * scale;
    return std::isfinite(up) ? std::optional<double>(up) : std::nullopt;
}

// Where the loop settled, as shown: the losses part by part and their sum
// rounded up, Tj and Tc rounded up, the margin and the loop's gain.
struct Shown {
    double tj = 0, pd = 0;
    LossParts parts, partsUp;
    std::optional<double> tc;
    double margin = 0, gain = 0;
};

std::optional<Shown> shownAt(const Device& d, double tj, double rth) {
    Shown s;
    s.parts = d.law.at(tj);
    const auto pd = powerUp(s.parts.sum());
    const auto tjUp = tenthUp(tj);
    if (!pd || !tjUp)
        return std::nullopt;
    for (auto [from, to] : {std::pair{&LossParts::conduction, &LossParts::conduction},
                            {&LossParts::switching, &LossParts::switching},
                            {&LossParts::capacitance, &LossParts::capacitance},
                            {&LossParts::reverse, &LossParts::reverse}}) {
        const auto up = powerUp(s.parts.*from);
        if (!up)
            return std::nullopt;
        s.partsUp.*to = *up;
    }
    s.pd = *pd;
    s.tj = *tjUp;
    if (d.rjc) {
        s.tc = tenthUp(tj - *d.rjc * s.parts.sum());
        if (!s.tc)
            return std::nullopt;
    }
    s.margin = tenthDown(d.tjMax - s.tj, std::max(std::fabs(d.tjMax), std::fabs(s.tj)));
    // Up to its hundredth: nearer the runaway than it is, never farther.
    s.gain = std::ceil(rth * d.law.slope(tj) * 100 * (1 - kArithmeticNoise)) / 100;
    return s;
}

std::string tenthText(double value, const std::string& sep) {
    if (!(std::fabs(value) < 1e15))
        return derivedNumber(value, sep);
    return tenthsText(std::llround(value * 10), sep);
}

std::string gainWords(double gain, const std::string& sep) {
    const std::string number = derivedNumber(gain, sep);
    if (gain < 0.5)
        return fillFormula(text::kLoopCalm, {number});
    if (gain < 0.8)
        return fillFormula(text::kLoopFelt, {number});
    return fillFormula(text::kLoopNear, {number});
}

// The record's lines on the losses, with what they hold at Tj put in: %1
// Tj, %2 the reverse loss, %3 the resistance's factor, %4 the conduction
// loss.
void describeLosses(Calculation& done, const Device& d, double tj, const std::string& sep) {
    for (const std::string& line : d.lines)
        done.formulas.push_back(
            line.find('%') == std::string::npos
                ? line
                : fillFormula(line,
                              {derivedNumber(tj, sep), derivedNumber(d.law.at(tj).reverse, sep),
                               derivedNumber(d.law.resistance.at(tj), sep),
                               derivedNumber(d.law.at(tj).conduction, sep)}));
}

// Writes the results at a settled Tj, their record's lines and picture.
void show(Window& window, const Device& d, const Shown& s, double tj, double rth,
          Calculation& done) {
    const std::string sep = window.decimalSeparator();
    const auto n = [&sep](double value) { return derivedNumber(value, sep); };
    const auto w = [&](Name display, double value) { window.setLabelText(display, n(value)); };
    w(c::kConduction, s.partsUp.conduction);
    w(c::kSwitching, s.partsUp.switching);
    w(c::kCapacitance, s.partsUp.capacitance);
    w(c::kReverse, s.partsUp.reverse);
    w(c::kPd, s.pd);
    window.setLabelText(c::kTj, tenthText(s.tj, sep));
    window.setLabelText(c::kTc, s.tc ? tenthText(*s.tc, sep) : "");
    window.setLabelText(c::kMargin, tenthText(s.margin, sep));
    window.setLabelText(c::kLoop, gainWords(s.gain, sep));
    const std::string ta = typedInText(window.fieldText(c::kTa), sep);
    done.formulas.push_back(
        fillFormula(text::kLoopLine, {ta, n(rth), n(s.parts.sum()), tenthText(s.tj, sep)}));
    done.formulas.push_back(
        fillFormula(text::kPdLine, {n(s.parts.conduction), n(s.parts.switching),
                                    n(s.parts.capacitance), n(s.parts.reverse), n(s.pd)}));
    if (s.tc)
        done.formulas.push_back(
            fillFormula(text::kTcLine, {n(tj), typedInText(window.fieldText(c::kRjc), sep),
                                        n(s.parts.sum()), tenthText(*s.tc, sep)}));
    done.formulas.push_back(
        fillFormula(text::kMarginLine, {typedInText(window.fieldText(c::kTjMax), sep),
                                        tenthText(s.tj, sep), tenthText(s.margin, sep)}));
    done.formulas.push_back(fillFormula(text::kGainLine, {n(rth), n(d.law.slope(tj)), n(s.gain)}));
    const std::string pd = n(s.pd), tjText = tenthText(s.tj, sep);
    const std::string tc = s.tc ? tenthText(*s.tc, sep) : "";
    if (d.freeAir) {
        done.circuit = freeAirCircuit({.pd = pd,
                                       .tj = tjText,
                                       .tc = tc,
                                       .ta = ta,
                                       .rjc = typedInText(window.fieldText(c::kRjc), sep),
                                       .rja = typedInText(window.fieldText(c::kRja), sep)});
        if (!s.tc)
            done.circuit.tc.clear(), done.circuit.rjc.clear();
    } else {
        const auto ts = tenthUp(d.ta + (rth - d.rjc.value_or(0) - d.rcs) * s.parts.sum());
        done.circuit = sinkCircuit({.pd = pd,
                                    .tj = tjText,
                                    .tc = tc,
                                    .ts = ts ? tenthText(*ts, sep) : "",
                                    .ta = ta,
                                    .rjc = typedInText(window.fieldText(c::kRjc), sep),
                                    .rcs = typedInText(window.fieldText(c::kRcs), sep),
                                    .rsa = n(rth - d.rjc.value_or(0) - d.rcs)});
    }
    done.plot = std::make_shared<plot::Plot>(loopPlot(d, {.tj = tj, .pd = s.pd}, sep));
}

// The notices of what was taken the hot way, of a curve read past its last
// point (up to `reached`, where the losses were taken), and of a Tj past
// Tj max.
void warn(Window& window, const Device& d, const Shown& s, double reached) {
    for (const std::string& notice : d.assumed)
        window.showNotice(notice);
    if (d.curveEnd && std::max(s.tj, reached) > *d.curveEnd)
        window.showNotice(fillFormula(text::kBeyondCurve,
                                      {derivedNumber(*d.curveEnd, window.decimalSeparator())}));
    if (s.margin < 0)
        window.showNotice(
            fillFormula(text::kTjAboveMax, {tenthText(-s.margin, window.decimalSeparator())}));
}

std::optional<Device> readOrRefuse(Window& window, PathNeed need) {
    Reading reading = readDevice(fieldsOf(window), need, window.decimalSeparator());
    if (!reading.device) {
        refuse(window, reading.refusal);
        return std::nullopt;
    }
    clearResults(window);
    return std::move(reading.device);
}

void runaway(Window& window, const Device& d) {
    const std::string sep = window.decimalSeparator();
    Calculation done;
    describeLosses(done, d, d.ta, sep);
    const auto largest = largestSettlingRth(d.law, d.ta, d.reach);
    const double limit = largest ? *largest - (d.freeAir ? 0 : *d.rjc + d.rcs) : 0;
    double shown = 0;
    const auto limitText = roundedDownText(limit, sep, &shown);
    const std::string reach = derivedNumber(d.reach, sep);
    const std::string name = d.freeAir ? "Rja" : "Rsa";
    window.setLabelText(c::kLoop, language::translated(text::kLoopNone));
    if (limitText) {
        window.setLabelText(c::kRthLimit, *limitText);
        window.showNotice(fillFormula(text::kRunaway, {reach, *limitText, name}));
    } else {
        window.showNotice(fillFormula(text::kRunawayAnyPath, {reach}));
    }
    const std::string meaning =
        !limitText  ? std::string()
        : d.freeAir ? fillFormula(text::kRjaLimitLine, {*limitText})
                    : fillFormula(text::kRsaLimitLine,
                                  {typedInText(window.fieldText(c::kRjc), sep),
                                   typedInText(window.fieldText(c::kRcs), sep),
                                   derivedNumber(largest.value_or(0), sep), *limitText});
    done.formulas.push_back(
        fillFormula(text::kRunawayLine, {reach, derivedNumber(largest.value_or(0), sep), meaning}));
    done.circuit.numbered = false;
    done.circuit.withSink = !d.freeAir;
    done.plot = std::make_shared<plot::Plot>(loopPlot(d, {}, sep));
    window.recordCalculation(done);
}

} // namespace

void workingTj(Window& window) {
    const auto d = readOrRefuse(window, PathNeed::Whole);
    if (!d)
        return;
    const Settling settled = settle(d->law, d->ta, d->rth, d->reach);
    if (settled.overflowed)
        return refuse(window, text::kOverflow);
    if (!settled.tj)
        return runaway(window, *d);
    const auto s = shownAt(*d, *settled.tj, d->rth);
    if (!s)
        return refuse(window, text::kOutOfRange);
    Calculation done;
    describeLosses(done, *d, *settled.tj, window.decimalSeparator());
    show(window, *d, *s, *settled.tj, d->rth, done);
    warn(window, *d, *s, *settled.tj);
    window.recordCalculation(done);
}

void sizeSink(Window& window) {
    const auto d = readOrRefuse(window, PathNeed::ForSizing);
    if (!d)
        return;
    const std::string sep = window.decimalSeparator();
    // Tj max to its tenth below, so that Tj, rounded up, reads within it.
    const double tjMax = tenthDown(d->tjMax);
    const Worst worst = worstLosses(d->law, d->ta, tjMax);
    if (!std::isfinite(worst.power))
        return refuse(window, text::kOverflow);
    const double rsaMax = (tjMax - d->ta) / worst.power - *d->rjc - d->rcs;
    double rsa = 0;
    const auto rsaText = roundedDownText(rsaMax, sep, &rsa);
    if (!rsaText)
        return refuse(window, rsaMax > 0 ? text::kOutOfRange : text::kNoSinkEnough);
    Device sized = *d;
    sized.rsa = rsa;
    sized.rth = *d->rjc + d->rcs + rsa;
    const Settling settled = settle(sized.law, sized.ta, sized.rth, sized.reach);
    if (!settled.tj)
        return refuse(window, text::kOverflow);
    const auto s = shownAt(sized, *settled.tj, sized.rth);
    if (!s)
        return refuse(window, text::kOutOfRange);
    Calculation done;
    describeLosses(done, sized, *settled.tj, sep);
    const auto worstUp = powerUp(worst.power).value_or(worst.power);
    done.formulas.push_back(
        fillFormula(text::kWorstLine, {derivedNumber(worstUp, sep), derivedNumber(worst.tj, sep)}));
    done.formulas.push_back(fillFormula(
        text::kRsaMaxLine,
        {tenthText(tjMax, sep), typedInText(window.fieldText(c::kTa), sep),
         derivedNumber(worst.power, sep), typedInText(window.fieldText(c::kRjc), sep),
         typedInText(window.fieldText(c::kRcs), sep), derivedNumber(rsaMax, sep), *rsaText}));
    done.formulas.push_back(std::string(language::translated(text::kSizedSettles)));
    done.formulas.push_back(
        fillFormula(text::kRthOfSink, {typedInText(window.fieldText(c::kRjc), sep),
                                       typedInText(window.fieldText(c::kRcs), sep), *rsaText,
                                       derivedNumber(sized.rth, sep)}));
    window.setLabelText(c::kRsaMax, *rsaText);
    show(window, sized, *s, *settled.tj, sized.rth, done);
    warn(window, sized, *s, tjMax);
    window.recordCalculation(done);
}

std::optional<Carried> carried(const FieldTexts& fields, bool afterSizing,
                               const std::string& separator) {
    Reading reading =
        readDevice(fields, afterSizing ? PathNeed::ForSizing : PathNeed::Whole, separator);
    if (!reading.device)
        return std::nullopt;
    const Device& d = *reading.device;
    const auto typed = [&](Name field) {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    };
    Carried out{.pd = {},
                .ta = typed(c::kTa),
                .tjMax = typed(c::kTjMax),
                .rjc = typed(c::kRjc),
                .rcs = typed(c::kRcs),
                .rsa = afterSizing ? std::string() : typed(c::kRsa),
                .rja = afterSizing ? std::string() : typed(c::kRja),
                .source = {}};
    double power = 0, at = 0;
    if (afterSizing) {
        const Worst worst = worstLosses(d.law, d.ta, tenthDown(d.tjMax));
        power = worst.power, at = tenthDown(d.tjMax);
    } else {
        const Settling settled = settle(d.law, d.ta, d.rth, d.reach);
        if (!settled.tj)
            return std::nullopt;
        power = d.law.power(*settled.tj), at = *settled.tj;
    }
    const auto pd = powerUp(power);
    const auto tj = tenthUp(at);
    if (!pd || !tj)
        return std::nullopt;
    // The fields of another calculator take the point, whatever the user's
    // separator.
    out.pd = derivedNumber(*pd);
    const std::string kind = [&] {
        const auto choice = typed(c::kDevice);
        if (choice == kMosfetSwitching)
            return std::string(language::translated(text::kMosfetSwitching));
        if (choice == kMosfetConducting)
            return std::string(language::translated(text::kMosfetConducting));
        if (choice == kDiode)
            return std::string(language::translated(text::kDiode));
        return std::string(language::translated(text::kLinear));
    }();
    out.source = fillFormula(afterSizing ? text::kCarriedAtTjMax : text::kCarriedAtTj,
                             {derivedNumber(*pd, separator), tenthText(*tj, separator), kind});
    return out;
}

} // namespace calc::losses
