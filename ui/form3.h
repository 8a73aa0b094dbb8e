#pragma once

#include "sizing_window.h"
#include "ui_form3.h"

// The dissipable-power window: heat-sink sizing from the manufacturer's power
// ratings, and the recalculation of Rsa for a chosen case temperature.
class Form3 : public view::SizingWindow {
    Q_OBJECT

  public:
    Form3();

  private:
    Ui::Form3 ui;
};
