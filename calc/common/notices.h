// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/text_mark.h"

#include <string_view>

// The notices several calculators give alike, each written once; each
// calculator's own are in its folder, the two notices of each field in
// quantity_checks.h and each calculator's own (one_device_checks.h), their
// common ending in field_check.h.
namespace calc::notice {

using Text = std::string_view;

// The design tests.
inline constexpr Text kTjAbove200 = N_(
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C");
inline constexpr Text kTaBelow40 =
    N_("Sei sicuro che la temperatura ambiente sia sempre minore di 40 °C ?");

// The warnings of a verification; the results are shown all the same.
inline constexpr Text kVerifiedTjAbove200 = N_(
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)");
inline constexpr Text kVerifiedTjAt200 = N_(
    "Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)");

// Results too large for their display.
inline constexpr Text kTemperatureOutOfRange = N_(
    "Risultato fuori scala: la temperatura calcolata non è compresa tra -32768 e 32767 °C. Controlla i dati inseriti.");
inline constexpr Text kRsaOutOfRange = N_(
    "Risultato fuori scala: la resistenza termica Rsa calcolata è troppo grande per essere mostrata. Controlla i dati inseriti.");

} // namespace calc::notice
