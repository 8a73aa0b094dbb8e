// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/window.h"

// The commands of a surface-mount device on the board's copper.
namespace calc::board_copper {

// Rθja at the area typed, then Tj, Tc and the margin.
void junctionTemperature(Window& window);
// The least copper area that keeps Tj within Tj max, rounded up.
void leastCopper(Window& window);
// The most power the area typed lets the device dissipate, rounded down.
void mostPower(Window& window);

} // namespace calc::board_copper
