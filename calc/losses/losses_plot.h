// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/plot.h"
#include "losses/losses_reading.h"

#include <optional>
#include <string>

namespace calc::losses {

// What the loop came to: where it settles (none: it runs away) and the
// losses there as shown.
struct LoopMarks {
    std::optional<double> tj;
    double pd = 0;
};

// The losses P(Tj) and the path's line (Tj − Ta) / Rth on one plot, their
// crossing marked as the operating point and Tj max across it; apart, the
// picture of the runaway.
plot::Plot loopPlot(const Device& device, const LoopMarks& marks, const std::string& separator);

} // namespace calc::losses
