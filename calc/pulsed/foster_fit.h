// SPDX-License-Identifier: GPL-3.0-or-later
// A Foster network fitted to points read off a data sheet's single-pulse
// Zth curve, for the parts whose data sheet prints only the curve.
#pragma once

#include "pulsed/foster_network.h"

#include <optional>
#include <span>
#include <vector>

namespace calc::pulsed {

// One point of the curve: the pulse's width t in s and Zth in °C/W.
struct CurvePoint {
    double t, zth;
};

// A curve takes up to kMostCurvePoints points (a plot digitiser's table of
// a few thousand); the fit itself works on at most kMostPoints of them.
inline constexpr std::size_t kFewestPoints = 3, kMostPoints = 60, kMostCurvePoints = 10000;

// What the points are not, for a fit: the first fault found.
enum class CurveFault {
    None,
    TooFew,         // fewer than kFewestPoints
    TooMany,        // more than kMostCurvePoints
    NotPositive,    // a time or a Zth of 0 or less, or not finite
    TimesNotRising, // a time not above the one before
    Falling,        // a Zth below one before by more than kDipTolerance: the curve only rises
    AboveRth,       // a Zth above the data sheet's Rth, which the curve never passes
    NotFlat,        // no decade of flat curve at the end of the points, and no Rth given
};
CurveFault curveFault(std::span<const CurvePoint> points, std::optional<double> rth);

// How far a point may lie below the highest one before it: a plot digitiser
// reads a flat end to about a pixel, a part in a few hundred of the chart's
// height (2.331 then 2.32 °C/W is 0.5 %). A larger dip is a wrong point.
inline constexpr double kDipTolerance = 0.01;

// The points with each Zth raised to the highest up to it, as the fit takes
// them: a curve fitted over them never passes below a point that dips.
std::vector<CurvePoint> runningMaximum(std::span<const CurvePoint> points);

// A point may stand above the data sheet's Rth by as much as the two stand
// apart on data sheets themselves: the chart is drawn from a table of its
// own, and Rth is printed to two figures (the IRLB8721's curve ends at 2.33
// °C/W, 1.3 % above its RθJC of 2.3). Beyond that it is no rounding but a
// wrong Rth (RθJC for a curve to the ambient) or a wrong point. The fit's
// raise keeps the points it takes under the curve. A normalised curve's r(t)
// is held to 1 + the same.
inline constexpr double kAboveRthTolerance = 0.025;

// The first point whose Zth stands above rth by more than kAboveRthTolerance.
std::optional<std::size_t> firstPointAboveRth(std::span<const CurvePoint> points, double rth);

// At most `most` of the points (most >= 2), evenly on a log scale of the
// times, the first and the last among them, in their order: all of them when
// there are no more. Linear in the number of points.
std::vector<CurvePoint> thinnedPoints(std::span<const CurvePoint> points, std::size_t most);

// The fit: its pairs, sorted by τ, how far the fitted curve passes from the
// points before it is raised, and how much it is raised so that it passes
// under none of them. Both are taken over every point, also those the pairs
// were not fitted to, each at its runningMaximum.
struct FosterFit {
    std::vector<Stage> stages;
    double largestDeviation = 0;  // |fitted − point| / point, at worst
    double raise = 0;             // every Ri × (1 + raise); 0 when no point is above
    std::size_t pointsFitted = 0; // thinnedPoints(points, kMostPoints).size()
};

// The largest deviation a fit may keep: beyond it no network of eight pairs
// describes the points, and none is given.
inline constexpr double kWorstAcceptedDeviation = 0.10;

// The network of 1 to 8 pairs that fits `points` (which curveFault accepts),
// at their runningMaximum, thinned to kMostPoints, on relative errors, Ri >= 0, each τ within the
// points' times widened by a decade on each side; with the data sheet's
// `rth`, ΣRi = rth. The fewest pairs whose rms is within about 10 % of the
// best are taken. The same points give the same pairs. Nothing when no
// network fits within kWorstAcceptedDeviation.
std::optional<FosterFit> fitFoster(std::span<const CurvePoint> points, std::optional<double> rth);

// Whether the points show the curve flattened at their end: they span at
// least a decade there, and over that last decade the curve's slope on
// log-log axes stays under kFlatSlope. Points a tenth of a decade or closer
// are taken together, so that a reading error between two neighbours does
// not pass for a rise. Linear in the number of points, which never fall.
inline constexpr double kFlatSlope = 0.1;
bool reachesFlatEnd(std::span<const CurvePoint> points);

} // namespace calc::pulsed
