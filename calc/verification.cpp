#include "commands.h"
#include "field_rows.h"
#include "formulas.h"
#include "notices.h"
#include "results.h"
#include "window.h"

namespace calc {
namespace {

namespace field = controls::verification;

constexpr FieldRow kFields[] = {
    rows::verification::kRsaRow, rows::verification::kPdRow,  rows::verification::kTaRow,
    rows::verification::kRjcRow, rows::verification::kRcsRow,
};

} // namespace

void verifyWithKnownSink(Window& window) {
    Entries in;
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
    const Calculation done{
        .withSink = true,
        .pd = pd,
        .tj = tj,
        .tc = tc,
        .ta = ta,
        .rjc = rjc,
        .rcs = rcs,
        .rsa = rsa,
        .ts = ts,
        .formulas = {
            fillFormula(formula::kTcOnKnownSink,
                        {formulaNumber(ta), formulaNumber(rcs), formulaNumber(rsa),
                         formulaNumber(pd), shownTemperature(tc)}),
            fillFormula(formula::kTjFromTc, {shownTemperature(tc), formulaNumber(rjc),
                                             formulaNumber(pd), shownTemperature(tj)}),
            fillFormula(formula::kTsOnKnownSink, {formulaNumber(ta), formulaNumber(rsa),
                                                  formulaNumber(pd), shownTemperature(ts)}),
        }};
    window.showCalculation(done);
}

} // namespace calc
