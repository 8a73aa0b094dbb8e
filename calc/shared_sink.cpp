// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared_sink.h"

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
    // `power` is kept with the temperatures so that callers quote the very total used here. For
    // 10, 10 and 3 W on 2 °C/W at 40 °C, Ts is 40 + 46 = 86.
    Temperatures out{totalPower(devices), ta + sinkRise, {}};
    for (const Device& device : devices) {
        const double tc = out.ts + device.rcs * device.pd;
        const double tj = tc + device.rjc * device.pd;
        out.devices.push_back({tc, tj, device.tjMax - tj});
    }
    return out;
}

SinkSizing size(std::span<const Device> devices, double ta) {
    SinkSizing out{0, 0, std::nullopt, 0};
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // For 3 W through 5 + 1 °C/W and a limit of 125 °C, the sink may reach 125 - 18 = 107 °C.
        const double tsMax = devices[i].tjMax - riseAboveSink(devices[i]);
        if (i == 0 || tsMax < out.tsMax) { // strictly lower: the first one stays on a tie
            out.limiting = i;
            out.tsMax = tsMax;
        }
    }
    // With that device the lowest and 23 W in all, (107 - 40) / 23 gives about 2.91 °C/W.
    const double rsaMax = (out.tsMax - ta) / totalPower(devices);
    if (rsaMax > 0)
        out.rsaMax = rsaMax;
    else
        out.excess = ta - out.tsMax;
    return out;
}

} // namespace calc::shared_sink
