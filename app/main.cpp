// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "design_files.h"
#include "language_choice.h"
#include "qt_main_window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    view::useStartLanguage(arguments);
    view::setUpApplication();

    // The program ends when its last window closes, whichever it is.
    auto* main = new view::MainWindow;
    main->show();
    // A design file given on the command line, or opened from the file
    // manager, opens in its calculator once the main window is up.
    if (arguments.size() > 1)
        QTimer::singleShot(0, main, [main, path = arguments.at(1)] {
            view::openDesignFile(path, view::dialogsOver(main));
        });
    return QApplication::exec();
}
