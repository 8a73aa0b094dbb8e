#include "navigation.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"

#include <QPointer>

namespace view {
namespace {

// The calculators the main window offers, at most one window of each.
struct Entry {
    Calculator calculator;
    QWidget* (*create)();
    QPointer<QWidget> window;
};

template <class Form> QWidget* create() {
    return new Form;
}

Entry calculators[] = {
    {Calculator::Resistances, create<Form2>, {}},
    {Calculator::Powers, create<Form3>, {}},
    {Calculator::Verification, create<Form4>, {}},
};

// A closed window is on its way to deletion: it counts as not open.
bool isOpen(const Entry& entry) {
    return entry.window && !entry.window->isHidden();
}

} // namespace

void chooseCalculator(Calculator chosen) {
    for (Entry& entry : calculators)
        if (entry.calculator != chosen) {
            if (isOpen(entry))
                entry.window->close();
            entry.window = nullptr;
        }
    for (Entry& entry : calculators)
        if (entry.calculator == chosen) {
            if (!isOpen(entry))
                entry.window = entry.create();
            QWidget* window = entry.window;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
}

} // namespace view
