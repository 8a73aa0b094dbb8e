#include "navigation.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QPointer>

namespace ui {
namespace {

// At most one window of each kind. A closed window is on its way to deletion:
// it counts as not open.
QPointer<Form2> resistances;
QPointer<Form3> powers;
QPointer<Form4> verification;

template <class Form> bool isOpen(const QPointer<Form>& window) {
    return window && !window->isHidden();
}

template <class Form> void closeWindow(QPointer<Form>& window) {
    if (isOpen(window))
        window->close();
    window = nullptr;
}

template <class Form> QWidget* openAndShow(QPointer<Form>& window) {
    if (!isOpen(window))
        window = new Form;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

QWidget* chooseCalculator(Calculator chosen) {
    switch (chosen) {
    case Calculator::Resistances:
        closeWindow(powers);
        closeWindow(verification);
        return openAndShow(resistances);
    case Calculator::Powers:
        closeWindow(resistances);
        closeWindow(verification);
        return openAndShow(powers);
    case Calculator::Verification:
        closeWindow(resistances);
        closeWindow(powers);
        return openAndShow(verification);
    }
    return nullptr;
}

} // namespace ui
