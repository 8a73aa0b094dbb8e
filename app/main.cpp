#include "application.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    view::setUpApplication();

    // The program ends when its last window closes, whichever it is.
    auto* main = new Form1;
    main->show();
    return QApplication::exec();
}
