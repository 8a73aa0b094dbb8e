#include "commands.h"
#include "field_table.h"
#include "number_rules.h"
#include "results.h"
#include "window.h"

namespace calc {
namespace {

constexpr FieldRow kFields[] = {
    {"Text1",
     "Hai dimenticato di scrivere la resistenza termica giunzione ambiente in aria libera Rja  ",
     "Errore di inserimento dati per la resistenza termica giunzione ambiente in aria libera Rja."},
    {"Text2",
     "Hai dimenticato di scrivere la potenza dissipata dal dispositivo nelle effettive condizioni "
     "di lavoro (Pd)",
     "Errore di inserimento dati per la potenza dissipata dal dispositivo nelle effettive "
     "condizioni di lavoro."},
    {"Text3", "Hai dimenticato di scrivere la temperatura desiderata massima della giunzione (Tj)",
     "Errore di inserimento dati per la temperatura desiderata massima della giunzione (Tj) ."},
    {"Text4", "Hai dimenticato di scrivere la temperatura massima ammessa per l'ambiente (Ta)",
     "Errore di inserimento dati per la temperatura massima ammessa per l'ambiente (Ta) ."},
    {"Text5", "Hai dimenticato di scrivere la resistenza termica giunzione contenitore (Rjc)",
     "Errore di inserimento dati per la resistenza termica giunzione contenitore (Rjc) ."},
    {"Text6", "Hai dimenticato di scrivere la resistenza termica contenitore dissipatore (Rcs)",
     "Errore di inserimento dati per la resistenza termica contenitore dissipatore (Rcs) ."},
};

constexpr std::string_view kSinkNeeded =
    "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs";

} // namespace

void sizeFromResistances(Window& window) {
    Entries in;
    if (!checkFields(window, kFields, in))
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
        say(window, kSinkNeeded);
        setRsaGroupVisible(window, true);
        const double rsa = rjaMax - rjc - rcs;
        if (rsa <= 0) {
            refuseNegativeRsa(window);
            return;
        }
        const double tc = taMax + (rsa + rcs) * pd;
        const double tj = tc + rjc * pd;
        const auto temperatures = {TemperatureOutput{Kind::Field, kTcField, tc},
                                   TemperatureOutput{Kind::Display, kTjDisplay, tj}};
        // An Rsa shown beside emptied temperatures would pass for a result.
        if (!allShowable(temperatures)) {
            refuseOutOfRange(window, temperatures);
            return;
        }
        window.setLabelText(kRsaDisplay,
                            oneDecimalText(rsa, window.decimalSeparator()).value_or(""));
        writeTemperatures(window, temperatures);
    }
    window.setCommandEnabled(kRecalculate, true);
}

} // namespace calc
