// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind the plots of a pulsed load: the junction's temperature
// against time, and the transient impedance against the pulse width, on the
// whole path as bounded (pulse_design.h): at every instant no chain of
// layers of the data's Zth is hotter. Each point is the closed form of every
// stage at its instant, with the short-time rule where it holds, so a plot
// shows the very peak and lowest the calculation reports.
#pragma once

#include "pulsed/foster_network.h"
#include "pulsed/pulse_design.h"

#include <optional>
#include <vector>

namespace calc::pulsed {

struct TimePoint {
    double t;  // s from the start of the first pulse shown
    double tj; // °C
};

// Tj against time: a train over two periods of its steady state, one single
// pulse from its start to 2·tp. `points` (>= 2) instants evenly spaced over the
// span, and at each edge of a pulse two points at the same instant, the
// temperature just before and just after: a stage without capacitance draws
// its step upright, and the peak and the lowest are always among the points.
// ta is the ambient the rises stand on.
std::vector<TimePoint> junctionSeries(const LoadPath& path, const Pulse& pulse, double ppk,
                                      double ta, int points);

struct ZthPoint {
    double t;                    // the pulse width, s
    double onePulse;             // Zth(t), °C/W
    std::optional<double> train; // Zeff of pulses of width t at the chosen D
};

// Zth against the pulse width, `points` (>= 2) widths log-spaced from `from`
// to `to` (0 < from < to): one single pulse, and with a duty cycle D
// (0 < D < 1) the steady-state peak of a train of pulses t wide and t/D apart,
// the family of curves a data sheet draws, here for the D in use.
std::vector<ZthPoint> zthCurve(const LoadPath& path, std::optional<double> duty, double from,
                               double to, int points);

struct TimeSpan {
    double from;
    double to;
};

// Whole decades that hold where Zth changes, a decade below the fastest
// stage to a decade past the slowest, and the pulse width tp with a decade
// on either side; never past 1E-300 to 1E300, what a plot's numbers hold.
TimeSpan zthCurveSpan(Network network, double tp);

} // namespace calc::pulsed
