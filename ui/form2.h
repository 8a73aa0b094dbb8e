#pragma once

#include "calculator_window.h"
#include "ui_form2.h"

// The thermal-resistance window: heat-sink sizing from Rja and Rjc, and the
// recalculation of Rsa for a chosen case temperature.
class Form2 : public ui::CalculatorWindow {
    Q_OBJECT

  public:
    Form2();

  private:
    Ui::Form2 ui;
};
