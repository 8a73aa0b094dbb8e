// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/controls.h"
#include "engine/blueprint.h"
#include "language/text_mark.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

// The two examples of the pulsed-load window, from published data sheets'
// Foster tables of the maximum effective transient thermal impedance.
namespace calc::pulse_examples {

namespace c = controls::pulsed;

// International Rectifier IRLB8721PbF, 30 V MOSFET in TO-220AB (PD-97390,
// 4/22/09), Fig. 11, junction to case: Ri 0.003454, 0.17246, 0.786312,
// 1.368218 °C/W with τi 13.68748, 7.21E-05, 0.001227, 0.007178 s, as the
// table pairs them (ΣRi 2.33, RθJC 2.3 °C/W max; Tj up to 175 °C; RθCS
// 0.5 °C/W typical on a flat greased surface). 1 ms pulses of 115 W every
// 10 ms on a 2 °C/W sink in air at 40 °C: the peak comes near Tj max. The
// sink: an extruded aluminium profile of about 2 °C/W in still air weighs
// some 100 g, so Csa = 100 g × 0.90 J/(g·°C) = 90 J/°C (aluminium's specific
// heat 0.897 J/(g·K), copper's 0.385, at 25 °C: CRC Handbook of Chemistry and
// Physics, the specific heat of the elements).
// The same figure's single-pulse curve, for a network fitted to it: its
// value at 16 widths from 1 µs to 0.1 s, evenly spaced on the figure's log
// scale, computed from the figure's own Foster table (the curve it draws)
// and rounded to three figures, as a careful reading off the chart gives;
// with the data sheet's RθJC of 2.3 °C/W.
inline constexpr std::string_view kMosfetCurve = "1e-06 0.00321\n2.15e-06 0.00687\n"
                                                 "4.64e-06 0.0146\n1e-05 0.0306\n"
                                                 "2.15e-05 0.0623\n4.64e-05 0.12\n"
                                                 "0.0001 0.21\n0.000215 0.331\n"
                                                 "0.000464 0.506\n0.001 0.789\n"
                                                 "0.00215 1.18\n0.00464 1.59\n"
                                                 "0.01 1.99\n0.0215 2.26\n"
                                                 "0.0464 2.32\n0.1 2.33";
inline constexpr std::string_view kMosfetCaption =
    N_("Inserisci, come esempio, il MOSFET IRLB8721 a impulsi su un dissipatore");
inline constexpr int kMosfetStages = 4;
inline constexpr Write kMosfetWrites[] = {
    {c::kToAmbient, ""},
    {c::kCurvePoints, kMosfetCurve},
    {c::kNormalised, ""},
    {c::kRthMax, "2.3"},
    {c::kStages[0].r, "0.003454"},
    {c::kStages[0].tau, "13.68748"},
    {c::kStages[1].r, "0.17246"},
    {c::kStages[1].tau, "7.21E-05"},
    {c::kStages[2].r, "0.786312"},
    {c::kStages[2].tau, "0.001227"},
    {c::kStages[3].r, "1.368218"},
    {c::kStages[3].tau, "0.007178"},
    {c::kTjMax, "175"},
    {c::kTa, "40"},
    {c::kPpk, "115"},
    {c::kTp, "0.001"},
    {c::kPeriod, "0.01"},
    {c::kRcs, "0.5"},
    {c::kRsa, "2"},
    {c::kCsa, "90"},
};

// International Rectifier IRF6795MPbF, 25 V MOSFET in a DirectFET MX can
// (data sheet of 02/10/2010), Fig. 3, junction to ambient, surface mounted on
// 1 in² of copper in still air: eight pairs, ΣRi 44.98 °C/W (RθJA 45 °C/W
// max; Tj up to 150 °C). 100 ms pulses of 12 W once a second in air at 40 °C.
inline constexpr std::string_view kBoardCaption =
    N_("Inserisci, come esempio, il MOSFET IRF6795M sulla sua scheda, senza dissipatore");
inline constexpr int kBoardStages = 8;
inline constexpr Write kBoardWrites[] = {
    {c::kToAmbient, "1"},
    {c::kCurvePoints, ""},
    {c::kNormalised, ""},
    {c::kRthMax, ""},
    {c::kStages[0].r, "1.64E-02"},
    {c::kStages[0].tau, "1.01E-06"},
    {c::kStages[1].r, "2.21E-02"},
    {c::kStages[1].tau, "6.00E-06"},
    {c::kStages[2].r, "2.30E-01"},
    {c::kStages[2].tau, "8.20E-05"},
    {c::kStages[3].r, "8.64E-01"},
    {c::kStages[3].tau, "1.56E-03"},
    {c::kStages[4].r, "1.66E+00"},
    {c::kStages[4].tau, "3.96E-03"},
    {c::kStages[5].r, "4.90E-01"},
    {c::kStages[5].tau, "6.48E-03"},
    {c::kStages[6].r, "2.37E+01"},
    {c::kStages[6].tau, "1.03E+00"},
    {c::kStages[7].r, "1.80E+01"},
    {c::kStages[7].tau, "3.98E+01"},
    {c::kTjMax, "150"},
    {c::kTa, "40"},
    {c::kPpk, "12"},
    {c::kTp, "0.1"},
    {c::kPeriod, "1"},
    {c::kRcs, ""},
    {c::kRsa, ""},
    {c::kCsa, ""},
};

} // namespace calc::pulse_examples
