// SPDX-License-Identifier: GPL-3.0-or-later
// "Ricalcola Rsa ...": Rsa and Tj again for the case temperature the user typed,
// on either sizing window.
#include "engine/window.h"
#include "numbers/number_rules.h"
#include "one_device/commands.h"
#include "one_device/one_device_checks.h"
#include "one_device/one_device_formulas.h"
#include "one_device/one_device_notices.h"
#include "one_device/one_device_plots.h"
#include "one_device/result_writing.h"

#include <cmath>

namespace calc {
namespace {

namespace field = controls::sizing;

// A field the command divides by, and the notice that refuses it when zero.
struct Divisor {
    std::string_view field;
    notice::Text whenZero;
};

// What sets one window's recalculation apart from the other's.
struct Recalculation {
    std::span<const FieldCheck> fields; // in the order they are checked
    std::span<const Divisor> divisors;
    double (*rjc)(const CheckedFields&);
    // Rjc as the formulas write it, and how it was found when derived.
    std::string (*rjcText)(const NumberTexts&, double rjc);
    std::vector<std::string> (*rjcFormulas)(const NumberTexts&, const std::string& rjcText);
    // When Rsa comes out zero or negative: the labels of the Rsa row shown
    // after its display.
    std::span<const std::string_view> rsaLabelsOnRefusal;
    // Whether Rsa is written before Tj is known to stay below Tj max.
    bool rsaBeforeTjTest;
};

constexpr FieldCheck kResistanceFields[] = {
    checks::resistances::kPd,    checks::resistances::kTjMaxRecalculation,
    checks::resistances::kTaMax, checks::resistances::kRjc,
    checks::resistances::kRcs,   checks::kTc,
};

// The manufacturer's rows of the sizing (Ta costruttore and Pd aria libera are
// checked although the result does not use them), then the working data.
constexpr FieldCheck kPowerFields[] = {
    checks::powers::kTjMaxMaker, checks::powers::kTaMaker,
    checks::powers::kTcMaker,    checks::powers::kPdFreeAir,
    checks::powers::kPdCase,     checks::kTc,
    checks::powers::kPd,         checks::powers::kTaMax,
    checks::powers::kRcs,        checks::powers::kTjMaxRecalculation,
};

constexpr Divisor kResistanceDivisors[] = {{field::kPd, notice::kPdZero}};
constexpr Divisor kPowerDivisors[] = {{field::kPd, notice::kPdZero},
                                      {controls::powers::kPdCase, notice::kPdCaseZero}};

double rjcOfResistances(const CheckedFields& in) {
    return in[controls::resistances::kRjc];
}

double rjcOfPowers(const CheckedFields& in) {
    namespace field = controls::powers;
    return (in[field::kTjMaxMaker] - in[field::kTcMaker]) / in[field::kPdCase];
}

std::string typedRjc(const NumberTexts& n, double) {
    return n.typed(controls::resistances::kRjc);
}

std::string derivedRjc(const NumberTexts& n, double rjc) {
    return n.derived(rjc);
}

std::vector<std::string> givenRjc(const NumberTexts&, const std::string&) {
    return {};
}

std::vector<std::string> rjcFromPowerFormulas(const NumberTexts& n, const std::string& rjcText) {
    namespace field = controls::powers;
    return {
        fillFormula(formula::kRjcFromPower, {n.typed(field::kTjMaxMaker), n.typed(field::kTcMaker),
                                             n.typed(field::kPdCase), rjcText})};
}

constexpr std::string_view kRsaRowButDisplay[] = {field::kRsaSymbol, field::kRsaUnit,
                                                  field::kRsaDescription};

constexpr Recalculation kResistances = {
    .fields = kResistanceFields,
    .divisors = kResistanceDivisors,
    .rjc = rjcOfResistances,
    .rjcText = typedRjc,
    .rjcFormulas = givenRjc,
    .rsaLabelsOnRefusal = kRsaRowButDisplay,
    .rsaBeforeTjTest = false,
};
constexpr Recalculation kPowers = {
    .fields = kPowerFields,
    .divisors = kPowerDivisors,
    .rjc = rjcOfPowers,
    .rjcText = derivedRjc,
    .rjcFormulas = rjcFromPowerFormulas,
    .rsaLabelsOnRefusal = {},
    .rsaBeforeTjTest = true,
};

// Whether no field the command divides by is zero; else its notice.
bool noZeroDivisor(Window& window, const Recalculation& variant, const CheckedFields& in) {
    for (const Divisor& divisor : variant.divisors)
        if (in[divisor.field] == 0) {
            window.showNotice(divisor.whenZero);
            return false;
        }
    return true;
}

// Whether Rsa can be shown; else its notice, and the Rsa row as each window
// shows a refusal.
bool rsaShowable(Window& window, const Recalculation& variant, double rsa) {
    if (rsa <= 0) {
        window.showNotice(notice::kTcTooLow);
        window.setLabelVisible(field::kRsa, true);
        window.setLabelText(field::kRsa, notice::kRsaNegativeDisplay);
        for (std::string_view label : variant.rsaLabelsOnRefusal)
            window.setLabelVisible(label, true);
        window.setLabelText(field::kTj, "");
        return false; // stays enabled, so the user can try another Tc
    }
    if (!std::isfinite(rsa)) {
        window.showNotice(notice::kRsaOutOfRange);
        setRsaRowVisible(window, true);
        window.setLabelText(field::kRsa, "");
        window.setLabelText(field::kTj, "");
        return false;
    }
    return true;
}

// The record of a recalculation shown: the chain, its formulas and the
// derating on the chosen sink.
void recordRecalculation(Window& window, const Recalculation& variant, const CheckedFields& in,
                         double rsa, double rjc, double tj) {
    const double tc = in[field::kTc], pd = in[field::kPd];
    const double taMax = in[field::kTaMax], rcs = in[field::kRcs];
    const double ts = tc - rcs * pd;
    const NumberTexts n(in, window.decimalSeparator());
    const std::string& tcText = n.typed(field::kTc);
    const std::string& pdText = n.typed(field::kPd);
    const std::string& taText = n.typed(field::kTaMax);
    const std::string& rcsText = n.typed(field::kRcs);
    const std::string rjcText = variant.rjcText(n, rjc), rsaText = n.rsa(rsa);
    const std::string tjText = n.temperature(tj), tsText = n.temperature(ts);
    Calculation done{.circuit = sinkCircuit({.pd = pdText,
                                             .tj = tjText,
                                             .tc = tcText,
                                             .ts = tsText,
                                             .ta = taText,
                                             .rjc = rjcText,
                                             .rcs = rcsText,
                                             .rsa = rsaText}),
                     .formulas = variant.rjcFormulas(n, rjcText),
                     .plot = {}};
    done.formulas.push_back(
        fillFormula(formula::kRsaForTc, {tcText, taText, rcsText, pdText, rsaText}));
    done.formulas.push_back(fillFormula(formula::kTjFromTc, {tcText, rjcText, pdText, tjText}));
    done.formulas.push_back(fillFormula(formula::kTsFromTc, {tcText, rcsText, pdText, tsText}));
    done.plot =
        std::make_shared<plot::Plot>(plot::deratingPlot({.path = plot::Derating::Path::ChosenSink,
                                                         .tjMax = in[field::kTjMax],
                                                         .ta = taMax,
                                                         .pd = pd,
                                                         .rja = 0, // the free-air path is not drawn
                                                         .sinkPath = rjc + rcs + rsa,
                                                         .tjMaxText = n.typed(field::kTjMax),
                                                         .taText = taText,
                                                         .pdText = pdText,
                                                         .rjaText = {},
                                                         .rsaText = rsaText,
                                                         .separator = n.separator()}));
    window.recordCalculation(done);
}

void recalculate(Window& window, const Recalculation& variant) {
    CheckedFields in;
    if (!checkFields(window, variant.fields, in) || !noZeroDivisor(window, variant, in))
        return;
    const double tc = in[field::kTc], pd = in[field::kPd];
    const double rsa = (tc - in[field::kTaMax] - in[field::kRcs] * pd) / pd;
    if (!rsaShowable(window, variant, rsa))
        return;

    setRsaRowVisible(window, true);
    const std::string rsaShown = oneDecimalText(rsa, window.decimalSeparator()).value_or("");
    if (variant.rsaBeforeTjTest)
        window.setLabelText(field::kRsa, rsaShown);

    const double rjc = variant.rjc(in);
    const double tj = tc + rjc * pd;
    if (!(tj < in[field::kTjMax])) { // a Tj that is not a number is refused too
        window.showNotice(notice::kTcTooHigh);
        window.setLabelText(field::kRsa, "");
        window.setLabelText(field::kTj, notice::kTjNotBelowMaxDisplay);
        return;
    }
    const auto temperatures = {TemperatureOutput{TemperatureOutput::Kind::Display, field::kTj, tj}};
    if (!allShowable(temperatures)) {
        refuseOutOfRange(window, temperatures);
        return;
    }
    if (!variant.rsaBeforeTjTest)
        window.setLabelText(field::kRsa, rsaShown);
    writeTemperatures(window, temperatures);
    window.setCommandEnabled(field::kRecalculate, false);
    recordRecalculation(window, variant, in, rsa, rjc, tj);
}

} // namespace

void recalculateRsaFromResistances(Window& window) {
    recalculate(window, kResistances);
}

void recalculateRsaFromPowers(Window& window) {
    recalculate(window, kPowers);
}

} // namespace calc
