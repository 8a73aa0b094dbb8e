// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any Qt program that shows text: one top-level window of the
// main window's size with one label, built with the same flags as the program.
// Usage: calvento_qt_label_floor [WIDTH HEIGHT]   (the main window's size as
// it shows; bench/startup.sh measures it)
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Calvento"));
    const QStringList size = QApplication::arguments().mid(1);
    window.resize(size.size() == 2 ? size[0].toInt() : 818,
                  size.size() == 2 ? size[1].toInt() : 458);
    window.move(186, 114);
    window.show();
    return QApplication::exec();
}
