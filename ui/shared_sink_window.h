// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator_window.h"

namespace view {

// Several devices on one heat sink. Its rows are many and alike, so the
// window lays them out from the blueprint: the controls of a group on one
// line under the group's title, a group shown or hidden whole.
class SharedSinkWindow : public CalculatorWindow {
    Q_OBJECT

  public:
    SharedSinkWindow();
};

} // namespace view
