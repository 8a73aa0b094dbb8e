// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/board_copper_controls.h"
#include "engine/blueprint.h"
#include "language/text_mark.h"

// The two examples of a device on the board's copper, each from its data
// sheet and its package's published curve.
namespace calc::board_copper_examples {

namespace c = controls::board_copper;

// A 3.3 V low-dropout regulator in SOT-223 fed from 5 V at 0.5 A: it
// dissipates (5 − 3.3) V × 0.5 A = 0.85 W, and its 5 mA of ground current at
// 5 V another 0.025 W: Pd 0.875 W. On 300 mm² of copper of Infineon's board,
// in air at 50 °C, with Tj max 125 °C and the package's Rthj-pin4 of
// 16.5 K/W (Infineon, the SOT223-4-2 package sheet): Tj = 50 + 0.875 × 81.2
// = 121.05, shown 121.1 °C; Tc = 121.1 − 0.875 × 16.5 = 106.7 °C.
inline constexpr std::string_view kRegulatorCaption =
    N_("Inserisci, come esempio, un regolatore LDO da 3,3 V in SOT-223, da 5 V a 0,5 A");
inline constexpr Write kRegulatorWrites[] = {
    {c::kCurve, "sot223-infineon"},
    {c::kArea, "300"},
    {c::kPd, "0.875"},
    {c::kTa, "50"},
    {c::kTjMax, "125"},
    {c::kRjc, "16.5"},
    {c::kBoardArea, ""},
    {c::kBoardThickness, ""},
    {c::kCopperThickness, ""},
};

// Fairchild's FDD2572 MOSFET in DPAK (data sheet rev. B, September 2002):
// RθJC 1.11 °C/W, Tj up to 175 °C; 2 W on 400 mm² of copper, air at 40 °C.
// Rθja = 33.32 + 23.84 / (0.268 + 400 / 645.16) = 60.17 °C/W, shown 60.2;
// Tj = 40 + 2 × 60.2 = 160.4 °C; Tc = 160.4 − 2 × 1.11 = 158.18, shown
// 158.2 °C.
inline constexpr std::string_view kMosfetCaption =
    N_("Inserisci, come esempio, il MOSFET FDD2572 in DPAK a 2 W su 400 mm² di rame");
inline constexpr Write kMosfetWrites[] = {
    {c::kCurve, "dpak-fairchild"},
    {c::kArea, "400"},
    {c::kPd, "2"},
    {c::kTa, "40"},
    {c::kTjMax, "175"},
    {c::kRjc, "1.11"},
    {c::kBoardArea, ""},
    {c::kBoardThickness, ""},
    {c::kCopperThickness, ""},
};

} // namespace calc::board_copper_examples
