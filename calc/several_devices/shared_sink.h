// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Several devices on one heat sink: the thermal analogy with one branch per
// device, Tj_i - Rjc_i - Tc_i - Rcs_i joining at the sink, Ts - Rsa - Ta,
// through which the total power flows.
namespace calc::shared_sink {

struct Device {
    double pd, rjc, rcs, tjMax;
};

// The sum of the devices' Pd; infinite when it is too large for a number.
double totalPower(std::span<const Device> devices);

// How far a device's junction stands above the sink: Pd × (Rjc + Rcs), taken
// as Pd × Rjc + Pd × Rcs so that a device without power adds nothing however
// large its resistances are.
double riseAboveSink(const Device& device);

struct DeviceTemperatures {
    double tc, tj;
    double margin; // Tj max - Tj; negative when the junction is too hot
};

struct Temperatures {
    double power; // the sum of the devices' Pd
    double ts;
    std::vector<DeviceTemperatures> devices;
};

// The temperatures on a sink of known Rsa in ambient air at Ta:
// Ts = Ta + Rsa × P, Tc_i = Ts + Rcs_i × Pd_i, Tj_i = Tc_i + Rjc_i × Pd_i.
// The sink's rise is summed device by device, so that a sink of Rsa 0 stays
// at Ta whatever the power.
Temperatures onSink(std::span<const Device> devices, double ta, double rsa);

// The Tj max a sizing holds a junction to: Tj max taken down to its tenth of
// a degree (174.99 gives 174.9, 175 stays 175), since the temperatures show
// rounded up to the tenth and none may read above the Tj max typed. Tj max
// itself when its tenths are beyond what a temperature shows.
double sizingTjMax(const Device& device);

// The largest Rsa that keeps every junction at or below its sizing Tj max:
// each device allows the sink at most
// Ts max_i = sizingTjMax_i - Pd_i × (Rjc_i + Rcs_i); the lowest of them limits
// the sink (the first one on a tie), and Rsa max = (Ts max - Ta) / P. With
// Rsa max <= 0 no sink is good enough: then `excess` says by how many °C the
// limiting device's own path, from its junction to the sink held at Ta,
// already exceeds its Tj max as typed (0 when it just reaches it, or stays
// within the tenth below it).
struct SinkSizing {
    std::size_t limiting;
    double tsMax;
    std::optional<double> rsaMax; // none when no sink is good enough
    double excess;
};
SinkSizing size(std::span<const Device> devices, double ta);

} // namespace calc::shared_sink
