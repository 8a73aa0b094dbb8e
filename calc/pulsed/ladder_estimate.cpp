// SPDX-License-Identifier: GPL-3.0-or-later
#include "ladder_estimate.h"

#include <cmath>

namespace calc::pulsed {

double ladderPeakRise(Network network, const SinkPath& sink, const Pulse& pulse) {
    return zeff(wholePath(network, sink).junction, pulse.tp, pulse.period);
}

LadderEstimate hottestLadderEstimate(Network network, double rcs, double rsa, const Pulse& pulse) {
    const auto at = [&](double csa) {
        return LadderEstimate{ladderPeakRise(network, SinkPath{rcs, rsa, csa}, pulse), csa};
    };
    LadderEstimate hottest = at(0);
    // The scale of the device's own heat capacity, Σ Ri·τi / Rth² (its
    // ladder's exactly for one pair): the grid's middle, ten decades wide.
    double moment = 0;
    for (const Stage& stage : network)
        moment += stage.r * stage.tau;
    const double rth = steadyResistance(network);
    const double deviceC = moment / (rth * rth);
    if (!(deviceC > 0) || !(rsa > 0) || !std::isfinite(deviceC))
        return hottest;
    // Half decades from 1E-4 to 1E6 times the device's capacity, then tenths
    // of that step about the hottest; the grid's ends stand for 0 and ∞.
    constexpr int kSteps = 20;
    const double step = std::sqrt(10.0);
    int best = -1;
    for (int k = 0; k <= kSteps; ++k) {
        const LadderEstimate e = at(deviceC * 1e-4 * std::pow(step, k));
        if (e.rise > hottest.rise) {
            hottest = e;
            best = k;
        }
    }
    if (best < 0)
        return hottest;
    const double centre = hottest.csa;
    for (int k = -9; k <= 9; ++k) {
        const LadderEstimate e = at(centre * std::pow(step, k / 10.0));
        if (e.rise > hottest.rise)
            hottest = e;
    }
    return hottest;
}

} // namespace calc::pulsed
