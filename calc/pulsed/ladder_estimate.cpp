// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/ladder_estimate.h"

#include <algorithm>
#include <cmath>

namespace calc::pulsed {

double ladderPeakRise(Network network, const SinkPath& sink, const Pulse& pulse) {
    return zeff(wholePath(network, sink).junction, pulse.tp, pulse.period);
}

LadderEstimate hottestLadderEstimate(Network network, double rcs, double rsa, const Pulse& pulse) {
    const auto at = [&](double csa) {
        return LadderEstimate{ladderPeakRise(network, SinkPath{rcs, rsa, csa}, pulse), csa};
    };
    // One pulse: a sink's heat capacity only takes heat from it.
    LadderEstimate hottest = at(0);
    if (!pulse.period || !(rsa > 0))
        return hottest;
    // A train: its peak is highest at either end, no capacity or so much
    // that the sink holds still at its average, or now and then between.
    // The ends, then every two decades about the device's own capacity,
    // Σ Ri·τi / Rth² (its ladder's exactly for one pair), then a fifth of a
    // decade about an inner point that is hotter than both ends.
    double moment = 0, slowest = *pulse.period;
    for (const Stage& stage : network) {
        moment += stage.r * stage.tau;
        slowest = std::max(slowest, stage.tau);
    }
    const double rth = steadyResistance(network);
    const double deviceC = moment / (rth * rth);
    const auto consider = [&hottest](const LadderEstimate& e) {
        if (e.rise > hottest.rise)
            hottest = e;
    };
    consider(at(1e8 * slowest / rsa));
    const LadderEstimate ends = hottest;
    if (!(deviceC > 0) || !std::isfinite(deviceC))
        return hottest;
    for (int k = -4; k <= 6; k += 2)
        consider(at(deviceC * std::pow(10.0, k)));
    if (hottest.csa == ends.csa)
        return hottest;
    const double centre = hottest.csa;
    for (int k = -5; k <= 5; ++k)
        if (k != 0)
            consider(at(centre * std::pow(10.0, k / 5.0)));
    return hottest;
}

} // namespace calc::pulsed
