// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

namespace calc {

// The calculators of one device.
extern const Blueprint kResistanceSizing;
extern const Blueprint kPowerSizing;
extern const Blueprint kVerification;

} // namespace calc
