#include "commands.h"
#include "field_table.h"
#include "resistance_fields.h"
#include "results.h"
#include "window.h"

namespace calc {
namespace {

constexpr FieldRow kFields[] = {
    {"Text1", "Hai dimenticato di scrivere la resistenza termica dissipatore ambiente Rsa",
     "Errore di inserimento dati per la resistenza termica dissipatore ambiente Rsa."},
    kResistanceSizingFields[1], // Pd
    {"Text4", "Hai dimenticato di scrivere la temperatura ambiente (Ta)",
     "Errore di inserimento dati per la temperatura ambiente (Ta) ."},
    kResistanceSizingFields[4], // Rjc
    kResistanceSizingFields[5], // Rcs
};

constexpr std::string_view kTjAbove200 =
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C. "
    "Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)";
constexpr std::string_view kTjAt200 =
    "Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Per abbassare "
    "Tj: diminuisci Rsa! (dissipatore più grande)";

} // namespace

void verifyWithKnownSink(Window& window) {
    Entries in;
    if (!checkFields(window, kFields, in))
        return;
    const double rsa = in["Text1"], pd = in["Text2"], rjc = in["Text5"], rcs = in["Text6"];
    const double ta = in["Text4"];

    // Walk the thermal circuit up from the ambient; Pd 0 simply gives Ta.
    const double tc = ta + (rcs + rsa) * pd;
    const double tj = tc + rjc * pd;

    // Both warnings let the results be shown.
    if (tj > 200)
        say(window, kTjAbove200);
    else if (tj == 200)
        say(window, kTjAt200);

    using Kind = TemperatureOutput::Kind;
    writeTemperatures(window, {{Kind::Display, "Label27", tj}, {Kind::Display, "Label7", tc}});
}

} // namespace calc
