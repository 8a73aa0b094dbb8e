// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blueprint.h"
#include "controls.h"

// What several calculator windows show alike: units, rows, results and
// colours, each written once.
namespace calc::common_rows {

inline constexpr Colour kBlack{0x00, 0x00, 0x00};
inline constexpr Colour kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Colour kOrange{0xFF, 0x80, 0x00};
inline constexpr Colour kGreen{0x00, 0xC0, 0x00};
inline constexpr Colour kBlue{0x00, 0x00, 0xFF};
inline constexpr Colour kYellow{0xFF, 0xFF, 0x00};
// Several devices on one sink: a violet no other window wears, under black
// letters (contrast about 8:1).
inline constexpr Colour kViolet{0xC0, 0x80, 0xFF};
// A pulsed load: a teal of its own, under black letters (contrast about 9:1).
inline constexpr Colour kTeal{0x40, 0xC8, 0xC0};
inline constexpr std::string_view kSeconds = "[s]";
inline constexpr std::string_view kJoulesPerDegree = "[J / °C]";

inline constexpr std::string_view kDegrees = "[°C]";
inline constexpr std::string_view kDegreesPerWatt = "[°C / W]";
inline constexpr std::string_view kWatts = "[W]";

// A row shown alike on several windows, placed on one of them.
struct CommonRow {
    std::string_view symbol, unit, description, initial = {};
    constexpr Row on(Name control, Name heading = {}) const {
        return {.kind = Row::Kind::Field,
                .control = control,
                .symbol = symbol,
                .unit = unit,
                .description = description,
                .initial = initial,
                .heading = heading};
    }
};

inline constexpr CommonRow kPd = {
    "Pd", kWatts, "Potenza dissipata dal dispositivo nelle effettive condizioni di lavoro"};
inline constexpr CommonRow kTjMax = {"Tj max", kDegrees,
                                     "Temperatura max desiderata per la giunzione"};
inline constexpr CommonRow kTaMax = {"Ta max", kDegrees,
                                     "Temperatura max ammessa per l'ambiente (aria)"};
inline constexpr CommonRow kRjc = {"Rjc", kDegreesPerWatt,
                                   "Resistenza termica giunzione-contenitore "};
inline constexpr CommonRow kRcs = {
    "Rcs", kDegreesPerWatt, "Resistenza termica contenitore-dissipatore ( circa 1 °C / W )", "1"};

inline constexpr std::string_view kTjDescription =
    "Temperatura della giunzione del dispositivo nelle condizioni di lavoro indicate";
inline constexpr std::string_view kTcDescription =
    "Temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate";

// The results of both sizing windows: Rsa, Tj, and Tc in a field the user
// may change for the recalculation.
namespace sizing = controls::sizing;
inline constexpr Row kSizingResults[] = {
    {.kind = Row::Kind::Display,
     .control = sizing::kRsa,
     .symbol = "Rsa",
     .unit = kDegreesPerWatt,
     .description = "Resistenza termica dissipatore-ambiente max necessaria",
     .symbolLabel = sizing::kRsaSymbol,
     .unitLabel = sizing::kRsaUnit,
     .descriptionLabel = sizing::kRsaDescription},
    {Row::Kind::Display, sizing::kTj, "Tj", kDegrees, kTjDescription},
    {Row::Kind::Field, sizing::kTc, "Tc", kDegrees, kTcDescription},
};

inline constexpr std::string_view kRecalculationHint =
    "Ritieni che il valore di Tc calcolato sia troppo elevato? Allora inserisci un nuovo valore per Tc e ricalcola Rsa. Modificando Tc \"Ricalcola Rsa ...\" viene attivato.";
inline constexpr std::string_view kRecalculateCaption =
    "Ricalcola Rsa per il nuovo valore di Tc che hai indicato";

// The calculation command stands on green on every calculator window; the
// hint of the sizing windows is written in yellow on green.
inline constexpr Tint kCalculateOnGreen[] = {{controls::calculator::kCalculate, kGreen}};
inline constexpr Tint kYellowHint[] = {{sizing::kHint, kYellow}};
inline constexpr Name kBoldHint[] = {sizing::kHint};

} // namespace calc::common_rows
