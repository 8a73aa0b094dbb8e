// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "language/text_mark.h"
#include "losses/losses_controls.h"
#include "losses/losses_reading.h"

// The two examples of a device's losses, each from its data sheet.
namespace calc::losses_examples {

namespace c = controls::losses;

// International Rectifier's IRFZ44N (HEXFET, TO-220AB, data sheet PD-94053):
// Rds(on) max 17.5 mΩ at VGS 10 V, 25 °C; its normalised on-resistance
// against Tj (Fig. 4) read at −60, 25, 100 and 175 °C as 0.6, 1.0, 1.45 and
// 2.0; tr 60 ns and tf 45 ns; RθJC 1.5 °C/W, RθCS 0.50 °C/W, Tj up to 175 °C.
// The high-side switch of a 24 V to 12 V buck converter at 100 kHz: D 0.5,
// 8 A with a ripple of 2 A peak to peak; Coss 360 pF taken for Co(er). On a
// sink of 15 °C/W in air at 50 °C: by hand, Irms² = 0.5 × (64 + 4 / 12) =
// 32.1667 A², 0.56292 W at 17.5 mΩ; Psw = ½ × 24 × 9 A × 105 ns × 100 kHz =
// 1.134 W; Pcoss = ½ × 360 pF × 24² × 100 kHz = 0.0104 W; Rth = 17 °C/W.
// Between 25 and 100 °C the curve is f = 1 + 0.006 × (Tj − 25), so Tj = (50 +
// 17 × (0.56292 × 0.85 + 1.14437)) / (1 − 17 × 0.56292 × 0.006) = 82.32 °C,
// shown 82.4 °C; Pcond = 0.7565 W, shown 0.757; Pd = 1.9009 W, shown 1.91;
// the loop's gain 17 × 0.56292 × 0.006 = 0.057, shown 0.06.
inline constexpr std::string_view kBuckCaption =
    N_("Inserisci, come esempio, il MOSFET IRFZ44N in un convertitore buck da 24 V a 12 V");
inline constexpr Write kBuckWrites[] = {
    {c::kDevice, losses::kMosfetSwitching},
    {c::kCurrentOn, "8"},
    {c::kRipple, "2"},
    {c::kDuty, "0.5"},
    {c::kVoltage, "24"},
    {c::kFrequency, "100"},
    {c::kCurrentRms, ""},
    {c::kRds25, "17.5"},
    {c::kRdsCurve, "-60;0.6\n25;1\n100;1.45\n175;2\n"},
    {c::kHotTj, ""},
    {c::kRdsHot, ""},
    {c::kEnergy, ""},
    {c::kTestVoltage, ""},
    {c::kTestCurrent, ""},
    {c::kRise, "60"},
    {c::kFall, "45"},
    {c::kEoss, ""},
    {c::kCoer, "360"},
    {c::kMeanCurrent, ""},
    {c::kDiodeRms, ""},
    {c::kConducting, ""},
    {c::kThreshold, ""},
    {c::kSlope, ""},
    {c::kReverseVoltage, ""},
    {c::kBlocking, ""},
    {c::kLeakage, ""},
    {c::kLeakageTj, ""},
    {c::kLeakageGrowth, ""},
    {c::kLeakageDoubling, ""},
    {c::kVin, ""},
    {c::kVout, ""},
    {c::kLoad, ""},
    {c::kGround, ""},
    {c::kTa, "50"},
    {c::kTjMax, "175"},
    {c::kRjc, "1.5"},
    {c::kRcs, "0.5"},
    {c::kRsa, "15"},
    {c::kRja, ""},
};

// ST's STPS10L40C (DocID9433 Rev 7), one of its two diodes: P = 0.33 ×
// IF(AV) + 0.026 × IF²(RMS); IR max 0.2 mA at 25 °C and 25 mA at 100 °C at
// VR = VRRM = 40 V, that is e^(ln 125 / 75 × ΔTj), 6.44 % per °C; Rth(j-c)
// 3.0 °C/W per diode, Tj up to 150 °C. The rectifier of a 5 A output, δ 0.5,
// blocking 24 V half the time (its IR at 40 V, higher than at 24 V); on
// 0.5 °C/W of grease and a sink of 12 °C/W, air at 50 °C. By hand: IF(RMS) =
// 5 / √0.5 = 7.071 A; Pcond = 0.33 × 5 + 0.026 × 50 = 2.95 W; Prev(Tj) = 24 ×
// 0.025 × 0.5 × e^(0.0644 × (Tj − 100)) = 0.3 W × e^(0.0644 × (Tj − 100));
// Rth = 15.5 °C/W. The loop Tj = 50 + 15.5 × (2.95 + Prev(Tj)) settles at
// 100.54 °C, shown 100.6 °C, where Prev = 0.3106 W (shown 0.311) and Pd =
// 3.2606 W (shown 3.27); the gain 15.5 × 0.0644 × 0.3106 = 0.31. The largest
// (Tj − 50) / P(Tj), 17.418 °C/W at 116.9 °C, leaves Rsa 13.9 °C/W before
// it runs away.
inline constexpr std::string_view kSchottkyCaption =
    N_("Inserisci, come esempio, il raddrizzatore Schottky STPS10L40C a 5 A, 24 V inversi");
inline constexpr Write kSchottkyWrites[] = {
    {c::kDevice, losses::kDiode},
    {c::kCurrentOn, ""},
    {c::kRipple, ""},
    {c::kDuty, ""},
    {c::kVoltage, ""},
    {c::kFrequency, ""},
    {c::kCurrentRms, ""},
    {c::kRds25, ""},
    {c::kRdsCurve, ""},
    {c::kHotTj, ""},
    {c::kRdsHot, ""},
    {c::kEnergy, ""},
    {c::kTestVoltage, ""},
    {c::kTestCurrent, ""},
    {c::kRise, ""},
    {c::kFall, ""},
    {c::kEoss, ""},
    {c::kCoer, ""},
    {c::kMeanCurrent, "5"},
    {c::kDiodeRms, ""},
    {c::kConducting, "0.5"},
    {c::kThreshold, "0.33"},
    {c::kSlope, "26"},
    {c::kReverseVoltage, "24"},
    {c::kBlocking, ""},
    {c::kLeakage, "25"},
    {c::kLeakageTj, "100"},
    {c::kLeakageGrowth, "6.44"},
    {c::kLeakageDoubling, ""},
    {c::kVin, ""},
    {c::kVout, ""},
    {c::kLoad, ""},
    {c::kGround, ""},
    {c::kTa, "50"},
    {c::kTjMax, "150"},
    {c::kRjc, "3"},
    {c::kRcs, "0.5"},
    {c::kRsa, "12"},
    {c::kRja, ""},
};

} // namespace calc::losses_examples
