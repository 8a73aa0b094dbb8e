// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once

#include "calculator_window.h"

class QPushButton;

namespace view {

// What a sizing window adds to its design.
struct SizingDesign {
    bool rsaRowShownAtStart;
    void (*recalculation)(calc::Window&);
};

// What the two sizing windows share: the Rsa result row, the hint, the
// recalculation for a chosen Tc and the change rule that arms and disarms it.
class SizingWindow : public CalculatorWindow {
    Q_OBJECT

  protected:
    SizingWindow() = default;

    void setUp(const CalculatorDesign& design, const SizingDesign& sizing);
};

} // namespace view
