// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"

#include <string>
#include <string_view>

namespace calc::drawing {

// How wide `text` is in the pictures' font at `pixels`, bold or not, in
// picture units: the one thing a face knows that the core does not.
using TextWidth = double (*)(std::string_view text, int pixels, bool bold);

// A text as it is drawn in its slot: its size, what of it is shown, and where
// it starts on the slot's baseline.
struct FittedText {
    std::string shown;
    int pixels = kLargestText;
    double left = 0, width = 0;
};

// The text at its largest size when it fits its room, else at the first
// smaller size that does, else at kSmallestText with characters taken from
// its middle and a "…" in their place until it fits; then anchored as the
// slot asks, as far as its room allows.
FittedText fitText(const TextSlot& slot, TextWidth width);

} // namespace calc::drawing
