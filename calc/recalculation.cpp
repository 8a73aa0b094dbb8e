/*
 * Works out the heat sink from a case temperature the user imposes, then tests whether the
 * junction stays below its limit. Two entry points share one routine and differ in the fields
 * checked and in how the junction-to-case resistance is found: typed, or derived from the maker's
 * ratings. Entries are checked first, then the divisors, then Rsa, then Tj. A full success
 * disables the recalculation command, while each refusal leaves it as it was for another try.
 */
#include "commands.h"
#include "number_rules.h"
#include "power_fields.h"
#include "resistance_fields.h"
#include "results.h"
#include "window.h"

#include <cmath>

namespace calc {
namespace {

constexpr FieldRow kTcRow = {
    "Text8",
    "Hai dimenticato di scrivere la temperatura del contenitore (case) del dispositivo nelle "
    "condizioni di lavoro indicate",
    "Errore di inserimento dati per la temperatura del contenitore (case) del dispositivo nelle "
    "condizioni di lavoro indicate ."};

// Rows are taken from the sizing table by position, so reordering that table changes what is
// checked here. Row 0, Rja, is left out because the formula does not use it, and row 2 gives way
// to a Text3 row with its own wording.
constexpr FieldRow kResistanceFields[] = {
    kResistanceSizingFields[1], // Pd
    {"Text3", "Hai dimenticato di scrivere la temperatura massima ammessa per la giunzione(Tj)",
     "Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) ."},
    kResistanceSizingFields[3], // Ta max
    kResistanceSizingFields[4], // Rjc
    kResistanceSizingFields[5], // Rcs
    kTcRow,
};

// The manufacturer's rows of the sizing (Ta costruttore and Pd aria libera are
// checked although the result does not use them), then the working data.
constexpr FieldRow kPowerFields[] = {
    kPowerSizingFields[0],
    kPowerSizingFields[1],
    kPowerSizingFields[2],
    kPowerSizingFields[3],
    kPowerSizingFields[4],
    kTcRow,
    kPowerSizingFields[5], // Pd
    kPowerSizingFields[7], // Ta max
    kPowerSizingFields[8], // Rcs
    {"Text3",
     "Hai dimenticato di scrivere la temperatura massima desiderata per la giunzione (Tj max)",
     "Errore di inserimento dati per la temperatura massima desiderata per la giunzione (Tj max) "
     "."},
};

constexpr std::string_view kTcTooLow =
    "Funzionamento impossibile.Temperatura imposta al case troppo bassa, temperatura ambiente o "
    "potenza dissipata troppo elevate";
constexpr std::string_view kTcTooHigh =
    "Funzionamento impossibile.Temperatura imposta al case troppo alta, temperatura ambiente o "
    "potenza dissipata troppo elevate";

enum class Variant { Resistances, Powers };

void recalculate(Window& window, Variant variant) {
    const bool powers = variant == Variant::Powers;
    Entries in;
    if (!checkFields(window,
                     powers ? std::span<const FieldRow>(kPowerFields)
                            : std::span<const FieldRow>(kResistanceFields),
                     in))
        return;
    const double tc = in["Text8"], pd = in["Text2"];
    // Pd divides below, so zero is refused before Rsa is computed.
    if (pd == 0) {
        say(window, notice::kPdZero);
        return;
    }
    // In this variant Text5 is the divisor of the Rjc formula. In the other it is Rjc itself,
    // where zero is a usable value.
    if (powers && in["Text5"] == 0) {
        say(window, notice::kPdCaseZero);
        return;
    }
    const double taMax = in["Text4"], rcs = in["Text6"];
    // With Tc 80, Ta 40, Rcs 1 and Pd 10, Rsa = (80 - 40 - 10) / 10 = 3 °C / W.
    const double rsa = (tc - taMax - rcs * pd) / pd;

    if (rsa <= 0) {
        say(window, kTcTooLow);
        window.setLabelVisible(kRsaDisplay, true);
        window.setLabelText(kRsaDisplay, "Rsa negativa!");
        if (!powers) {
            for (std::string_view label : {"Label20", "Label21", "Label22"})
                window.setLabelVisible(label, true);
        }
        window.setLabelText(kTjDisplay, "");
        return; // stays enabled, so the user can try another Tc
    }
    // A NaN fails the test above as well, so it ends here together with an overflow to infinity,
    // as from a tiny Pd.
    if (!std::isfinite(rsa)) {
        say(window, notice::kRsaOutOfRange);
        setRsaGroupVisible(window, true);
        window.setLabelText(kRsaDisplay, "");
        window.setLabelText(kTjDisplay, "");
        return;
    }

    setRsaGroupVisible(window, true);
    const std::string rsaText = oneDecimalText(rsa, window.decimalSeparator()).value_or("");
    // Written before the junction is tested; both refusals below empty this display again, so no
    // Rsa stays beside a refused Tj.
    if (powers)
        window.setLabelText(kRsaDisplay, rsaText);

    const double tjMax = in["Text3"];
    // Ratings of 150 °C, 25 °C and 50 W give (150 - 25) / 50 = 2.5 °C / W.
    const double rjc = powers ? (in["Text10"] - in["Text7"]) / in["Text5"] : in["Text5"];
    const double tj = tc + rjc * pd;

    // Strictly below: a junction exactly at Tj max is refused.
    if (tj < tjMax) {
        using Kind = TemperatureOutput::Kind;
        const auto temperatures = {TemperatureOutput{Kind::Display, kTjDisplay, tj}};
        if (!allShowable(temperatures)) {
            refuseOutOfRange(window, temperatures);
            return;
        }
        if (!powers) // the other window wrote it above
            window.setLabelText(kRsaDisplay, rsaText);
        writeTemperatures(window, temperatures);
        window.setCommandEnabled(kRecalculate, false);
    } else {
        say(window, kTcTooHigh);
        window.setLabelText(kRsaDisplay, "");
        window.setLabelText(kTjDisplay, "Tj >= Tj max!");
    }
}

} // namespace

void recalculateRsaFromResistances(Window& window) {
    recalculate(window, Variant::Resistances);
}

void recalculateRsaFromPowers(Window& window) {
    recalculate(window, Variant::Powers);
}

} // namespace calc
