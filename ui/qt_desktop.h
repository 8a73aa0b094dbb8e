// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

#include <string>

namespace view {

class CalculatorWindow;

// The main window's option `option` was chosen: the core's navigation rule
// carried out on the program's calculator windows.
void chooseCalculator(calc::Name option);

// Before a design opens: the question to ask when it would replace typing not
// saved in an open calculator window; empty when nothing would be lost.
std::string questionBeforeDesign();

// A new window for a calculator, in its start state.
CalculatorWindow* createCalculatorWindow(const calc::Blueprint& calculator);

// A new window of `old`'s calculator, holding what `old` holds in the
// language now in use; it takes `old`'s place as its calculator's window.
CalculatorWindow* remadeCalculatorWindow(const CalculatorWindow& old);

// The open window of a calculator, if any.
CalculatorWindow* openCalculator(const calc::Blueprint& calculator);

} // namespace view
