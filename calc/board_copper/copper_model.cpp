// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/copper_model.h"
#include "board_copper/least_between.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc::board_copper {
namespace {

// The sum of squared relative errors of the best a + b / (c + A) for one c:
// a linear least-squares fit in a and b, each point weighted by 1 / R.
double relativeError(std::span<const CopperPoint> points, double c) {
    double s11 = 0, s12 = 0, s22 = 0, t1 = 0, t2 = 0;
    for (const CopperPoint& p : points) {
        const double w = 1 / p.rja, x1 = w, x2 = w / (c + p.area), y = 1;
        s11 += x1 * x1;
        s12 += x1 * x2;
        s22 += x2 * x2;
        t1 += x1 * y;
        t2 += x2 * y;
    }
    const double det = s11 * s22 - s12 * s12;
    if (!(std::abs(det) > 0))
        return std::numeric_limits<double>::infinity();
    const double a = (t1 * s22 - t2 * s12) / det, b = (s11 * t2 - s12 * t1) / det;
    double sum = 0;
    for (const CopperPoint& p : points) {
        const double e = (a + b / (c + p.area)) / p.rja - 1;
        sum += e * e;
    }
    return sum;
}

} // namespace

std::optional<double> fittedC(std::span<const CopperPoint> points) {
    if (points.size() < 3)
        return std::nullopt;
    // c from a hundredth of a mm² to a million: a coarse look on a log scale,
    // then a golden-section search around the best.
    const auto error = [&](double logC) { return relativeError(points, std::exp(logC)); };
    double lo = std::log(1e-2), hi = std::log(1e6);
    constexpr int kSteps = 200;
    int best = 0;
    for (int i = 1; i <= kSteps; ++i)
        if (error(lo + (hi - lo) * i / kSteps) < error(lo + (hi - lo) * best / kSteps))
            best = i;
    const double step = (hi - lo) / kSteps;
    double from = lo + step * std::max(best - 1, 0), to = lo + step * std::min(best + 1, kSteps);
    return std::exp(leastBetween(error, from, to, 60));
}

CopperModel::CopperModel(std::span<const CopperPoint> points, std::optional<double> c)
    : points_(points.begin(), points.end()), c_(c ? c : fittedC(points)) {}

double CopperModel::u(double area) const {
    return c_ ? 1 / (*c_ + area) : -area;
}

double CopperModel::rja(double area) const {
    area = std::clamp(area, least(), most());
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const CopperPoint &p = points_[i], &q = points_[i + 1];
        if (area < q.area) {
            const double t = (u(area) - u(p.area)) / (u(q.area) - u(p.area));
            return p.rja + (q.rja - p.rja) * t;
        }
        // A published point reads as published, not as the end of a span
        // rounded (which could read above it, and then no area gives it).
        if (area == q.area)
            return q.rja;
    }
    return points_.back().rja;
}

std::optional<double> CopperModel::areaFor(double rja) const {
    if (points_.front().rja <= rja)
        return least();
    if (points_.back().rja > rja)
        return std::nullopt;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const CopperPoint &p = points_[i], &q = points_[i + 1];
        if (q.rja <= rja) {
            const double t = (rja - p.rja) / (q.rja - p.rja);
            const double at = u(p.area) + (u(q.area) - u(p.area)) * t;
            // The same span read backwards; kept within it against rounding.
            return std::clamp(c_ ? 1 / at - *c_ : -at, p.area, q.area);
        }
    }
    return most();
}

} // namespace calc::board_copper
