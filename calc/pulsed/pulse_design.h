// SPDX-License-Identifier: GPL-3.0-or-later
// The junction of a device under a pulsed load: its temperatures, the highest
// pulse power it takes and the largest sink that keeps it within Tj max, all
// on the whole path from the junction to the air, bounded so that no chain of
// layers whose Zth is the data's can be hotter (path_bound.h).
#pragma once

#include "pulsed/foster_network.h"
#include "pulsed/path_bound.h"
#include "pulsed/thermal_ladder.h"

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

// A device's network on its way to the air, as the peak is bounded
// (path_bound.h): the data's own pairs with the case held (or, for a network
// that ends in the air, the whole way), the rule below the earliest time the
// data covers, and for a network that ends at the case the interface and the
// sink as two more stages, (Rcs, τ1) and (Rsa, τ2), each τ the longest lag
// the data guarantees on the way of the heat to them (path_bound.h):
//   τ1 = max(τ*, Rcs·ΣC), τ2 = max(τ*, Rsa·(ΣC + Csa)) on a sink with
//   capacity, max(τ*, (Rcs + Rsa)·ΣC) without.
struct LoadPath {
    std::vector<Stage> device;
    ShortTimeRule rule;
    Guaranteed sure; // τ* and the least ΣC; nothing for a network to the air
    std::vector<Stage> onwards;
    std::optional<SinkPath> sink;
};

// The bound as one Foster network: the device's pairs, then the interface's
// and the sink's.
std::vector<Stage> boundStages(const LoadPath& path);

// sink: the path from the case on; none for a network that ends in the air.
// earliest: the first time of the curve the network was fitted to, 0 when
// the network was typed.
LoadPath loadPath(Network network, std::optional<SinkPath> sink, double earliest = 0);
// The same device on another sink, τ* kept.
LoadPath onSink(const LoadPath& path, const SinkPath& sink);

// Whether the pulse is shorter than the earliest time the data covers, where
// the short-time rule takes over from the network's own curve.
bool shorterThanData(const LoadPath& path, double tp);

// The junction's rise per watt of the pulse's power at the end of a pulse,
// where it is highest: one single pulse from rest, or a train in its steady
// state; the device's part never below the short-time rule, what the earlier
// pulses left on top of it.
double peakRise(const LoadPath& path, const Pulse& pulse);
// The same without the short-time rule.
double pathPeakRise(const LoadPath& path, const Pulse& pulse);
// The device's own part of peakRise, with the rule: the rise of a held case.
double deviceRise(const LoadPath& path, const Pulse& pulse);
// The rise per watt that the interface and the sink add at most, at the end
// of a pulse.
double onwardsRise(const LoadPath& path, const Pulse& pulse);
// The short-time rule's own value at tp.
double shortPulseRise(const LoadPath& path, double tp);
// The rise per watt at the end of the pause before the next pulse, at most:
// the device's lowest with the case at its highest; 0 for one single pulse.
double lowestRise(const LoadPath& path, const Pulse& pulse);
// The case's rise per watt at the end of a pulse, at most: the interface
// carrying the whole pulse power, the sink as bounded, never above the
// junction; 0 for a network to the air.
double caseRise(const LoadPath& path, const Pulse& pulse);

struct PulseTemperatures {
    double tc;       // the case at the end of a pulse, or Ta for a network to the air
    double tjPeak;   // Ta + Ppk·peakRise, at the end of a pulse
    double tjLowest; // Ta + Ppk·lowestRise, just before the next pulse (Ta for one pulse)
    double margin;   // Tj max − Tj peak; negative past Tj max
};

// The rises per watt of one load on one path, worked out once for a command
// and handed to its displays, its record and its plots.
struct PathRises {
    double peak = 0;     // peakRise
    double byPath = 0;   // pathPeakRise, without the short-time rule
    double lowest = 0;   // lowestRise
    double onwards = 0;  // onwardsRise
    double caseNode = 0; // caseRise
};
PathRises risesOf(const LoadPath& path, const Pulse& pulse);

PulseTemperatures pulseTemperatures(const PathRises& rises, double ppk, double ta, double tjMax);
PulseTemperatures pulseTemperatures(const LoadPath& path, const Pulse& pulse, double ppk, double ta,
                                    double tjMax);

// The pulse power that brings the peak exactly to Tj max:
//   Ppk max = (Tj max − Ta) / peakRise.
// Not positive when Ta is already at or above Tj max.
double peakPowerMax(const LoadPath& path, const Pulse& pulse, double ta, double tjMax);
double peakPowerMax(const PathRises& rises, double ta, double tjMax);

// The largest Rsa that keeps the peak within Tj max, for a network that ends
// at the case and a pulse power Ppk > 0, found by bisection on the bound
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

// device: the path without its sink; rcs and csa as SinkPath has them.
RsaMax rsaMax(const LoadPath& device, const Pulse& pulse, double ppk, double ta, double tjMax,
              double rcs, double csa);

// The Rsa past which a sink is no sink at all: where one single pulse is
// taken to stay within Tj max on any sink.
inline constexpr double kNoSinkRsa = 1e9;

} // namespace calc::pulsed
