// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blueprint.h"

namespace calc {

// The calculator windows as the main window sees them. A face implements
// these for its windows.
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual bool isOpen(const Blueprint& calculator) const = 0;
    // A calculator whose command is running, or which shows a dialog of its
    // own, must not be closed.
    virtual bool isBusy(const Blueprint& calculator) const = 0;
    // Closes the window, discarding its data.
    virtual void close(const Blueprint& calculator) = 0;
    // Opens the window in its start state, or brings it forward unchanged
    // when it is open.
    virtual void openOrRaise(const Blueprint& calculator) = 0;
    // The open calculator's fields differ from what was last kept (opened,
    // saved, or filled by an option).
    virtual bool holdsUnsavedTyping(const Blueprint& calculator) const = 0;
};

// The main window's option `option` was chosen: every other calculator closes,
// the chosen one opens or comes forward. While any open calculator is busy the
// choice is refused and nothing changes. Returns whether it was carried out.
bool chooseCalculator(Desktop& desktop, const MainBlueprint& main, Name option);

// A design about to open replaces what every open calculator holds: the
// question to ask first when one of them holds typing not kept, naming it;
// empty when nothing typed would be lost.
std::string questionBeforeDesign(const Desktop& desktop, const MainBlueprint& main);

// The main window's option that opens `calculator`; empty for none.
Name optionOpening(const MainBlueprint& main, const Blueprint& calculator);

} // namespace calc
