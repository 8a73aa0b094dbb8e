// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pulsed/foster_fit.h"

#include <string_view>
#include <vector>

namespace calc {
class Window;
}

namespace calc::pulsed_load {

// The points of a curve as typed, pasted or read from a file: one per line,
// the time and Zth separated by a tab or a semicolon (and a comma then a
// decimal separator), else by a comma or spaces; each line made plain
// (text_file::plainLine: quotes, Unicode spaces), a separator at its end
// passed over. Empty lines, lines without a digit, and the header lines
// before the first point (text_file::startsWithNumber) are passed over.
// lines: the line of each point, numbered from 1. badLine: the first line
// that is not a point; 0 when every line is one. Linear in the length of the
// text.
struct ReadPoints {
    std::vector<pulsed::CurvePoint> points;
    std::vector<int> lines;
    int badLine = 0;
};
ReadPoints readPoints(std::string_view text);

// "Calcola la rete dai punti della curva": the network fitted to the points
// fills the window's pairs, with the number of pairs, the largest deviation
// and the raise; the plot shows the points on the network's curve. The
// temperatures shown were of the pairs replaced, and go; a refused fit leaves
// none of its figures.
void fitNetwork(Window& window);

} // namespace calc::pulsed_load
