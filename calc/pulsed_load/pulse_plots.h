// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/plot.h"
#include "pulsed_load/pulse_data.h"

#include <optional>
#include <string>

namespace calc::pulsed_load {

// The temperatures the window shows, as it shows them.
struct ShownPulse {
    std::string tjMax, tp, period; // as typed
    std::string tc, tjPeak, tjLowest, zeff;
};

// The junction against time (two periods of the steady state, or one single
// pulse and as long again after it), Tj max and the peak; under it the
// transient impedance against the pulse's width, logarithmic on both axes, for
// one pulse and for the duty cycle in use, with the operating point.
// None when their times are beyond what a plot can hold (a width or a time
// constant near the largest numbers, or decades too many apart).
// rises: the load's on `path`, as the displays show them.
std::optional<plot::Plot> pulsePlots(const PulseData& data, const pulsed::LoadPath& path,
                                     const pulsed::PathRises& rises, double ppk,
                                     const ShownPulse& shown, const std::string& separator);

} // namespace calc::pulsed_load
