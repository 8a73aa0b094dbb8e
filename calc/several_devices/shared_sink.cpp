// SPDX-License-Identifier: GPL-3.0-or-later
#include "several_devices/shared_sink.h"

#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>

namespace calc::shared_sink {

double totalPower(std::span<const Device> devices) {
    double power = 0;
    for (const Device& device : devices)
        power += device.pd;
    return power;
}

double riseAboveSink(const Device& device) {
    return device.pd * device.rjc + device.pd * device.rcs;
}

Temperatures onSink(std::span<const Device> devices, double ta, double rsa) {
    double sinkRise = 0;
    for (const Device& device : devices)
        sinkRise += rsa * device.pd;
    Temperatures out{totalPower(devices), ta + sinkRise, {}};
    for (const Device& device : devices) {
        const double tc = out.ts + device.rcs * device.pd;
        const double tj = tc + device.rjc * device.pd;
        out.devices.push_back({tc, tj, device.tjMax - tj});
    }
    return out;
}

double sizingTjMax(const Device& device) {
    return tenthDown(device.tjMax);
}

SinkSizing size(std::span<const Device> devices, double ta) {
    SinkSizing out{0, 0, std::nullopt, 0};
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const double tsMax = sizingTjMax(devices[i]) - riseAboveSink(devices[i]);
        if (i == 0 || tsMax < out.tsMax) { // strictly lower: the first one stays on a tie
            out.limiting = i;
            out.tsMax = tsMax;
        }
    }
    // Ts max at Ta but for the rounding of the arithmetic is Ts max at Ta:
    // the device just reaches its Tj max with an ideal sink.
    const Device& limiting = devices[out.limiting];
    const double noise =
        kArithmeticNoise *
        std::max({std::fabs(limiting.tjMax), std::fabs(riseAboveSink(limiting)), std::fabs(ta)});
    if (out.tsMax - ta > noise) {
        // An Rsa max too small for a number is an ideal sink too.
        if (const double rsaMax = (out.tsMax - ta) / totalPower(devices); rsaMax > 0)
            out.rsaMax = rsaMax;
    } else if (const double excess = ta - (limiting.tjMax - riseAboveSink(limiting));
               excess > noise) {
        out.excess = excess; // against the Tj max typed, not its tenth
    }
    return out;
}

} // namespace calc::shared_sink
