#pragma once

#include "calculator_window.h"
#include "ui_form4.h"

// The verification window: Tc and Tj of a device on a heat sink of known Rsa.
class Form4 : public view::CalculatorWindow {
    Q_OBJECT

  public:
    Form4();

  private:
    Ui::Form4 ui;
};
