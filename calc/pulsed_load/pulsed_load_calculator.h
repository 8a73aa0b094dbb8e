// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

namespace calc {

// The window of a pulsed load: the peak junction temperature of one pulse or
// a train of pulses, from the data sheet's Foster network.
extern const Blueprint kPulsedLoad;

} // namespace calc
