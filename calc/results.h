#pragma once

#include <initializer_list>
#include <string_view>

namespace calc {

class Window;

// Notices shared by several commands.
namespace notice {
inline constexpr std::string_view kPdZero = "La potenza dissipata Pd non può essere zero!";
inline constexpr std::string_view kPdAriaZero =
    "La potenza dissipabile Pd aria libera non può essere zero!";
inline constexpr std::string_view kPdCaseZero =
    "La potenza dissipabile Pd case non può essere zero!";
inline constexpr std::string_view kTjAbove200 =
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C";
inline constexpr std::string_view kTaBelow40 =
    "Sei sicuro che la temperatura ambiente sia sempre minore di 40 °C ?";
inline constexpr std::string_view kTaNotBelowTj =
    "Funzionamento impossibile. Deve essere Ta max < Tj max";
inline constexpr std::string_view kNoSink =
    "Non occorre dissipatore, il dispositivo può funzionare "
    "in aria libera senza aletta di raffreddamento";
inline constexpr std::string_view kRsaNegative =
    "Funzionamento impossibile.Temperatura ambiente o potenza dissipata troppo elevata ";
inline constexpr std::string_view kTemperatureOutOfRange =
    "Risultato fuori scala: la temperatura calcolata non è compresa tra -32768 e 32767 °C. "
    "Controlla i dati inseriti.";
inline constexpr std::string_view kRsaOutOfRange =
    "Risultato fuori scala: la resistenza termica Rsa calcolata è troppo grande per essere "
    "mostrata. Controlla i dati inseriti.";
} // namespace notice

// Controls shared by the two sizing windows.
inline constexpr std::string_view kRsaDisplay = "Label19";
inline constexpr std::string_view kTjDisplay = "Label27";
inline constexpr std::string_view kTcField = "Text8";
inline constexpr std::string_view kRecalculate = "Command2";

void say(Window& window, std::string_view text);

// Shows or hides the four labels of the Rsa result row.
void setRsaGroupVisible(Window& window, bool visible);

// A temperature a command is about to write, into a field or a display.
struct TemperatureOutput {
    enum class Kind { Field, Display };
    Kind kind;
    std::string_view control;
    double value;
};

bool allShowable(std::initializer_list<TemperatureOutput> outputs);

// Writes each temperature, in order, with the whole-number display. When any
// of them cannot be shown, writes none: tells the user, empties each of their
// controls and returns false.
bool writeTemperatures(Window& window, std::initializer_list<TemperatureOutput> outputs);

// Empties each of the controls, in order.
void clearTemperatures(Window& window, std::initializer_list<TemperatureOutput> outputs);

// The design tests both sizing commands apply before deciding on a heat sink:
// Pd must not be 0, Tj max must not exceed 200 °C, Ta max below 40 °C only
// warns, and Ta max must stay below Tj max. Returns false when the command
// must end.
bool passesDesignTests(Window& window, double pd, double tjMax, double taMax);

// The end of the heat-sink branch when Rsa came out zero or negative.
void refuseNegativeRsa(Window& window);

// The heat-sink branch of both sizings: the notice, the Rsa row shown, Rsa
// from Rja max, then Rsa, Tc and Tj written. Returns false when the command
// must end there (Rsa not above 0, or results that cannot be shown).
struct HeatSinkData {
    double rjaMax, rjc, rcs, taMax, pd;
};
bool sizeHeatSink(Window& window, std::string_view notice, const HeatSinkData& data);

// The end of a heat-sink run whose temperatures cannot be shown: the Rsa
// display is emptied with them, since an Rsa beside empty temperatures would
// pass for a result.
void refuseOutOfRange(Window& window, std::initializer_list<TemperatureOutput> temperatures);

} // namespace calc
