// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for the start-up benchmark: one empty top-level window
// of the main window's size, built with the same flags as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(818, 368);
    window.move(186, 114);
    window.show();
    return QApplication::exec();
}
