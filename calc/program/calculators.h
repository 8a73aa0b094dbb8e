// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/board_copper_calculator.h"
#include "losses/losses_calculator.h"
#include "one_device/one_device_calculators.h"
#include "pulsed_load/pulsed_load_calculator.h"
#include "several_devices/shared_sink_calculator.h"

namespace calc {

// The main window, whose choices open the calculators.
extern const MainBlueprint kMainWindow;

} // namespace calc
