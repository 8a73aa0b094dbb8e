#pragma once

#include "ui_form1.h"

#include <QWidget>

// The main window: the electrical analogy and the choice of a calculation.
class Form1 : public QWidget {
    Q_OBJECT

  public:
    Form1();

  private:
    Ui::Form1 ui;
};
