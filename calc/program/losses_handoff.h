// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/window.h"

#include <optional>
#include <string>

// The losses carried on: another calculator opened with the device's path
// and the Pd the losses calculator found, as a design opens.
namespace calc::losses {

enum class Target { Verification, ResistanceSizing, SeveralDevices, BoardCopper };

struct HandOff {
    const Blueprint* opens = nullptr;
    FieldTexts fields;  // what the target's fields are opened with
    std::string source; // what its record says of where Pd came from
};

// From the losses window's fields: Pd at the Tj found, or after a sizing at
// its losses' largest up to Tj max. None when that calculation would be
// refused or run away.
std::optional<HandOff> handOff(Target target, const FieldTexts& lossesFields, bool afterSizing,
                               const std::string& separator);

// The losses window's commands: the calculator opened, as a design opens,
// with the device's path and the Pd of the result shown, its record saying
// where Pd came from. A notice says what to calculate first when no result
// is shown, or that a device running away has no Pd to hand on.
void carryToVerification(Window& window);
void carryToResistanceSizing(Window& window);
void carryToSeveralDevices(Window& window);
void carryToBoardCopper(Window& window);

} // namespace calc::losses
