// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/notices.h"
#include "language/text_mark.h"

// The notices of the calculators of one device, and the two refusals they
// write into a display.
namespace calc::notice {

// The design tests of both sizings.
inline constexpr Text kPdZero = N_("La potenza dissipata Pd non può essere zero!");
inline constexpr Text kTaNotBelowTj = N_("Funzionamento impossibile. Deve essere Ta max < Tj max");

// The ratings of the dissipable-power window are divisors too.
inline constexpr Text kPdFreeAirZero =
    N_("La potenza dissipabile Pd aria libera non può essere zero!");
inline constexpr Text kPdCaseZero = N_("La potenza dissipabile Pd case non può essere zero!");

// The decision of the sizings.
inline constexpr Text kNoSink = N_(
    "Non occorre dissipatore, il dispositivo può funzionare in aria libera senza aletta di raffreddamento");
inline constexpr Text kSinkNeededResistances =
    N_("Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs");
inline constexpr Text kSinkNeededPowers =
    N_("Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs");
inline constexpr Text kRsaNegative =
    N_("Funzionamento impossibile.Temperatura ambiente o potenza dissipata troppo elevata ");

// The recalculation for a chosen case temperature.
inline constexpr Text kTcTooLow = N_(
    "Funzionamento impossibile.Temperatura imposta al case troppo bassa, temperatura ambiente o potenza dissipata troppo elevate");
inline constexpr Text kTcTooHigh = N_(
    "Funzionamento impossibile.Temperatura imposta al case troppo alta, temperatura ambiente o potenza dissipata troppo elevate");

// Written into the Rsa and Tj displays in place of a value.
inline constexpr Text kRsaNegativeDisplay = N_("Rsa negativa!");
inline constexpr Text kTjNotBelowMaxDisplay = N_("Tj >= Tj max!");

} // namespace calc::notice
