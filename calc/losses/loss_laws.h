// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

// How a device's losses grow with its junction's temperature, and the
// temperature they settle at on a thermal path: plain numbers, no window.
namespace calc::losses {

// A point of a data sheet's normalised curve: Rds(on) at Tj over Rds(on) at
// 25 °C.
struct FactorPoint {
    double tj = 0, factor = 1;
};

// A factor against Tj: the curve's points joined by straight lines (beyond
// the last point on with the last segment's slope, never falling; before
// the first, level), or exp(rate · (Tj − from)).
class FactorLaw {
  public:
    static FactorLaw level() { return FactorLaw({}, 0, 25); }
    static FactorLaw exponential(double rate, double from) { return FactorLaw({}, rate, from); }
    static FactorLaw curve(std::vector<FactorPoint> points) {
        return FactorLaw(std::move(points), 0, 25);
    }
    double at(double tj) const;
    // The steepest slope at tj (of either side at a point of the curve).
    double slope(double tj) const;
    bool isCurve() const { return !points_.empty(); }
    const std::vector<FactorPoint>& points() const { return points_; }
    double rate() const { return rate_; }

  private:
    FactorLaw(std::vector<FactorPoint> points, double rate, double from)
        : points_(std::move(points)), rate_(rate), from_(from) {}
    std::vector<FactorPoint> points_;
    double rate_, from_;
};

// The losses at one Tj, part by part, in W.
struct LossParts {
    double conduction = 0, switching = 0, capacitance = 0, reverse = 0;
    double sum() const { return conduction + switching + capacitance + reverse; }
};

// The losses of a device as a sum of parts that stay as they are and two
// that grow: `conducting` × the resistance's factor, `blocking` × the
// reverse current's.
struct LossLaw {
    double conducting = 0; // W at a factor of 1 (I²·R at 25 °C)
    FactorLaw resistance = FactorLaw::level();
    double forward = 0, switching = 0, capacitance = 0; // W, whatever Tj
    double blocking = 0;                                // W at a factor of 1
    FactorLaw leakage = FactorLaw::level();

    LossParts at(double tj) const;
    double power(double tj) const { return at(tj).sum(); }
    double slope(double tj) const; // dP/dTj, the steeper side at a kink
    // The temperatures where a curve's slope changes, within [from, to].
    std::vector<double> kinks(double from, double to) const;
};

// Where the loop Ta + Rth·P(Tj) = Tj settles, looked for from Ta up to
// `reach`: the lowest such Tj, never below the true one (a bracket's hot
// end); past `reach` only for losses that grow by straight lines, where the
// last one meets the path's. None when the losses outrun the path, or
// turned infinite or not a number on the way (`overflowed`).
struct Settling {
    std::optional<double> tj;
    bool overflowed = false;
};
Settling settle(const LossLaw& law, double ta, double rth, double reach);

// The largest Rth on which the loop still settles within [ta, reach]: the
// highest (Tj − Ta) / P(Tj) there, as found, never above the true one.
// None when the losses are nowhere positive.
std::optional<double> largestSettlingRth(const LossLaw& law, double ta, double reach);

// The losses at their largest between Ta and Tj max, and where.
struct Worst {
    double tj = 0, power = 0;
};
Worst worstLosses(const LossLaw& law, double ta, double tjMax);

} // namespace calc::losses
