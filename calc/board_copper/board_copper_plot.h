// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/board_estimate.h"
#include "board_copper/copper_curves.h"
#include "drawing/plot.h"
#include "engine/window.h"

#include <optional>

namespace calc::board_copper {

// What a calculation marks on the curve: the area it worked at and its Rθja
// as shown, the largest Rθja a sizing allowed, and Tj there.
struct PlotMarks {
    double area = 0, rja = 0;
    std::optional<double> limit = std::nullopt;
    double tj = 0;
    bool sized = false; // the area is the one a sizing found
};

// Rθja against the copper area: the published points, the curve between
// them (of an envelope, the largest of its curves) and the working point;
// for another board, the estimate with its band's edges. A logarithmic area
// axis unless the curve starts at no copper at all.
plot::Plot copperPlot(const RjaEnvelope& model, const PlotMarks& marks, const Window& window);

} // namespace calc::board_copper
