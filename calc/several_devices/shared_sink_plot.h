// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/plot.h"

#include <optional>
#include <string>
#include <vector>

namespace calc::plot {

// Several devices on one sink: each junction against the sink's Rsa,
// Tj_i = Ta + Rsa × P + Pd_i × (Rjc_i + Rcs_i), each Tj max, and Rsa max
// (after a sizing, where the limiting device meets its Tj max) or the sink's
// given Rsa (after a verification).
struct PlottedDevice {
    std::string name;                      // its number, with its name when given
    double rise, tjMax;                    // above the sink: Pd × (Rjc + Rcs)
    std::string pdText, tjMaxText, tjText; // Tj on the sink, as the window shows it
};
struct DevicesOnSink {
    double ta, power;
    std::vector<PlottedDevice> devices;
    double rsa; // Rsa max as shown, or the sink's given Rsa
    std::string rsaText;
    std::optional<size_t> limiting; // after a sizing
    std::string separator;
};
Plot sharedSinkPlot(const DevicesOnSink& numbers);

} // namespace calc::plot
