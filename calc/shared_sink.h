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
Temperatures onSink(std::span<const Device> devices, double ta, double rsa);

// The largest Rsa that keeps every junction at or below its Tj max: each
// device allows the sink at most Ts max_i = Tj max_i - Pd_i × (Rjc_i + Rcs_i);
// the lowest of them limits the sink (the first one on a tie), and
// Rsa max = (Ts max - Ta) / P. With Rsa max <= 0 no sink is good enough: then
// `excess` says by how many °C the limiting device's own path, from its
// junction to the sink held at Ta, already exceeds its Tj max.
struct Sizing {
    std::size_t limiting;
    double tsMax;
    std::optional<double> rsaMax; // none when no sink is good enough
    double excess;
};
Sizing size(std::span<const Device> devices, double ta);

} // namespace calc::shared_sink
