// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/board_fin.h"
#include "board_copper/least_between.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc::board_copper {
namespace {

using std::numbers::pi;

// One ring of the board from radius `inner` to `outer` [m], of conduction
// `kt` (conductivity times thickness, W/K) along its plane: the heat flow
// per kelvin it takes at `inner`, given what the board beyond `outer` takes
// there. The ring's ratio G = q / θ follows the fin equation as a Riccati
// equation, dG/dr = −4π h r + G² / (2π r kt), solved inwards by Runge–Kutta
// in ln r; going inwards G settles, so the steps stay stable.
double ringConductance(double inner, double outer, double kt, double beyond) {
    if (!(outer > inner))
        return beyond;
    const double h = kFaceCoefficient;
    const double m = std::sqrt(2 * h / kt);
    // About eight steps over each length 1/m along which the fin changes,
    // and never fewer than 48 (the ratio of the radii counts too).
    const double span = std::max(8 * m * (outer - inner), 16 * std::log(outer / inner));
    const int steps = int(std::clamp(span, 48.0, 20000.0));
    const double ds = (std::log(inner) - std::log(outer)) / steps;
    const auto slope = [&](double s, double g) {
        const double r = std::exp(s);
        return (-4 * pi * h * r + g * g / (2 * pi * r * kt)) * r;
    };
    double s = std::log(outer), g = beyond;
    for (int i = 0; i < steps; ++i) {
        const double k1 = slope(s, g), k2 = slope(s + ds / 2, g + ds / 2 * k1);
        const double k3 = slope(s + ds / 2, g + ds / 2 * k2), k4 = slope(s + ds, g + ds * k3);
        g += ds / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        s += ds;
    }
    return g;
}

// The seat's series resistance that best fits the points in relative
// error for one seat radius, and the sum of squared relative errors.
struct SeatFit {
    double series, error;
};

SeatFit fitFor(std::span<const CopperPoint> points, const Board& board, bool beyondSeat,
               double radius) {
    double top = 0, bottom = 0;
    for (const CopperPoint& p : points) {
        const double w = 1 / (p.rja * p.rja);
        top += w * (p.rja - boardResistance(board, radius, p.area, beyondSeat));
        bottom += w;
    }
    const double series = std::max(top / bottom, 0.0);
    double error = 0;
    for (const CopperPoint& p : points) {
        const double e = (series + boardResistance(board, radius, p.area, beyondSeat)) / p.rja - 1;
        error += e * e;
    }
    return {series, error};
}

} // namespace

double boardResistance(const Board& board, double seat, double copperArea, bool beyondSeat) {
    const double mm = 1e-3;
    const double seatArea = pi * seat * seat;
    const double copperDisc = beyondSeat ? seatArea + copperArea : std::max(copperArea, seatArea);
    const double boardRadius = std::sqrt(board.area / pi) * mm;
    const double copperRadius = std::min(std::sqrt(copperDisc / pi) * mm, boardRadius);
    const double seatRadius = std::min(seat * mm, copperRadius);
    const double bare = kBoardConductivity * board.thickness * mm;
    const double copper = bare + kCopperConductivity * board.copper * 1e-6;
    const double outside = ringConductance(copperRadius, boardRadius, bare, 0);
    const double ring = ringConductance(seatRadius, copperRadius, copper, outside);
    // The face under the package, seated on the board, gives its heat too.
    return 1 / (ring + kFaceCoefficient * pi * seatRadius * seatRadius);
}

Seat fittedSeat(std::span<const CopperPoint> points, const Board& board, bool beyondSeat) {
    // The radius from 0.3 to 40 mm, by golden section on its logarithm.
    const auto error = [&](double logRadius) {
        return fitFor(points, board, beyondSeat, std::exp(logRadius)).error;
    };
    const double radius = std::exp(leastBetween(error, std::log(0.3), std::log(40.0), 40));
    return {radius, fitFor(points, board, beyondSeat, radius).series};
}

} // namespace calc::board_copper
