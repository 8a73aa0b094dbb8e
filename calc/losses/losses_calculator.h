// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

namespace calc {

// The window of a device's losses and the working temperature they lead to:
// the loop between them solved.
extern const Blueprint kLosses;

} // namespace calc
