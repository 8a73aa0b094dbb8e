// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calculation.h"
#include "engine/face_protocol.h"

#include <string>
#include <string_view>

namespace calc {

// Controls are named by their object names (controls.h gives each its
// meaning), so one implementation serves every window and the tests can record
// what a command did.

// What a face implements: it shows what the calculator decided, and nothing it
// is told comes back to the calculator as an event.
class Face {
  public:
    virtual ~Face() = default;

    // One member for each operation of face_protocol.h, which says what each
    // shows.
    CALVENTO_FACE_OPERATIONS(CALVENTO_FACE_MEMBER)

    // The user's decimal separator, used only when showing derived numbers.
    virtual std::string decimalSeparator() const { return "."; }
};

// The window as a command sees it: the calculator answers every read from the
// state it holds and applies its rules (the change rule included) to every
// write before the face shows it.
class Window {
  public:
    virtual ~Window() = default;

    virtual std::string fieldText(std::string_view field) const = 0;
    // A write that changes a field's text is a change of that field, as if
    // the user had typed it.
    virtual void setFieldText(std::string_view field, std::string_view text) = 0;
    virtual void setLabelText(std::string_view label, std::string_view text) = 0;
    virtual void setLabelVisible(std::string_view label, bool visible) = 0;
    virtual bool labelVisible(std::string_view label) const = 0;
    virtual void setCommandEnabled(std::string_view command, bool enabled) = 0;
    virtual void showNotice(std::string_view text) = 0;
    virtual std::string decimalSeparator() const = 0;
    // The command whose results the window shows, while the data they came
    // from stay as they were; empty when none.
    virtual std::string_view resultShownOf() const = 0;
    // Asks the face to open a design's file once the command has ended.
    virtual void openDesignText(std::string_view design) = 0;

    // Called last by a command that succeeded, with what it computed: the
    // calculator keeps it for the record and the picture.
    virtual void recordCalculation(const Calculation&) = 0;
};

} // namespace calc
