// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

namespace calc {

// A surface-mount device cooled by the copper of its circuit board.
extern const Blueprint kBoardCopper;

} // namespace calc
