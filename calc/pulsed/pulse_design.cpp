// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_design.h"

#include <algorithm>
#include <cmath>

namespace calc::pulsed {

LoadPath loadPath(Network network, std::optional<SinkPath> sink) {
    LoadPath path{wholePath(network, sink), 0};
    for (const Stage& stage : network)
        if (stage.tau > 0 && (path.fastestTau == 0 || stage.tau < path.fastestTau))
            path.fastestTau = stage.tau;
    return path;
}

bool shorterThanNetwork(const LoadPath& path, double tp) {
    return tp < path.fastestTau;
}

double shortPulseRise(const LoadPath& path, double tp) {
    return zth(path.response.junction, path.fastestTau) * std::sqrt(tp / path.fastestTau);
}

double pathPeakRise(const LoadPath& path, const Pulse& pulse) {
    return zeff(path.response.junction, pulse.tp, pulse.period);
}

double peakRise(const LoadPath& path, const Pulse& pulse) {
    const double byPath = pathPeakRise(path, pulse);
    if (!shorterThanNetwork(path, pulse.tp))
        return byPath;
    // The pulse's own rise by the rule; what the earlier pulses left, by the path.
    const double own = zth(path.response.junction, pulse.tp);
    const double left = std::max(0.0, byPath - own);
    return left + std::max(own, shortPulseRise(path, pulse.tp));
}

double lowestRise(const LoadPath& path, const Pulse& pulse) {
    return lowestRise(path.response.junction, pulse.tp, pulse.period);
}

double caseRise(const LoadPath& path, const Pulse& pulse) {
    // A sum of stages of either sign: each stage's own closed form still holds.
    return zeff(path.response.caseNode, pulse.tp, pulse.period);
}

PulseTemperatures pulseTemperatures(const LoadPath& path, const Pulse& pulse, double ppk, double ta,
                                    double tjMax) {
    PulseTemperatures t{};
    t.tc = ta + ppk * caseRise(path, pulse);
    t.tjPeak = ta + ppk * peakRise(path, pulse);
    t.tjLowest = ta + ppk * lowestRise(path, pulse);
    t.margin = tjMax - t.tjPeak;
    return t;
}

double peakPowerMax(const LoadPath& path, const Pulse& pulse, double ta, double tjMax) {
    return (tjMax - ta) / peakRise(path, pulse);
}

RsaMax rsaMax(Network network, const Pulse& pulse, double ppk, double ta, double tjMax, double rcs,
              double csa) {
    const auto peakOn = [&](double rsa) {
        return ta + ppk * peakRise(loadPath(network, SinkPath{rcs, rsa, csa}), pulse);
    };
    RsaMax result{};
    result.excess = peakOn(0) - tjMax;
    if (!(result.excess < 0)) {
        result.outcome = RsaMax::Outcome::NotPositive;
        return result;
    }
    // A train's peak is at least its average on the whole path,
    // D·Ppk·(ΣRi + Rcs + Rsa): past the Rsa where that reaches Tj max no sink
    // keeps it. One single pulse has no such bound.
    double hot = kNoSinkRsa;
    if (pulse.period)
        hot = std::min(hot, (tjMax - ta) / (pulse.duty() * ppk) - steadyResistance(network) - rcs);
    if (peakOn(hot) <= tjMax) {
        // A train there only by the rounding of its bound.
        result.outcome = pulse.period ? RsaMax::Outcome::Found : RsaMax::Outcome::AnySink;
        result.rsa = pulse.period ? hot : 0;
        return result;
    }
    // The peak grows with Rsa: halve the bracket, the cool end always within
    // Tj max, until its ends agree to far more digits than are shown.
    double cool = 0;
    for (int step = 0; step < 200 && hot - cool > 1e-13 * hot; ++step) {
        const double middle = cool > 0 && hot / cool > 4 ? std::sqrt(cool * hot) : (cool + hot) / 2;
        (peakOn(middle) <= tjMax ? cool : hot) = middle;
    }
    result.rsa = cool;
    result.outcome = cool > 0 ? RsaMax::Outcome::Found : RsaMax::Outcome::NotPositive;
    return result;
}

} // namespace calc::pulsed
