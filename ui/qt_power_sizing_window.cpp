// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_power_sizing_window.h"
#include "program/calculators.h"

namespace view {

PowerSizingWindow::PowerSizingWindow() : CalculatorWindow(calc::kPowerSizing) {
    ui.setupUi(this);
    setUp();
}

} // namespace view
