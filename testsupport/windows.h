// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Creates the program's windows by their object names, as the tests' tables
// name them.

#include "calculator_window.h"
#include "main_window.h"
#include "power_sizing_window.h"
#include "resistance_sizing_window.h"
#include "shared_sink_window.h"
#include "verification_window.h"

#include <QString>

inline QWidget* createWindow(const QString& form) {
    if (form == QLatin1String("Form1"))
        return new view::MainWindow;
    if (form == QLatin1String("Form2"))
        return new view::ResistanceSizingWindow;
    if (form == QLatin1String("Form3"))
        return new view::PowerSizingWindow;
    if (form == QLatin1String("Form4"))
        return new view::VerificationWindow;
    if (form == QLatin1String("Form5"))
        return new view::SharedSinkWindow;
    qFatal("no window %s", qPrintable(form));
}

inline view::CalculatorWindow* createCalculator(const QString& form) {
    return static_cast<view::CalculatorWindow*>(createWindow(form));
}
