// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_desktop.h"

#include "engine/navigation.h"
#include "laid_out_window.h"
#include "program/calculators.h"
#include "qt_power_sizing_window.h"
#include "qt_resistance_sizing_window.h"
#include "qt_verification_window.h"

#include <QPointer>

#include <map>

namespace view {
namespace {

// The open window of each calculator: at most one.
std::map<const calc::Blueprint*, QPointer<CalculatorWindow>> windows;
// What the calculators closed by another option held, for the session.
calc::TypingLeft typingLeft;

CalculatorWindow* windowOf(const calc::Blueprint& calculator) {
    const auto it = windows.find(&calculator);
    return it == windows.end() ? nullptr : it->second.data();
}

class QtDesktop final : public calc::Desktop {
  public:
    // A closed window is on its way to deletion: it counts as not open.
    bool isOpen(const calc::Blueprint& calculator) const override {
        const CalculatorWindow* window = windowOf(calculator);
        return window && !window->isHidden();
    }
    bool isBusy(const calc::Blueprint& calculator) const override {
        return windowOf(calculator)->isBusy();
    }
    void close(const calc::Blueprint& calculator) override {
        windowOf(calculator)->close();
        windows.erase(&calculator);
    }
    void openOrRaise(const calc::Blueprint& calculator) override {
        if (!isOpen(calculator))
            windows[&calculator] = createCalculatorWindow(calculator);
        QWidget* window = windowOf(calculator);
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    bool holdsUnsavedTyping(const calc::Blueprint& calculator) const override {
        return windowOf(calculator)->holdsUnsavedTyping();
    }
    calc::Calculator::Typing typing(const calc::Blueprint& calculator) const override {
        return windowOf(calculator)->typing();
    }
    void resume(const calc::Blueprint& calculator, const calc::Calculator::Typing& left) override {
        windowOf(calculator)->resume(left);
    }
};

} // namespace

// The three first calculators' windows are built from their own Designer
// forms; every other is laid out from its blueprint, so a new calculator
// needs nothing here.
CalculatorWindow* createCalculatorWindow(const calc::Blueprint& calculator) {
    if (&calculator == &calc::kResistanceSizing)
        return new ResistanceSizingWindow;
    if (&calculator == &calc::kPowerSizing)
        return new PowerSizingWindow;
    if (&calculator == &calc::kVerification)
        return new VerificationWindow;
    return new LaidOutWindow(calculator);
}

void chooseCalculator(calc::Name option) {
    QtDesktop desktop;
    calc::chooseCalculator(desktop, calc::kMainWindow, option, typingLeft);
}

std::string questionBeforeDesign() {
    const QtDesktop desktop;
    return calc::questionBeforeDesign(desktop, calc::kMainWindow);
}

CalculatorWindow* remadeCalculatorWindow(const CalculatorWindow& old) {
    CalculatorWindow* again = createCalculatorWindow(old.blueprint());
    old.replayInto(*again);
    for (auto& [calculator, window] : windows)
        if (window == &old)
            window = again;
    return again;
}

CalculatorWindow* openCalculator(const calc::Blueprint& calculator) {
    CalculatorWindow* window = windowOf(calculator);
    return window && !window->isHidden() ? window : nullptr;
}

} // namespace view
