// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator_window.h"
#include "ui_qt_verification_window.h"

namespace view {

// The verification window: Tc and Tj of a device on a heat sink of known Rsa.
class VerificationWindow : public CalculatorWindow {
    Q_OBJECT

  public:
    VerificationWindow();

  private:
    Ui::Form4 ui;
};

} // namespace view
