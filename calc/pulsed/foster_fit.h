// SPDX-License-Identifier: GPL-3.0-or-later
// A Foster network fitted to points read off a data sheet's single-pulse
// Zth curve, for the parts whose data sheet prints only the curve.
#pragma once

#include "foster_network.h"

#include <optional>
#include <span>
#include <vector>

namespace calc::pulsed {

// One point of the curve: the pulse's width t in s and Zth in °C/W.
struct CurvePoint {
    double t, zth;
};

inline constexpr std::size_t kFewestPoints = 3, kMostPoints = 60;

// What the points are not, for a fit: the first fault found.
enum class CurveFault {
    None,
    TooFew,         // fewer than kFewestPoints
    TooMany,        // more than kMostPoints
    NotPositive,    // a time or a Zth of 0 or less, or not finite
    TimesNotRising, // a time not above the one before
    Falling,        // a Zth below the one before: the curve only rises
    NotFlat,        // the curve still rising at its last point, and no Rth given
};
// A normalised curve r(t) runs from 0 to 1: a value above 1 is a fault too.
CurveFault curveFault(std::span<const CurvePoint> points, std::optional<double> rth);

// The fit: its pairs, sorted by τ, how far the fitted curve passes from the
// points before it is raised, and how much it is raised so that it passes
// under none of them.
struct FosterFit {
    std::vector<Stage> stages;
    double largestDeviation = 0; // |fitted − point| / point, at worst
    double raise = 0;            // every Ri × (1 + raise); 0 when no point is above
};

// The largest deviation a fit may keep: beyond it no network of eight pairs
// describes the points, and none is given.
inline constexpr double kWorstAcceptedDeviation = 0.10;

// The network of 1 to 8 pairs that fits `points` (which curveFault accepts)
// on relative errors, Ri >= 0, each τ within the points' times widened by a
// decade on each side; with the data sheet's `rth`, ΣRi = rth. The fewest
// pairs whose rms is within about 10 % of the best are taken. The same points
// give the same pairs. Nothing when no network fits within
// kWorstAcceptedDeviation.
std::optional<FosterFit> fitFoster(std::span<const CurvePoint> points, std::optional<double> rth);

// Whether the curve has flattened by its last point: its slope on log-log
// axes there under 0.1 (a Foster curve's slope falls from 1 to 0).
bool reachesFlatEnd(std::span<const CurvePoint> points);

} // namespace calc::pulsed
