// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_desktop.h"

#include "calculators.h"
#include "navigation.h"
#include "power_sizing_window.h"
#include "resistance_sizing_window.h"
#include "shared_sink_window.h"
#include "verification_window.h"

#include <QPointer>

namespace view {
namespace {

// At most one window of each calculator.
struct Entry {
    const calc::Blueprint* blueprint;
    CalculatorWindow* (*create)();
    QPointer<CalculatorWindow> window;
};

template <class Window> CalculatorWindow* create() {
    return new Window;
}

Entry calculators[] = {
    {&calc::kResistanceSizing, create<ResistanceSizingWindow>, {}},
    {&calc::kPowerSizing, create<PowerSizingWindow>, {}},
    {&calc::kVerification, create<VerificationWindow>, {}},
    {&calc::kSharedSink, create<SharedSinkWindow>, {}},
};

Entry& entryOf(const calc::Blueprint& blueprint) {
    for (Entry& entry : calculators)
        if (entry.blueprint == &blueprint)
            return entry;
    qFatal("no window for calculator %s", blueprint.form.data());
}

class QtDesktop final : public calc::Desktop {
  public:
    // A closed window is on its way to deletion: it counts as not open.
    bool isOpen(const calc::Blueprint& calculator) const override {
        const Entry& entry = entryOf(calculator);
        return entry.window && !entry.window->isHidden();
    }
    bool isBusy(const calc::Blueprint& calculator) const override {
        return entryOf(calculator).window->isBusy();
    }
    void close(const calc::Blueprint& calculator) override {
        Entry& entry = entryOf(calculator);
        entry.window->close();
        entry.window = nullptr;
    }
    void openOrRaise(const calc::Blueprint& calculator) override {
        Entry& entry = entryOf(calculator);
        if (!isOpen(calculator))
            entry.window = entry.create();
        QWidget* window = entry.window;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
};

} // namespace

void chooseCalculator(calc::Name option) {
    QtDesktop desktop;
    calc::chooseCalculator(desktop, calc::kMainWindow, option);
}

CalculatorWindow* openCalculator(const calc::Blueprint& calculator) {
    const Entry& entry = entryOf(calculator);
    return entry.window && !entry.window->isHidden() ? entry.window.data() : nullptr;
}

} // namespace view
