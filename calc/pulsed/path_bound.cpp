// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/path_bound.h"

#include <algorithm>
#include <cmath>

namespace calc::pulsed {
namespace {

double fastestTau(Network network) {
    double fastest = 0;
    for (const Stage& stage : network)
        if (stage.tau > 0 && (fastest == 0 || stage.tau < fastest))
            fastest = stage.tau;
    return fastest;
}

double slowestTau(Network network) {
    double slowest = 0;
    for (const Stage& stage : network)
        slowest = std::max(slowest, stage.tau);
    return slowest;
}

// t·dZth/dt: each stage adds Ri·(t/τi)·e^(−t/τi); one without capacitance
// has already risen.
double logSlopeTimesZth(Network network, double t) {
    double sum = 0;
    for (const Stage& stage : network)
        if (stage.tau > 0)
            sum += stage.r * (t / stage.tau) * std::exp(-t / stage.tau);
    return sum;
}

// The grid of τ*: 40 points a decade from three decades below the earliest
// time of interest to a decade past the slowest stage, where every stage has
// risen to within e^(−10) of its R.
constexpr double kPointsPerDecade = 40;

} // namespace

double ShortTimeRule::zth(double t) const {
    return zthFrom * std::pow(t / from, slope);
}

ShortTimeRule shortTimeRule(Network network, double earliest) {
    ShortTimeRule rule;
    const double fastest = fastestTau(network);
    if (fastest == 0)
        return rule;
    rule.from = std::max(fastest, earliest);
    rule.zthFrom = zth(network, rule.from);
    const double slope = logSlopeTimesZth(network, rule.from) / rule.zthFrom;
    rule.slope = std::clamp(slope, 0.0, 0.5);
    return rule;
}

double hotZth(Network network, const ShortTimeRule& rule, double t) {
    const double byNetwork = zth(network, t);
    return rule.holdsAt(t) ? std::max(byNetwork, rule.zth(t)) : byNetwork;
}

namespace {

// The truth's own Rth may be below the data's by the precision, and its Zth
// above: its normalised curve is within this factor of the data's.
constexpr double kRaised = (1 + kZthPrecision) / (1 - kZthPrecision);

} // namespace

double arrivedShare(Network network, const ShortTimeRule& rule, double t) {
    return std::min(1.0, kRaised * hotZth(network, rule, t) / steadyResistance(network));
}

Guaranteed guaranteedByData(Network network, const ShortTimeRule& rule) {
    const double rth = steadyResistance(network);
    const double slowest = slowestTau(network);
    Guaranteed sure;
    if (!(slowest > 0) || !(rth > 0))
        return sure;
    const double from = std::log10(std::min(fastestTau(network), rule.from)) - 3;
    const double to = std::log10(slowest * 10);
    // A coarser grid over a span of very many decades: it can only lower both.
    const int points = int(std::min(4000.0, std::ceil((to - from) * kPointsPerDecade)));
    double area = 0, before = 0;
    for (int k = 0; k <= points; ++k) {
        const double t = std::pow(10.0, from + (to - from) * k / points);
        const double u = arrivedShare(network, rule, t);
        if (!(u < 1))
            break; // the curve only rises: u stays at 1 from here on
        // 1 − u falls with t: its value at the end of a step is the least on it.
        area += (1 - u) * (t - before);
        before = t;
        if (u > 0) // a rise below what a double holds says nothing of τ
            sure.slowestTau = std::max(sure.slowestTau, t / -std::log1p(-u));
    }
    sure.leastCapacity = area / (rth * (1 + kZthPrecision));
    return sure;
}

double stagePeakPerOhm(double tau, double tp, std::optional<double> period) {
    const Stage stage{1, tau};
    return zeff(Network(&stage, 1), tp, period);
}

} // namespace calc::pulsed
