// SPDX-License-Identifier: GPL-3.0-or-later
// The junction of a device under a pulsed load: its temperatures, the highest
// pulse power it takes and the largest sink that keeps it within Tj max, all
// on the whole path from the junction to the air (thermal_ladder.h): the case,
// the interface and the sink heat during a long pulse as the junction does.
#pragma once

#include "foster_network.h"
#include "thermal_ladder.h"

#include <optional>
#include <vector>

namespace calc::pulsed {

// The timing of the load: one single pulse of width tp (no period) or a train
// of period T. Precondition, checked by the caller: 0 < tp <= T; tp = T is a
// continuous load.
struct Pulse {
    double tp;
    std::optional<double> period;

    // D = tp/T; 0 for one single pulse.
    double duty() const { return period ? tp / *period : 0; }
};

// A device's network on its way to the air: the response of the whole path,
// and the network's fastest time constant, below which its Foster pairs say
// nothing true of the die.
struct LoadPath {
    PathResponse response;
    double fastestTau = 0; // 0: the network has no capacitance
};

// sink: the path from the case on; none for a network that ends in the air.
LoadPath loadPath(Network network, std::optional<SinkPath> sink);

// Whether the pulse is shorter than the network's fastest time constant.
// Heat that has just left the junction spreads into the die, and its rise
// grows with √t, far faster at first than the straight line a Foster sum
// draws there; so below that τ a pulse's own rise is taken as
//   Z(tp) = Z(τmin) × √(tp / τmin),
// never less than the path's own value, and in a train the heat left by the
// earlier pulses comes on top of it as the path gives it.
bool shorterThanNetwork(const LoadPath& path, double tp);

// The junction's rise per watt of the pulse's power at the end of a pulse,
// where it is highest: one single pulse from rest, or a train in its steady
// state; with the rule above for a short pulse.
double peakRise(const LoadPath& path, const Pulse& pulse);
// The same rise by the path alone, without the short-pulse rule.
double pathPeakRise(const LoadPath& path, const Pulse& pulse);
// The short-pulse rule's own value: Z(τmin) × √(tp / τmin).
double shortPulseRise(const LoadPath& path, double tp);
// The lowest rise per watt, at the end of the pause before the next pulse;
// 0 for one single pulse.
double lowestRise(const LoadPath& path, const Pulse& pulse);
// The case's rise per watt at the end of a pulse; 0 for a network to the air.
double caseRise(const LoadPath& path, const Pulse& pulse);

struct PulseTemperatures {
    double tc;       // the case at the end of a pulse, or Ta for a network to the air
    double tjPeak;   // Ta + Ppk·peakRise, at the end of a pulse
    double tjLowest; // Ta + Ppk·lowestRise, just before the next pulse (Ta for one pulse)
    double margin;   // Tj max − Tj peak; negative past Tj max
};

PulseTemperatures pulseTemperatures(const LoadPath& path, const Pulse& pulse, double ppk, double ta,
                                    double tjMax);

// The pulse power that brings the peak exactly to Tj max:
//   Ppk max = (Tj max − Ta) / peakRise.
// Not positive when Ta is already at or above Tj max.
double peakPowerMax(const LoadPath& path, const Pulse& pulse, double ta, double tjMax);

// The largest Rsa that keeps the peak within Tj max, for a network that ends
// at the case and a pulse power Ppk > 0, found by bisection on the whole path
// (the peak grows with Rsa): the largest Rsa found that keeps it.
struct RsaMax {
    enum class Outcome {
        Found,       // rsa holds Rsa max, > 0
        NotPositive, // no sink is good enough: even a sink of Rsa 0 is too hot
        AnySink,     // one single pulse stays within Tj max on any sink
    };
    Outcome outcome;
    double rsa = 0;
    // Tj peak − Tj max on a sink of Rsa 0: how far the pulse takes the
    // junction past Tj max even there (negative: below it).
    double excess = 0;
};

// rcs and csa: the rest of the path, as SinkPath has them.
RsaMax rsaMax(Network network, const Pulse& pulse, double ppk, double ta, double tjMax, double rcs,
              double csa);

// The Rsa past which a sink is no sink at all: where one single pulse is
// taken to stay within Tj max on any sink.
inline constexpr double kNoSinkRsa = 1e9;

} // namespace calc::pulsed
