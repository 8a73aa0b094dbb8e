// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The formulas of each branch as the design record writes them, each whole;
// "%1".."%9" stand for the numbers put in.
namespace calc::formula {

using Pattern = std::string_view;

// The sizings.
inline constexpr Pattern kRjaMax = "Rja max = (Tj max − Ta max) / Pd = (%1 − %2) / %3 = %4 °C/W";
inline constexpr Pattern kRjaFromPower =
    "Rja = (Tj max costruttore − Ta costruttore) / Pd aria libera = (%1 − %2) / %3 = %4 °C/W";
inline constexpr Pattern kRjcFromPower =
    "Rjc = (Tj max costruttore − Tc costruttore) / Pd case = (%1 − %2) / %3 = %4 °C/W";
inline constexpr Pattern kSinkNeeded = "Rja = %1 °C/W ≥ Rja max = %2 °C/W: occorre un dissipatore";
inline constexpr Pattern kNoSinkNeeded =
    "Rja = %1 °C/W < Rja max = %2 °C/W: non occorre dissipatore";
inline constexpr Pattern kRsa = "Rsa = Rja max − Rjc − Rcs = %1 − %2 − %3 = %4 °C/W";
inline constexpr Pattern kTcWithSink =
    "Tc = Ta max + (Rsa + Rcs) × Pd = %1 + (%2 + %3) × %4 = %5 °C";
inline constexpr Pattern kTsWithSink = "Ts = Ta max + Rsa × Pd = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTjInFreeAir = "Tj = Ta max + Rja × Pd = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTcInFreeAir = "Tc = Tj − Rjc × Pd = %1 − %2 × %3 = %4 °C";
inline constexpr Pattern kTjFromTc = "Tj = Tc + Rjc × Pd = %1 + %2 × %3 = %4 °C";

// The recalculation for a chosen case temperature.
inline constexpr Pattern kRsaForTc =
    "Rsa = (Tc − Ta max − Rcs × Pd) / Pd = (%1 − %2 − %3 × %4) / %4 = %5 °C/W";
inline constexpr Pattern kTsFromTc = "Ts = Tc − Rcs × Pd = %1 − %2 × %3 = %4 °C";

// The verification on a known sink.
inline constexpr Pattern kTcOnKnownSink =
    "Tc = Ta + (Rcs + Rsa) × Pd = %1 + (%2 + %3) × %4 = %5 °C";
inline constexpr Pattern kTsOnKnownSink = "Ts = Ta + Rsa × Pd = %1 + %2 × %3 = %4 °C";

// Several devices on one sink; %1 after a symbol is the device's number
// (Pd1, Rjc1, ...), as the window's rows name them.
inline constexpr Pattern kTotalPower = "P = %1 = %2 W";
inline constexpr Pattern kTsMaxOfDevice =
    "Ts max%1 = Tj max%1 − Pd%1 × (Rjc%1 + Rcs%1) = %2 − %3 × (%4 + %5) = %6 °C";
inline constexpr Pattern kLimitingDevice =
    "Ts max = Ts max%1 = %2 °C: il dispositivo %1 limita il dissipatore";
// Rsa max is shown rounded down, and the temperatures are those on a sink of
// the Rsa shown.
inline constexpr Pattern kRsaMaxShared =
    "Rsa max = (Ts max − Ta) / P = (%1 − %2) / %3 = %4 °C/W, arrotondata per difetto a %5 °C/W";
inline constexpr Pattern kTsShared = "Ts = Ta + Rsa × P = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTcOfDevice = "Tc%1 = Ts + Rcs%1 × Pd%1 = %2 + %3 × %4 = %5 °C";
inline constexpr Pattern kTjOfDevice = "Tj%1 = Tc%1 + Rjc%1 × Pd%1 = %2 + %3 × %4 = %5 °C";

// A pulsed load, on the whole path from the junction to the air: the
// network's ladder with Rcs and the sink appended, whose own Foster network
// (R'i, τ'i) gives every rise. Zeff is the junction's rise per watt at the
// end of a pulse: of one single pulse, or of a train in its steady state.
inline constexpr Pattern kNetworkRth = "Rth = %1 = %2 °C/W";
inline constexpr Pattern kDuty = "D = tp / T = %1 / %2 = %3";
inline constexpr Pattern kSinglePulse = "Impulso singolo: D = 0";
inline constexpr Pattern kPathToCase =
    "Percorso giunzione-aria: la rete in forma di Cauer (capacità verso l'ambiente), Rcs = %1 °C/W, dissipatore con Csa = %2 J/°C e Rsa = %3 °C/W";
inline constexpr Pattern kPathNoCsa =
    "Percorso giunzione-aria: la rete in forma di Cauer (capacità verso l'ambiente), Rcs = %1 °C/W, Rsa = %2 °C/W; Csa non data: il dissipatore segue la potenza all'istante, un limite superiore delle temperature. Inserisci Csa per un risultato più vicino al vero.";
inline constexpr Pattern kPathToAmbient = "Percorso giunzione-aria: la rete del costruttore";
// %1: the pairs, each "R'i = … °C/W, τ'i = … s".
inline constexpr Pattern kPathNetwork = "Rete di Foster del percorso: %1";
inline constexpr Pattern kPathPair = "R'%1 = %2 °C/W, τ'%1 = %3 s";
inline constexpr Pattern kZthOnePulse = "Zeff = Zth(tp) = Σ R'i × (1 − e^(−tp/τ'i)) = %1 °C/W";
inline constexpr Pattern kZeffTrain =
    "Zeff = Σ R'i × (1 − e^(−tp/τ'i)) / (1 − e^(−T/τ'i)) = %1 °C/W";
// The short-pulse rule: %1 τmin, %2 Z(τmin), %3 tp, %4 the rule's value,
// %5 Zeff.
inline constexpr Pattern kShortPulseRule =
    "tp < τmin = %1 s: l'aumento dell'impulso cresce con √t, Zth(tp) = Zth(τmin) × √(tp / τmin) = %2 × √(%3 / %1) = %4 °C/W, mai meno della rete; Zeff = %5 °C/W";
inline constexpr Pattern kLowestRise =
    "Zmin = Σ R'i × (1 − e^(−tp/τ'i)) × e^(−(T − tp)/τ'i) / (1 − e^(−T/τ'i)) = %1 °C/W";
inline constexpr Pattern kCaseRise =
    "Zc = aumento del contenitore per watt alla fine dell'impulso = %1 °C/W";
inline constexpr Pattern kTcPulsed = "Tc = Ta + Ppk × Zc = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTcAtTa = "Tc = Ta = %1 °C";
inline constexpr Pattern kTjPeak = "Tj picco = Ta + Ppk × Zeff = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kTjLowest = "Tj min = Ta + Ppk × Zmin = %1 + %2 × %3 = %4 °C";
inline constexpr Pattern kPulseMargin = "Margine = Tj max − Tj picco = %1 − %2 = %3 °C";
// %1 the Tj max the maximum keeps to: the typed one to the tenth below, so
// that no temperature shown reads above it.
inline constexpr Pattern kPpkMax =
    "Ppk max = (Tj max − Ta) / Zeff = (%1 − %2) / %3 = %4 W, arrotondata per difetto a %5 W";
inline constexpr Pattern kRsaMaxPulsed =
    "Rsa max = la Rsa più grande con cui Tj picco resta entro %1 °C, cercata sul percorso intero (Tj picco cresce con Rsa) = %2 °C/W, arrotondata per difetto a %3 °C/W";

} // namespace calc::formula
