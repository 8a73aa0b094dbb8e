// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator_window.h"
#include "ui_qt_resistance_sizing_window.h"

namespace view {

// The thermal-resistance window: heat-sink sizing from Rja and Rjc, and the recalculation of Rsa
// for a chosen case temperature.
class ResistanceSizingWindow : public CalculatorWindow {
    Q_OBJECT

  public:
    ResistanceSizingWindow();

  private:
    Ui::Form2 ui;
};

} // namespace view
