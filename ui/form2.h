#pragma once

#include "sizing_window.h"
#include "ui_form2.h"

// The thermal-resistance window: heat-sink sizing from Rja and Rjc, and the
// recalculation of Rsa for a chosen case temperature.
class Form2 : public view::SizingWindow {
    Q_OBJECT

  public:
    Form2();

  private:
    Ui::Form2 ui;
};
