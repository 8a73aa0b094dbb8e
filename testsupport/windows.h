// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates the program's windows by their object names, as the tests' tables
// name them.

#include "calculator_window.h"
#include "program/calculators.h"
#include "qt_desktop.h"
#include "qt_main_window.h"

#include <QString>

inline QWidget* createWindow(const QString& form) {
    const auto named = [&form](calc::Name name) {
        return form == QLatin1String(name.data(), qsizetype(name.size()));
    };
    if (named(calc::kMainWindow.form))
        return new view::MainWindow;
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (named(choice.opens->form))
            return view::createCalculatorWindow(*choice.opens);
    qFatal("no window %s", qPrintable(form));
}

inline view::CalculatorWindow* createCalculator(const QString& form) {
    return static_cast<view::CalculatorWindow*>(createWindow(form));
}
