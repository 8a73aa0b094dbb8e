// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/pulse_curves.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace calc::pulsed {

namespace {

// An instant of the span shown, with where it falls in its period: s from
// the start of its pulse (one single pulse: from the start of the span), and
// the side of the pulse's edge it stands on.
struct Instant {
    double t;
    double s;
    bool pulseOn;
};

// The rise per watt of the whole path at an instant, as bounded: the
// device's own stages as they fill and empty, with the short-time rule while
// a pulse shorter than the data is on, and on top of them the most the
// interface and the sink can add by then: in a train's steady state their
// highest all through the period, after one single pulse what they reached
// at its end, and never above the peak: a chain's junction cools once the
// pulse is over.
double riseAt(const LoadPath& path, const Pulse& pulse, const Instant& at) {
    double sum = 0;
    for (const Stage& stage : path.device) {
        sum += pulse.period ? stageRiseInPeriod(stage, pulse.tp, *pulse.period, at.s, at.pulseOn)
                            : stageRiseAfterOnePulse(stage, pulse.tp, at.s, at.pulseOn);
    }
    if (at.pulseOn && at.s > 0 && shorterThanData(path, at.s))
        sum += std::max(0.0, shortPulseRise(path, at.s) - zth(path.device, at.s));
    if (pulse.period)
        return sum + onwardsRise(path, pulse);
    if (at.pulseOn)
        return sum + (at.s > 0 ? onwardsRise(path, {at.s, std::nullopt}) : 0);
    if (at.s < pulse.tp)
        return sum;
    // After the pulse a chain's junction only cools.
    return std::min(peakRise(path, pulse), sum + zth(path.onwards, pulse.tp));
}

// The edges of the pulses shown, each from either side, in time order: the
// start of a pulse from off to on, its end from on to off. Their positions in
// the period are given, not worked out from t, so that no rounding puts an
// edge on the wrong side.
std::vector<Instant> edges(const Pulse& pulse) {
    const double tp = pulse.tp;
    if (!pulse.period)
        return {{0, 0, false}, {0, 0, true}, {tp, tp, true}, {tp, tp, false}};
    const double period = *pulse.period;
    return {{0, period, false},
            {0, 0, true},
            {tp, tp, true},
            {tp, tp, false},
            {period, period, false},
            {period, 0, true},
            {period + tp, tp, true},
            {period + tp, tp, false},
            {2 * period, period, false}};
}

} // namespace

std::vector<TimePoint> junctionSeries(const LoadPath& path, const Pulse& pulse, double ppk,
                                      double ta, int points) {
    const double span = pulse.period ? 2 * *pulse.period : 2 * pulse.tp;
    std::vector<Instant> instants = edges(pulse);
    const auto isEdge = [&](double t) {
        return std::any_of(instants.begin(), instants.end(),
                           [t](const Instant& edge) { return edge.t == t; });
    };
    const int count = std::max(points, 2);
    std::vector<Instant> even;
    for (int k = 0; k < count; ++k) {
        const double t = k == count - 1 ? span : span * k / (count - 1);
        if (isEdge(t))
            continue;
        double s = t;
        if (pulse.period)
            s = std::clamp(t - std::floor(t / *pulse.period) * *pulse.period, 0.0, *pulse.period);
        even.push_back({t, s, s < pulse.tp});
    }
    // Both lists are in time order and share no instant: merged, the two
    // sides of an edge keep their order.
    std::vector<Instant> edgesInOrder = std::move(instants);
    instants.clear();
    std::merge(edgesInOrder.begin(), edgesInOrder.end(), even.begin(), even.end(),
               std::back_inserter(instants),
               [](const Instant& a, const Instant& b) { return a.t < b.t; });

    std::vector<TimePoint> series;
    series.reserve(instants.size());
    for (const Instant& at : instants)
        series.push_back({at.t, ta + ppk * riseAt(path, pulse, at)});
    return series;
}

std::vector<ZthPoint> zthCurve(const LoadPath& path, std::optional<double> duty, double from,
                               double to, int points) {
    const int count = std::max(points, 2);
    std::vector<ZthPoint> curve;
    curve.reserve(count);
    for (int k = 0; k < count; ++k) {
        const double t =
            k == count - 1 ? to : from * std::pow(to / from, static_cast<double>(k) / (count - 1));
        ZthPoint point{t, peakRise(path, {t, std::nullopt}), std::nullopt};
        if (duty)
            point.train = peakRise(path, {t, t / *duty});
        curve.push_back(point);
    }
    return curve;
}

TimeSpan zthCurveSpan(Network network, double tp) {
    double fastest = tp;
    double slowest = tp;
    for (const Stage& stage : network) {
        if (stage.tau > 0) {
            fastest = std::min(fastest, stage.tau);
            slowest = std::max(slowest, stage.tau);
        }
    }
    const auto decade = [](double exponent) {
        return std::pow(10.0, std::clamp(exponent, -300.0, 300.0));
    };
    return {decade(std::floor(std::log10(fastest)) - 1),
            decade(std::ceil(std::log10(slowest)) + 1)};
}

} // namespace calc::pulsed
