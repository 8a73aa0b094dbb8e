#include "commands.h"
#include "power_fields.h"
#include "results.h"
#include "window.h"

namespace calc {
namespace {

constexpr std::string_view kSinkNeeded =
    "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs";

} // namespace

void sizeFromPowers(Window& window) {
    Entries in;
    if (!checkFields(window, kPowerSizingFields, in))
        return;
    const double tjMaxMaker = in["Text10"], taMaker = in["Text9"], tcMaker = in["Text7"];
    const double pdFreeAir = in["Text1"], pdCase = in["Text5"], pd = in["Text2"];
    const double tjMax = in["Text3"], taMax = in["Text4"];
    if (!passesDesignTests(window, pd, tjMax, taMax))
        return;
    // The two ratings are divisors too.
    if (pdFreeAir == 0) {
        say(window, notice::kPdAriaZero);
        return;
    }
    if (pdCase == 0) {
        say(window, notice::kPdCaseZero);
        return;
    }
    const double rcs = in["Text6"];
    const double rja = (tjMaxMaker - taMaker) / pdFreeAir;
    const double rjaMax = (tjMax - taMax) / pd;
    const double rjc = (tjMaxMaker - tcMaker) / pdCase;

    using Kind = TemperatureOutput::Kind;
    if (rja < rjaMax) {
        say(window, notice::kNoSink);
        setRsaGroupVisible(window, false);
        const double tj = taMax + rja * pd;
        // Here the Tj display is written before the Tc field.
        if (!writeTemperatures(
                window, {{Kind::Display, kTjDisplay, tj}, {Kind::Field, kTcField, tj - rjc * pd}}))
            return;
    } else {
        if (!sizeHeatSink(window, kSinkNeeded, {rjaMax, rjc, rcs, taMax, pd}))
            return;
    }
    window.setCommandEnabled(kRecalculate, true);
}

} // namespace calc
