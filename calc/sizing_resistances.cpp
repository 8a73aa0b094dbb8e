#include "commands.h"
#include "field_table.h"
#include "resistance_fields.h"
#include "results.h"
#include "window.h"

namespace calc {
namespace {

constexpr std::string_view kSinkNeeded =
    "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs";

} // namespace

void sizeFromResistances(Window& window) {
    Entries in;
    if (!checkFields(window, kResistanceSizingFields, in))
        return;
    const double rja = in["Text1"], pd = in["Text2"], tjMax = in["Text3"], taMax = in["Text4"];
    if (!passesDesignTests(window, pd, tjMax, taMax))
        return;
    const double rjc = in["Text5"], rcs = in["Text6"];
    const double rjaMax = (tjMax - taMax) / pd;

    using Kind = TemperatureOutput::Kind;
    if (rja < rjaMax) {
        say(window, notice::kNoSink);
        setRsaGroupVisible(window, false);
        const double tj = taMax + rja * pd;
        const double tc = tj - rjc * pd;
        if (!writeTemperatures(window,
                               {{Kind::Field, kTcField, tc}, {Kind::Display, kTjDisplay, tj}}))
            return;
    } else {
        if (!sizeHeatSink(window, kSinkNeeded, {rjaMax, rjc, rcs, taMax, pd}))
            return;
    }
    window.setCommandEnabled(kRecalculate, true);
}

} // namespace calc
