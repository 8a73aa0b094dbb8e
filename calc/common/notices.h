// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every notice of the calculation commands, and the two refusals they write
// into a display, each written once. The two notices of each field are in
// field_notices.h, their common ending in field_check.h.
namespace calc::notice {

using Text = std::string_view;

// The design tests of both sizings.
inline constexpr Text kPdZero = "La potenza dissipata Pd non può essere zero!";
inline constexpr Text kTjAbove200 =
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C";
inline constexpr Text kTaBelow40 =
    "Sei sicuro che la temperatura ambiente sia sempre minore di 40 °C ?";
inline constexpr Text kTaNotBelowTj = "Funzionamento impossibile. Deve essere Ta max < Tj max";

// The ratings of the dissipable-power window are divisors too.
inline constexpr Text kPdFreeAirZero = "La potenza dissipabile Pd aria libera non può essere zero!";
inline constexpr Text kPdCaseZero = "La potenza dissipabile Pd case non può essere zero!";

// The decision of the sizings.
inline constexpr Text kNoSink =
    "Non occorre dissipatore, il dispositivo può funzionare in aria libera senza aletta di raffreddamento";
inline constexpr Text kSinkNeededResistances =
    "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs";
inline constexpr Text kSinkNeededPowers =
    "Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs";
inline constexpr Text kRsaNegative =
    "Funzionamento impossibile.Temperatura ambiente o potenza dissipata troppo elevata ";

// The recalculation for a chosen case temperature.
inline constexpr Text kTcTooLow =
    "Funzionamento impossibile.Temperatura imposta al case troppo bassa, temperatura ambiente o potenza dissipata troppo elevate";
inline constexpr Text kTcTooHigh =
    "Funzionamento impossibile.Temperatura imposta al case troppo alta, temperatura ambiente o potenza dissipata troppo elevate";

// The verification's warnings; the results are shown all the same.
inline constexpr Text kVerifiedTjAbove200 =
    "Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)";
inline constexpr Text kVerifiedTjAt200 =
    "Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)";

// Results too large for their display.
inline constexpr Text kTemperatureOutOfRange =
    "Risultato fuori scala: la temperatura calcolata non è compresa tra -32768 e 32767 °C. Controlla i dati inseriti.";
inline constexpr Text kRsaOutOfRange =
    "Risultato fuori scala: la resistenza termica Rsa calcolata è troppo grande per essere mostrata. Controlla i dati inseriti.";

// Written into the Rsa and Tj displays in place of a value.
inline constexpr Text kRsaNegativeDisplay = "Rsa negativa!";
inline constexpr Text kTjNotBelowMaxDisplay = "Tj >= Tj max!";

} // namespace calc::notice
