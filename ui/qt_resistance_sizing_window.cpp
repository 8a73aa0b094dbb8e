// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_resistance_sizing_window.h"
#include "program/calculators.h"

namespace view {

ResistanceSizingWindow::ResistanceSizingWindow() : CalculatorWindow(calc::kResistanceSizing) {
    ui.setupUi(this);
    setUp();
}

} // namespace view
