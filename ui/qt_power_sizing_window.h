// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator_window.h"
#include "ui_qt_power_sizing_window.h"

namespace view {

// The dissipable-power window: heat-sink sizing from the manufacturer's power ratings, and the
// recalculation of Rsa for a chosen case temperature.
class PowerSizingWindow : public CalculatorWindow {
    Q_OBJECT

  public:
    PowerSizingWindow();

  private:
    Ui::Form3 ui;
};

} // namespace view
