// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

class Window;

// The design tests both sizing commands apply before deciding on a heat sink:
// Pd must not be 0, Tj max must not exceed 200 °C, Ta max below 40 °C only
// warns, and Ta max must stay below Tj max. Returns false when the command
// must end.
bool passesDesignTests(Window& window, double pd, double tjMax, double taMax);

} // namespace calc
