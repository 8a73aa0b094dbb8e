// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/copper_curves.h"

#include <optional>
#include <span>
#include <vector>

namespace calc::board_copper {

// A published curve between its points: Rθja = a + b / (c + A) on each span
// between two neighbouring points, through both, with one c for the whole
// curve: the source's own, or the one that best fits every point (relative
// errors) when there are three or more; with only two points and no c, the
// straight line between them, which stays above any curve that bends as
// these do (convex). The curve passes through every point and falls as the
// area grows; it is not drawn beyond the points.
class CopperModel {
  public:
    explicit CopperModel(std::span<const CopperPoint> points, std::optional<double> c = {});
    explicit CopperModel(const PublishedCurve& curve) : CopperModel(curve.points, curve.c) {}

    double least() const { return points_.front().area; }
    double most() const { return points_.back().area; }
    // The constant c in use [mm²], or none for straight lines.
    std::optional<double> c() const { return c_; }
    // Rθja at `area`, which lies from least() to most().
    double rja(double area) const;
    // The least area within the points where Rθja is `rja` or below: least()
    // when the smallest area already gives it, none when even most() does not.
    std::optional<double> areaFor(double rja) const;

  private:
    double u(double area) const; // the variable in which each span is a line
    std::vector<CopperPoint> points_;
    std::optional<double> c_;
};

// The c of a + b / (c + A) that best fits the points in relative error,
// a and b solved for each c tried; none for fewer than three points.
std::optional<double> fittedC(std::span<const CopperPoint> points);

} // namespace calc::board_copper
