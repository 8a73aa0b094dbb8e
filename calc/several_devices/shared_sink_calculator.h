// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

namespace calc {

// Several devices on one heat sink.
extern const Blueprint kSharedSink;

} // namespace calc
