// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_verification_window.h"
#include "program/calculators.h"

namespace view {

VerificationWindow::VerificationWindow() : CalculatorWindow(calc::kVerification) {
    ui.setupUi(this);
    setUp();
}

} // namespace view
