// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/common_rows.h"
#include "language/text_mark.h"

// What the windows of one device show alike: their rows of the same
// quantities, and the sizing windows' results and hint, each written once.
namespace calc::one_device_rows {

using common_rows::kDegrees;
using common_rows::kDegreesPerWatt;
using common_rows::kWatts;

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
    N_("Pd"), kWatts, N_("Potenza dissipata dal dispositivo nelle effettive condizioni di lavoro")};
inline constexpr CommonRow kTjMax = {N_("Tj max"), kDegrees,
                                     N_("Temperatura max desiderata per la giunzione")};
inline constexpr CommonRow kTaMax = {N_("Ta max"), kDegrees,
                                     N_("Temperatura max ammessa per l'ambiente (aria)")};
inline constexpr CommonRow kRjc = {N_("Rjc"), kDegreesPerWatt,
                                   N_("Resistenza termica giunzione-contenitore ")};
inline constexpr CommonRow kRcs = {
    N_("Rcs"), kDegreesPerWatt, N_("Resistenza termica contenitore-dissipatore ( circa 1 °C / W )"),
    "1"};

inline constexpr std::string_view kTjDescription =
    N_("Temperatura della giunzione del dispositivo nelle condizioni di lavoro indicate");
inline constexpr std::string_view kTcDescription =
    N_("Temperatura del contenitore (case) del dispositivo nelle condizioni di lavoro indicate");

// The results of both sizing windows: Rsa, Tj, and Tc in a field the user
// may change for the recalculation.
namespace sizing = controls::sizing;
inline constexpr Row kSizingResults[] = {
    {.kind = Row::Kind::Display,
     .control = sizing::kRsa,
     .symbol = N_("Rsa"),
     .unit = kDegreesPerWatt,
     .description = N_("Resistenza termica dissipatore-ambiente max necessaria"),
     .symbolLabel = sizing::kRsaSymbol,
     .unitLabel = sizing::kRsaUnit,
     .descriptionLabel = sizing::kRsaDescription},
    {Row::Kind::Display, sizing::kTj, N_("Tj"), kDegrees, kTjDescription},
    {Row::Kind::Field, sizing::kTc, N_("Tc"), kDegrees, kTcDescription},
};

inline constexpr std::string_view kRecalculationHint = N_(
    "Ritieni che il valore di Tc calcolato sia troppo elevato? Allora inserisci un nuovo valore per Tc e ricalcola Rsa. Modificando Tc \"Ricalcola Rsa ...\" viene attivato.");
inline constexpr std::string_view kRecalculateCaption =
    N_("Ricalcola Rsa per il nuovo valore di Tc che hai indicato");

// The hint of the sizing windows is written in bold yellow on green.
inline constexpr Tint kYellowHint[] = {{sizing::kHint, common_rows::kYellow}};
inline constexpr Name kBoldHint[] = {sizing::kHint};

} // namespace calc::one_device_rows
