// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/calculator.h"

#include <map>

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
    // What the user left in the open calculator.
    virtual Calculator::Typing typing(const Blueprint& calculator) const = 0;
    // Fills the calculator just opened as it was left.
    virtual void resume(const Blueprint& calculator, const Calculator::Typing& left) = 0;
};

// What the calculators that keep their typing held when another option closed
// them, each until it opens again; a face keeps one for the program's session.
using TypingLeft = std::map<const Blueprint*, Calculator::Typing>;

// The main window's option `option` was chosen: every other calculator closes,
// the chosen one opens or comes forward. While any open calculator is busy the
// choice is refused and nothing changes. A calculator that keeps its typing
// leaves it in `left` as it closes, and opens again with it. Returns whether
// it was carried out.
bool chooseCalculator(Desktop& desktop, const MainBlueprint& main, Name option, TypingLeft& left);

// A design about to open replaces what every open calculator holds: the
// question to ask first when one of them holds typing not kept, naming it;
// empty when nothing typed would be lost.
std::string questionBeforeDesign(const Desktop& desktop, const MainBlueprint& main);

// The main window's option that opens `calculator`; empty for none.
Name optionOpening(const MainBlueprint& main, const Blueprint& calculator);

} // namespace calc
