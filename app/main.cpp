// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    view::setUpApplication();

    // The program ends when its last window closes, whichever it is.
    auto* main = new view::MainWindow;
    main->show();
    return QApplication::exec();
}
