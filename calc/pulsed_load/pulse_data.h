// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pulsed/foster_network.h"
#include "pulsed/pulse_design.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {
class Window;
}

// The data of the pulsed-load window, read through the check step.
namespace calc::pulsed_load {

// What a command needs beyond the network, Tj max, Ta and the pulse's timing.
struct Needs {
    bool ppk;     // the pulse's power (not for Ppk max)
    bool sinkRsa; // the sink's Rsa (not for Rsa max)
};

struct PulseData {
    std::vector<pulsed::Stage> stages;
    std::vector<int> stageNumbers; // each stage's row, from 1
    bool toAmbient = false;        // the network ends in the air, not at the case
    double tjMax = 0, ta = 0, ppk = 0;
    pulsed::Pulse pulse{};
    // For a network that ends at the case: the path on to the air.
    std::optional<pulsed::SinkPath> sink;
    double rcs = 0; // read for a network to the case even when Rsa is not
    double csa = 0; // 0: the sink's heat capacity left empty
    bool csaGiven = false;
    // The first time of the curve in the window, where the data starts; 0
    // when there is none.
    double earliest = 0;

    bool train() const { return pulse.period.has_value(); }
    // Where the sink matters: a network that ends at the case.
    bool sinkMatters() const { return !toAmbient; }
};

// A stage row counts when its R or its τ holds a text.
bool countsAsStage(const std::string& r, const std::string& tau);

// The check step on every field the command needs, in the window's order,
// then the rules; nothing after the notice that refuses the data.
std::optional<PulseData> checkPulseData(Window& window, Needs needs);

} // namespace calc::pulsed_load
