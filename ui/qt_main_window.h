// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_qt_main_window.h"

#include <QWidget>

namespace view {

// The main window: the electrical analogy and the choice of a calculation.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow();

  private:
    Ui::Form1 ui;
};

} // namespace view
