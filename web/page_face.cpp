// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_face.h"

#include "language/catalogue.h"

#include <algorithm>
#include <cmath>

namespace web {

void PageFace::setFieldText(std::string_view field, std::string_view text) {
    operations_.field(field, text);
}

void PageFace::setLabelText(std::string_view label, std::string_view text) {
    operations_.label(label, text);
}

void PageFace::setLabelVisible(std::string_view label, bool visible) {
    operations_.visible(label, visible);
}

void PageFace::setCommandEnabled(std::string_view command, bool enabled) {
    operations_.enabled(command, enabled);
}

// As the desktop's notice does: a text the core hands over in Italian, such
// as why there is no record to copy, shows in the language in use; one
// already in it shows as it is.
void PageFace::showNotice(std::string_view text) {
    operations_.notice(calc::language::shown(text));
}

void PageFace::showCircuit(calc::CircuitShape shape, const calc::Circuit* numbers) {
    operations_.circuit(shape, numbers);
}

void PageFace::showPlot(const calc::plot::Plot* plot) {
    plot_.reset();
    if (plot)
        plot_ = *plot;
    operations_.plot(plot, plotWidth_);
}

void PageFace::setPlotWidth(double width) {
    width = std::isfinite(width)
                ? std::clamp(width, calc::plot::kNarrowestPlot, calc::plot::kPlotWidth)
                : calc::plot::kPlotWidth;
    if (width == plotWidth_)
        return;
    plotWidth_ = width;
    if (plot_)
        operations_.plot(&*plot_, plotWidth_);
}

std::string PageFace::takeOperations() {
    return operations_.take();
}

} // namespace web
