// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any Qt program that shows text: one top-level window of the
// main window's size with one label, built with the same flags as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Calvento"));
    window.resize(818, 368);
    window.move(186, 114);
    window.show();
    return QApplication::exec();
}
