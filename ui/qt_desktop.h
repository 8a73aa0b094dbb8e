// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blueprint.h"

namespace view {

class CalculatorWindow;

// The main window's option `option` was chosen: the core's navigation rule
// carried out on the program's calculator windows.
void chooseCalculator(calc::Name option);

// The open window of a calculator, if any.
CalculatorWindow* openCalculator(const calc::Blueprint& calculator);

} // namespace view
