// SPDX-License-Identifier: GPL-3.0-or-later
#include "losses/loss_laws.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace calc::losses {
namespace {

double segmentSlope(const FactorPoint& a, const FactorPoint& b) {
    return (b.factor - a.factor) / (b.tj - a.tj);
}

// The slope the curve goes on with past its last point: its last segment's,
// but never falling, as the losses are taken no lower than the data say.
double beyondSlope(const std::vector<FactorPoint>& p) {
    return std::max(0.0, segmentSlope(p[p.size() - 2], p.back()));
}

// The temperatures looked at between `from` and `to`: steps of at most a
// quarter of a degree, and each kink of the losses, in order.
std::vector<double> samples(const LossLaw& law, double from, double to) {
    const int steps = int(std::clamp(std::ceil((to - from) / 0.25), 1.0, 20000.0));
    std::vector<double> at;
    at.reserve(size_t(steps) + 24);
    for (int i = 1; i <= steps; ++i)
        at.push_back(from + (to - from) * i / steps);
    for (double kink : law.kinks(from, to))
        at.push_back(kink);
    std::sort(at.begin(), at.end());
    return at;
}

// The lowest value of `f` between a and b, by golden sections: where it is.
double lowestBetween(const std::function<double(double)>& f, double a, double b) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - g * (b - a), x2 = a + g * (b - a), f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 80 && b - a > 1e-9 * std::max(1.0, std::fabs(b)); ++i) {
        if (f1 < f2) {
            b = x2, x2 = x1, f2 = f1, x1 = b - g * (b - a), f1 = f(x1);
        } else {
            a = x1, x1 = x2, f1 = f2, x2 = a + g * (b - a), f2 = f(x2);
        }
    }
    return f1 < f2 ? x1 : x2;
}

// f(a) > 0 ≥ f(b): the bracket's hot end once it is as narrow as doubles go.
double bisect(const std::function<double(double)>& f, double a, double b) {
    for (int i = 0; i < 200; ++i) {
        const double m = a + (b - a) / 2;
        if (!(m > a && m < b))
            break;
        (f(m) <= 0 ? b : a) = m;
    }
    return b;
}

} // namespace

double FactorLaw::at(double tj) const {
    if (points_.empty())
        return rate_ == 0 ? 1 : std::exp(rate_ * (tj - from_));
    const std::vector<FactorPoint>& p = points_;
    if (tj <= p.front().tj)
        return p.front().factor;
    for (size_t i = 1; i < p.size(); ++i)
        if (tj <= p[i].tj)
            return p[i - 1].factor + segmentSlope(p[i - 1], p[i]) * (tj - p[i - 1].tj);
    return p.back().factor + beyondSlope(p) * (tj - p.back().tj);
}

double FactorLaw::slope(double tj) const {
    if (points_.empty())
        return rate_ * at(tj);
    const std::vector<FactorPoint>& p = points_;
    if (tj < p.front().tj)
        return 0;
    double steepest = 0;
    bool found = false;
    for (size_t i = 1; i < p.size(); ++i)
        if (tj >= p[i - 1].tj && tj <= p[i].tj) {
            steepest = found ? std::max(steepest, segmentSlope(p[i - 1], p[i]))
                             : segmentSlope(p[i - 1], p[i]);
            found = true;
        }
    if (tj >= p.back().tj)
        steepest = found ? std::max(steepest, beyondSlope(p)) : beyondSlope(p);
    return steepest;
}

LossParts LossLaw::at(double tj) const {
    return {.conduction = forward + conducting * resistance.at(tj),
            .switching = switching,
            .capacitance = capacitance,
            .reverse = blocking * leakage.at(tj)};
}

double LossLaw::slope(double tj) const {
    return conducting * resistance.slope(tj) + blocking * leakage.slope(tj);
}

std::vector<double> LossLaw::kinks(double from, double to) const {
    std::vector<double> at;
    for (const FactorPoint& p : resistance.points())
        if (p.tj >= from && p.tj <= to)
            at.push_back(p.tj);
    return at;
}

Settling settle(const LossLaw& law, double ta, double rth, double reach) {
    const auto f = [&](double tj) { return ta + rth * law.power(tj) - tj; };
    Settling found;
    const double atTa = f(ta);
    if (!std::isfinite(atTa)) {
        found.overflowed = true;
        return found;
    }
    if (atTa <= 0) {
        found.tj = ta;
        return found;
    }
    const std::vector<double> at = samples(law, ta, reach);
    double before2 = ta, before = ta, fBefore2 = atTa, fBefore = atTa;
    for (const double tj : at) {
        const double now = f(tj);
        if (!std::isfinite(now)) {
            found.overflowed = true;
            return found;
        }
        if (now <= 0) {
            found.tj = bisect(f, before, tj);
            return found;
        }
        // A dip between the samples that may reach the line: near the
        // runaway the two crossings lie closer than the steps.
        if (fBefore < fBefore2 && fBefore < now) {
            const double lowest = lowestBetween(f, before2, tj);
            if (f(lowest) <= 0) {
                found.tj = bisect(f, lowest > before ? before : before2, lowest);
                return found;
            }
        }
        before2 = before, fBefore2 = fBefore, before = tj, fBefore = now;
    }
    // Losses that grow by straight lines only go on past `reach` as one line,
    // and the loop then closes where that line meets the path's, if they
    // meet: a hot junction, not a runaway.
    const bool straight =
        (law.blocking == 0 || law.leakage.rate() == 0) &&
        (law.conducting == 0 || law.resistance.isCurve() || law.resistance.rate() == 0);
    if (straight) {
        const double slope = law.slope(reach), gain = rth * slope;
        if (gain < 1) {
            const double tj = (ta + rth * (law.power(reach) - slope * reach)) / (1 - gain);
            if (std::isfinite(tj))
                found.tj = std::max(tj, reach);
        }
    }
    return found;
}

std::optional<double> largestSettlingRth(const LossLaw& law, double ta, double reach) {
    const auto g = [&](double tj) {
        const double p = law.power(tj);
        return std::isfinite(p) && p > 0 ? (tj - ta) / p : 0.0;
    };
    const std::vector<double> at = samples(law, ta, reach);
    for (double tj : at)
        if (!(law.power(tj) > 0) && std::isfinite(law.power(tj)))
            return std::nullopt;
    size_t best = 0;
    for (size_t i = 1; i < at.size(); ++i)
        if (g(at[i]) > g(at[best]))
            best = i;
    const double from = best > 0 ? at[best - 1] : ta;
    const double to = best + 1 < at.size() ? at[best + 1] : at[best];
    const double refined = lowestBetween([&](double tj) { return -g(tj); }, from, to);
    return std::max(g(at[best]), g(refined));
}

Worst worstLosses(const LossLaw& law, double ta, double tjMax) {
    Worst worst{ta, law.power(ta)};
    std::vector<double> at = law.kinks(ta, tjMax);
    at.push_back(tjMax);
    for (double tj : at)
        if (const double p = law.power(tj); !(p <= worst.power))
            worst = {tj, p};
    return worst;
}

} // namespace calc::losses
