// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frame of a plot and its two axes, shared by the axes' layout and the
// drawing: where the frame stands on the drawing, the round ranges and ticks
// of its axes, and the numbers written at the ticks.
#include "drawing/plot.h"

#include <string>
#include <string_view>
#include <vector>

namespace calc::plot::frame {

// The frame: room on the left for the numbers of the y axis, above for its
// name, under for the numbers and the name of the x axis, then the legend.
// Its right edge follows the plot's width.
inline constexpr double kLeft = 58, kRightMargin = 16, kTop = 28, kBottom = 228;
// A tick's number is drawn at this size or not at all shrunk.
inline constexpr int kTickText = 11;
// What a letter of the faces' sans fonts takes at most on average, in ems:
// the layout counts by it, since only a face can measure its own font.
inline constexpr double kLetterWidth = 0.62;
inline constexpr double kGap = 2;

// Code points, not bytes: "°" is one letter.
size_t letters(std::string_view text);

// The plot's width as the layout takes it: from the narrowest it lays out to
// the full width.
double widthWithin(double width);

// The frame of `plot` laid out `width` wide (a width within): each axis
// widened to round ticks that hold every limit, mark and point on it, with
// fewer numbers under the plot when they would not each fit whole.
PlotFrame frameOf(const Plot& plot, double width);

// The numbers at the ticks of `axis`, in the one form both axes of `frame`
// share.
std::vector<std::string> tickTexts(const AxisLayout& axis, const PlotFrame& frame,
                                   std::string_view separator);

} // namespace calc::plot::frame
