// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"

#include <variant>
#include <vector>

// The text slots of a picture, in painting order: what the layout tests check
// for their rooms.
inline std::vector<calc::drawing::TextSlot> textSlotsOf(const calc::drawing::Drawing& drawing) {
    std::vector<calc::drawing::TextSlot> texts;
    for (const auto& primitive : drawing.primitives)
        if (const auto* slot = std::get_if<calc::drawing::TextSlot>(&primitive))
            texts.push_back(*slot);
    return texts;
}
