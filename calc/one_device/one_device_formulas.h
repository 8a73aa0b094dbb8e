// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/formulas.h"
#include "language/text_mark.h"

// The formulas of the calculators of one device.
namespace calc::formula {

// The sizings.
inline constexpr Pattern kRjaMax =
    N_("Rja max = (Tj max − Ta max) / Pd = (%1 − %2) / %3 = %4 °C/W");
inline constexpr Pattern kRjaFromPower =
    N_("Rja = (Tj max costruttore − Ta costruttore) / Pd aria libera = (%1 − %2) / %3 = %4 °C/W");
inline constexpr Pattern kRjcFromPower =
    N_("Rjc = (Tj max costruttore − Tc costruttore) / Pd case = (%1 − %2) / %3 = %4 °C/W");
inline constexpr Pattern kSinkNeeded =
    N_("Rja = %1 °C/W ≥ Rja max = %2 °C/W: occorre un dissipatore");
inline constexpr Pattern kNoSinkNeeded =
    N_("Rja = %1 °C/W < Rja max = %2 °C/W: non occorre dissipatore");
inline constexpr Pattern kRsa = N_("Rsa = Rja max − Rjc − Rcs = %1 − %2 − %3 = %4 °C/W");
inline constexpr Pattern kTcWithSink =
    N_("Tc = Ta max + (Rsa + Rcs) × Pd = %1 + (%2 + %3) × %4 = %5 °C");
inline constexpr Pattern kTsWithSink = N_("Ts = Ta max + Rsa × Pd = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kTjInFreeAir = N_("Tj = Ta max + Rja × Pd = %1 + %2 × %3 = %4 °C");
inline constexpr Pattern kTcInFreeAir = N_("Tc = Tj − Rjc × Pd = %1 − %2 × %3 = %4 °C");
inline constexpr Pattern kTjFromTc = N_("Tj = Tc + Rjc × Pd = %1 + %2 × %3 = %4 °C");

// The recalculation for a chosen case temperature.
inline constexpr Pattern kRsaForTc =
    N_("Rsa = (Tc − Ta max − Rcs × Pd) / Pd = (%1 − %2 − %3 × %4) / %4 = %5 °C/W");
inline constexpr Pattern kTsFromTc = N_("Ts = Tc − Rcs × Pd = %1 − %2 × %3 = %4 °C");

// The verification on a known sink.
inline constexpr Pattern kTcOnKnownSink =
    N_("Tc = Ta + (Rcs + Rsa) × Pd = %1 + (%2 + %3) × %4 = %5 °C");
inline constexpr Pattern kTsOnKnownSink = N_("Ts = Ta + Rsa × Pd = %1 + %2 × %3 = %4 °C");

} // namespace calc::formula
