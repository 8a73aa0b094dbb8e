// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/window.h"
#include "one_device/commands.h"
#include "one_device/one_device_checks.h"
#include "one_device/one_device_formulas.h"
#include "one_device/one_device_notices.h"
#include "one_device/one_device_plots.h"
#include "one_device/result_writing.h"

namespace calc {
namespace {

namespace field = controls::verification;

constexpr FieldCheck kFields[] = {
    checks::verification::kRsa, checks::verification::kPd,  checks::verification::kTa,
    checks::verification::kRjc, checks::verification::kRcs,
};

} // namespace

void verifyWithKnownSink(Window& window) {
    CheckedFields in;
    if (!checkFields(window, kFields, in))
        return;
    const double rsa = in[field::kRsa], pd = in[field::kPd], rjc = in[field::kRjc];
    const double rcs = in[field::kRcs], ta = in[field::kTa];

    // Walk the thermal circuit up from the ambient; Pd 0 simply gives Ta.
    const double tc = ta + (rcs + rsa) * pd;
    const double tj = tc + rjc * pd;

    // Both warnings let the results be shown.
    if (tj > 200)
        window.showNotice(notice::kVerifiedTjAbove200);
    else if (tj == 200)
        window.showNotice(notice::kVerifiedTjAt200);

    using Kind = TemperatureOutput::Kind;
    if (!writeTemperatures(window,
                           {{Kind::Display, field::kTj, tj}, {Kind::Display, field::kTc, tc}}))
        return;

    const double ts = ta + rsa * pd;
    const NumberTexts n(in, window.decimalSeparator());
    const std::string& taText = n.typed(field::kTa);
    const std::string& pdText = n.typed(field::kPd);
    const std::string& rsaText = n.typed(field::kRsa);
    const std::string& rcsText = n.typed(field::kRcs);
    const std::string& rjcText = n.typed(field::kRjc);
    const std::string tcText = n.temperature(tc), tjText = n.temperature(tj);
    const std::string tsText = n.temperature(ts);
    auto plot = std::make_shared<plot::Plot>(plot::junctionPlot({.ta = ta,
                                                                 .path = rjc + rcs + rsa,
                                                                 .pd = pd,
                                                                 .taText = taText,
                                                                 .pdText = pdText,
                                                                 .rsaText = rsaText,
                                                                 .separator = n.separator()}));
    window.recordCalculation(
        {.circuit = sinkCircuit({.pd = pdText,
                                 .tj = tjText,
                                 .tc = tcText,
                                 .ts = tsText,
                                 .ta = taText,
                                 .rjc = rjcText,
                                 .rcs = rcsText,
                                 .rsa = rsaText}),
         .formulas =
             {
                 fillFormula(formula::kTcOnKnownSink, {taText, rcsText, rsaText, pdText, tcText}),
                 fillFormula(formula::kTjFromTc, {tcText, rjcText, pdText, tjText}),
                 fillFormula(formula::kTsOnKnownSink, {taText, rsaText, pdText, tsText}),
             },
         .plot = std::move(plot)});
}

} // namespace calc
