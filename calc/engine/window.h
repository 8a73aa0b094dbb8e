// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation.h"

#include <string>
#include <string_view>

namespace calc {

// The window operations: what the calculator may do to the window it runs
// on. Controls are named by their object names (controls.h gives each its
// meaning), so one implementation serves every window and the tests can record
// what a command did. A face implements them for its controls.
class Window {
  public:
    virtual ~Window() = default;

    virtual std::string fieldText(std::string_view field) const = 0;
    // A write into a field counts as a change of that field (the change rule).
    virtual void setFieldText(std::string_view field, std::string_view text) = 0;
    virtual void setLabelText(std::string_view label, std::string_view text) = 0;
    // A label, or a group of rows (Row::group) with all its controls.
    virtual void setLabelVisible(std::string_view label, bool visible) = 0;
    // Whether a label or group is shown. The calculator answers this for its
    // commands from what it has shown; a face need not.
    virtual bool labelVisible(std::string_view) const { return true; }
    virtual void setCommandEnabled(std::string_view command, bool enabled) = 0;
    // Shows a modal notice and returns once the user has dismissed it.
    virtual void showNotice(std::string_view text) = 0;

    // Called last by a command that succeeded, with what it computed.
    virtual void showCalculation(const Calculation&) {}

    // The circuit picture: plain (null), or carrying the numbers of a
    // calculation.
    virtual void showCircuit(const Circuit*) {}

    // The user's decimal separator, used only when showing Rsa.
    virtual std::string decimalSeparator() const { return "."; }
};

} // namespace calc
