// SPDX-License-Identifier: GPL-3.0-or-later
// The junction's likely peak under a pulsed load: the data's pairs taken as
// the device's own chain of layers (thermal_ladder.h), with the interface and
// the sink appended. It is exact for that one ladder, and below what other
// ladders of the same Zth may reach (path_bound.h): an estimate, shown beside
// the bound, never in its place.
#pragma once

#include "pulsed/foster_network.h"
#include "pulsed/pulse_design.h"
#include "pulsed/thermal_ladder.h"

namespace calc::pulsed {

// The ladder's peak rise per watt, at the end of a pulse.
double ladderPeakRise(Network network, const SinkPath& sink, const Pulse& pulse);

struct LadderEstimate {
    double rise = 0; // per watt
    double csa = 0;  // the sink's heat capacity it was found at, J/°C
};

// With the sink's heat capacity unknown, the hottest estimate over Csa from 0
// to far past any sink's: one pulse is hottest without it, but the peak of a
// train is not monotone in Csa (a heavy sink keeps a train's heat from the
// air longer, a light one follows each pulse).
LadderEstimate hottestLadderEstimate(Network network, double rcs, double rsa, const Pulse& pulse);

} // namespace calc::pulsed
