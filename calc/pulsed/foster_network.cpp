// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/foster_network.h"

#include <cmath>

namespace calc::pulsed {

namespace {

// The share of its own resistance a stage fills in a pulse of x time
// constants: 1 − e^(−x). expm1 keeps its digits when x is tiny, where
// 1 − exp(−x) would lose them all.
double filled(double x) {
    return -std::expm1(-x);
}

// (1 − e^(−x)) / x, 1 at x = 0: the ratio of two such shares of nearly empty
// stages stays exact even where x underflows, when τ dwarfs the period.
double filledPerConstant(double x) {
    return x == 0 ? 1 : filled(x) / x;
}

double stageZth(const Stage& stage, double t) {
    if (stage.tau == 0)
        return t > 0 ? stage.r : 0;
    return stage.r * filled(t / stage.tau);
}

// A stage's rise at the end of a pulse of a train in its steady state.
double stagePeak(const Stage& stage, double tp, double period) {
    if (stage.tau == 0)
        return stage.r;
    const double a = tp / stage.tau;
    const double b = period / stage.tau;
    if (b > 1)
        return stage.r * std::expm1(-a) / std::expm1(-b);
    // A slow stage: it sits near D·Ri, and the shares are taken per time
    // constant so that a and b may be as small as they like.
    return stage.r * (tp / period) * filledPerConstant(a) / filledPerConstant(b);
}

// The same stage at the end of the pause: its peak, cooled for T − tp.
double stageLowest(const Stage& stage, double tp, double period) {
    if (stage.tau == 0)
        return 0;
    return stagePeak(stage, tp, period) * std::exp(-(period - tp) / stage.tau);
}

} // namespace

bool usable(Network network) {
    if (network.empty() || network.size() > maxStages)
        return false;
    for (const Stage& stage : network) {
        if (!std::isfinite(stage.r) || stage.r <= 0 || !std::isfinite(stage.tau) || stage.tau < 0)
            return false;
    }
    return true;
}

double steadyResistance(Network network) {
    double sum = 0;
    for (const Stage& stage : network)
        sum += stage.r;
    return sum;
}

double zth(Network network, double t) {
    double sum = 0;
    for (const Stage& stage : network)
        sum += stageZth(stage, t);
    return sum;
}

double zeff(Network network, double tp, std::optional<double> period) {
    if (!period)
        return zth(network, tp);
    double sum = 0;
    for (const Stage& stage : network)
        sum += stagePeak(stage, tp, *period);
    return sum;
}

double lowestRise(Network network, double tp, std::optional<double> period) {
    if (!period)
        return 0;
    double sum = 0;
    for (const Stage& stage : network)
        sum += stageLowest(stage, tp, *period);
    return sum;
}

double stageRiseInPeriod(const Stage& stage, double tp, double period, double s, bool pulseOn) {
    if (pulseOn) {
        // From the lowest rise towards Ri, filling the rest of the stage.
        if (stage.tau == 0)
            return stage.r;
        const double lowest = stageLowest(stage, tp, period);
        return lowest + (stage.r - lowest) * filled(s / stage.tau);
    }
    if (stage.tau == 0)
        return 0;
    return stagePeak(stage, tp, period) * std::exp(-(s - tp) / stage.tau);
}

double stageRiseAfterOnePulse(const Stage& stage, double tp, double s, bool pulseOn) {
    if (pulseOn)
        return stage.tau == 0 ? stage.r : stage.r * filled(s / stage.tau);
    // Off before the pulse is the junction at rest.
    if (stage.tau == 0 || s < tp)
        return 0;
    return stageZth(stage, tp) * std::exp(-(s - tp) / stage.tau);
}

} // namespace calc::pulsed
