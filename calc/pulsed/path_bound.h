// SPDX-License-Identifier: GPL-3.0-or-later
// What a data sheet's Foster pairs decide about the device, and what they
// leave open, for the peak of a pulsed load on a heat sink.
//
// The pairs fit the junction's Zth with the case held still. Many physical
// chains of layers (Cauer ladders) have nearly that Zth, and they differ most
// in what the Zth barely shows: how much heat is stored near the case and how
// late it reaches the interface and the sink. Building one ladder from the
// pairs and appending the sink to it can therefore put the junction far below
// what the device may reach. What every such ladder shares is bounded here:
//
//   Tj(t) = Zjc∗P(t) + H∗Tc(t),
//
// with Zjc the case-held response the data gives, and H the way the case's
// temperature reaches an open junction: a kernel of positive weights summing
// to one, so that H∗Tc never exceeds the case's highest temperature. The heat
// the ladder passes on to the interface and to the sink is its input filtered
// by a chain of first-order lags with the ladder's own time constants, the
// slowest of which is at least τ* below; such a chain smooths a load at least
// as much as its slowest lag alone. Hence, for single pulses and trains, at
// every instant of the steady state,
//
//   Tj ≤ Ta + Ppk·(Zjc part + Rcs·S(τ*) + Rsa·S(max(Rsa·Csa, τ*))),
//
// S(τ) being the peak of one stage of time constant τ and resistance 1 under
// the same pulses: the Foster chain of the data with the interface and the
// sink given the one time constant the data guarantees for them.
#pragma once

#include "pulsed/foster_network.h"

namespace calc::pulsed {

// How closely a data sheet's Zth describes the device: digitised curves and
// makers' fits agree with the measured curve within about 3 %.
inline constexpr double kZthPrecision = 0.03;

// Below the earliest time the data covers, the device's Zth is taken as
//   Zth(t) = Zth(from)·(t/from)^slope,
// slope = the log-log slope of the curve at `from`, never more than ½. A die
// heated at its surface rises as √t at first, and as long as the slope only
// falls from there (a die on its base, or on a layer that conducts worse),
// going backwards from `from` with the slope the curve has there never falls
// below the heat's own rise; the Foster sum, which falls as t below its
// fastest τ, is not trusted there. A die on a better conductor, read only from
// long after the die has filled, is the exception: its slope dips and rises
// again as the heat spreads into the tab, and the rule can lie below it. So
// the rule is said, not called conservative.
struct ShortTimeRule {
    double from = 0; // 0: the network has no capacitance and no such rule
    double zthFrom = 0;
    double slope = 0.5;

    bool holdsAt(double t) const { return t < from; }
    double zth(double t) const;
};

// The rule for a network whose data starts at `earliest` (the first point of
// its curve; 0 when unknown): from the later of that and the fastest τ.
ShortTimeRule shortTimeRule(Network network, double earliest);

// The device's case-held Zth as the hot side of the data takes it: the
// network's, never below the rule where it holds.
double hotZth(Network network, const ShortTimeRule& rule, double t);

// What the data guarantees of every chain of layers whose Zth is the data's
// within kZthPrecision, G(t) being the data's normalised Zth raised by the
// precision (u(t) below):
// - slowestTau, τ*: a Foster sum of time constants no longer than τmax rises
//   at least as fast as Rth·(1 − e^(−t/τmax)), so wherever u(t) < 1,
//   τmax ≥ t / −ln(1 − u(t)); the largest of these over a fine grid of t (a
//   grid can only miss the very largest, and a smaller τ* smooths less).
// - leastCapacity: the area above a held case's Zth is Σ Ck·ρk², ρk ≤ Rth
//   being node k's resistance to the case, so the chain's whole heat
//   capacity ΣC is at least ∫(1 − u(t)) dt / Rth, the integral taken from
//   below on the same grid. A chain loaded by a resistance R, or ending on a
//   sink, then has a time constant of at least R·ΣC (or Rsa·(ΣC + Csa)).
// Both 0 for a network without capacitance.
struct Guaranteed {
    double slowestTau = 0;
    double leastCapacity = 0;
};
Guaranteed guaranteedByData(Network network, const ShortTimeRule& rule);

// u(t): the share of a step's power a held case can have received by t at
// most, the data's normalised hot Zth raised by the precision, at most 1 (a
// chain's heat reaches the case through all its lags in turn, its Zth rises
// through each one apart).
double arrivedShare(Network network, const ShortTimeRule& rule, double t);

// S(τ): the peak of a stage of resistance 1 and time constant τ under one
// pulse of width tp, or in a train of period T in its steady state.
double stagePeakPerOhm(double tau, double tp, std::optional<double> period);

} // namespace calc::pulsed
