// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/pulse_design.h"

#include <algorithm>
#include <cmath>

namespace calc::pulsed {

namespace {

void appendStage(std::vector<Stage>& stages, double r, double tau) {
    if (r > 0)
        stages.push_back({r, tau});
}

} // namespace

LoadPath loadPath(Network network, std::optional<SinkPath> sink, double earliest) {
    LoadPath path;
    path.device.assign(network.begin(), network.end());
    path.rule = shortTimeRule(network, earliest);
    if (!sink)
        return path;
    path.sure = guaranteedByData(network, path.rule);
    return onSink(path, *sink);
}

LoadPath onSink(const LoadPath& path, const SinkPath& sink) {
    LoadPath on = path;
    on.sink = sink;
    on.onwards.clear();
    const double tau = path.sure.slowestTau, c = path.sure.leastCapacity;
    appendStage(on.onwards, sink.rcs, std::max(tau, sink.rcs * c));
    const double sinkLag =
        sink.csa > 0 && sink.rsa > 0 ? sink.rsa * (c + sink.csa) : (sink.rcs + sink.rsa) * c;
    appendStage(on.onwards, sink.rsa, std::max(tau, sinkLag));
    return on;
}

std::vector<Stage> boundStages(const LoadPath& path) {
    std::vector<Stage> stages = path.device;
    stages.insert(stages.end(), path.onwards.begin(), path.onwards.end());
    return stages;
}

bool shorterThanData(const LoadPath& path, double tp) {
    return path.rule.holdsAt(tp);
}

double shortPulseRise(const LoadPath& path, double tp) {
    return path.rule.zth(tp);
}

double onwardsRise(const LoadPath& path, const Pulse& pulse) {
    const double bySlowestLag = zeff(path.onwards, pulse.tp, pulse.period);
    if (pulse.period || !path.sink)
        return bySlowestLag;
    // One pulse from rest: by its end the case has risen no more than its
    // load would with the heat of a held case, at most the share G(tp) of the
    // power, and the junction sees no more than that share of the case's
    // rise: G(tp)²·(Rcs + Rsa·(1 − e^(−tp/(Rsa·Csa)))).
    const double share = arrivedShare(path.device, path.rule, pulse.tp);
    const SinkPath& sink = *path.sink;
    const double sinkStep = sink.csa > 0 && sink.rsa > 0
                                ? sink.rsa * -std::expm1(-pulse.tp / (sink.rsa * sink.csa))
                                : sink.rsa;
    return std::min(bySlowestLag, share * share * (sink.rcs + sinkStep));
}

double deviceRise(const LoadPath& path, const Pulse& pulse) {
    const double byNetwork = zeff(path.device, pulse.tp, pulse.period);
    if (!shorterThanData(path, pulse.tp))
        return byNetwork;
    // The pulse's own rise by the rule; what the earlier pulses left, by the network.
    const double own = zth(path.device, pulse.tp);
    const double left = std::max(0.0, byNetwork - own);
    return left + std::max(own, shortPulseRise(path, pulse.tp));
}

double pathPeakRise(const LoadPath& path, const Pulse& pulse) {
    return zeff(path.device, pulse.tp, pulse.period) + onwardsRise(path, pulse);
}

double peakRise(const LoadPath& path, const Pulse& pulse) {
    return deviceRise(path, pulse) + onwardsRise(path, pulse);
}

double lowestRise(const LoadPath& path, const Pulse& pulse) {
    if (!pulse.period)
        return 0;
    return lowestRise(path.device, pulse.tp, pulse.period) + onwardsRise(path, pulse);
}

double caseRise(const LoadPath& path, const Pulse& pulse) {
    if (!path.sink)
        return 0;
    // The heat the interface carries is never more than the pulse's, but the
    // data cannot say how much less: the whole of it. The sink as bounded.
    std::vector<Stage> toAir;
    appendStage(toAir, path.sink->rcs, 0);
    if (path.onwards.size() > 0 && path.sink->rsa > 0)
        toAir.push_back(path.onwards.back());
    // A ladder's temperatures fall from the junction to the air.
    return std::min(zeff(toAir, pulse.tp, pulse.period), peakRise(path, pulse));
}

PathRises risesOf(const LoadPath& path, const Pulse& pulse) {
    return {peakRise(path, pulse), pathPeakRise(path, pulse), lowestRise(path, pulse),
            onwardsRise(path, pulse), caseRise(path, pulse)};
}

PulseTemperatures pulseTemperatures(const PathRises& rises, double ppk, double ta, double tjMax) {
    PulseTemperatures t{};
    t.tc = ta + ppk * rises.caseNode;
    t.tjPeak = ta + ppk * rises.peak;
    t.tjLowest = ta + ppk * rises.lowest;
    t.margin = tjMax - t.tjPeak;
    return t;
}

PulseTemperatures pulseTemperatures(const LoadPath& path, const Pulse& pulse, double ppk, double ta,
                                    double tjMax) {
    return pulseTemperatures(risesOf(path, pulse), ppk, ta, tjMax);
}

double peakPowerMax(const LoadPath& path, const Pulse& pulse, double ta, double tjMax) {
    return (tjMax - ta) / peakRise(path, pulse);
}

double peakPowerMax(const PathRises& rises, double ta, double tjMax) {
    return (tjMax - ta) / rises.peak;
}

RsaMax rsaMax(const LoadPath& device, const Pulse& pulse, double ppk, double ta, double tjMax,
              double rcs, double csa) {
    const auto peakOn = [&](double rsa) {
        return ta + ppk * peakRise(onSink(device, SinkPath{rcs, rsa, csa}), pulse);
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
        hot = std::min(hot,
                       (tjMax - ta) / (pulse.duty() * ppk) - steadyResistance(device.device) - rcs);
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
