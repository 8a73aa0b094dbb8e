// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_face.h"

#include <algorithm>
#include <cmath>

namespace web {

void PageFace::showPlot(const calc::plot::Plot* plot) {
    plot_.reset();
    if (plot)
        plot_ = *plot;
    OperationsJson::showPlot(plot);
}

void PageFace::setPlotWidth(double width) {
    width = std::isfinite(width)
                ? std::clamp(width, calc::plot::kNarrowestPlot, calc::plot::kPlotWidth)
                : calc::plot::kPlotWidth;
    if (width == plotWidth_)
        return;
    plotWidth_ = width;
    if (plot_)
        OperationsJson::showPlot(&*plot_);
}

} // namespace web
