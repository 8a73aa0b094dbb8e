// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"

#include <string>
#include <vector>

// A plot as a calculation describes it, in the units of its numbers (°C, W,
// °C/W): its axes, its curves, the limits and marks across it and the points
// that matter. plotDrawing lays it out once for every face: axes with ticks at
// round numbers, the curves clipped to the plot, a legend under it.
namespace calc::plot {

enum class Scale { Linear, Logarithmic };

// What an axis measures, and the range of numbers it must show at least; the
// layout widens it to round numbers.
struct Axis {
    std::string symbol, unit;
    double least = 0, most = 1;
    Scale scale = Scale::Linear;
};

// How a curve's points, and its line in the legend, are marked, so that no
// curve is told apart by its colour alone.
enum class Marker { None, Disc, Square, Diamond, TriangleUp, TriangleDown, Ring, Plus, Cross };

struct Curve {
    std::string name; // the legend's words
    std::vector<drawing::Point> points;
    drawing::Ink ink = drawing::Ink::Curve1;
    drawing::Dash dash = drawing::Dash::Solid;
    Marker marker = Marker::None;
    // Points read, not a line: a marker at each point, and no line between.
    bool pointsOnly = false;
};

// A line right across the plot at one number of an axis: a limit (Tj max)
// or a mark (Rsa max, the sink in use).
struct Level {
    std::string name;
    bool vertical = false; // at an x; else at a y
    double at = 0;
    drawing::Ink ink = drawing::Ink::Limit;
    drawing::Dash dash = drawing::Dash::Dashed;
};

// A point that matters, such as the operating point, marked and named in the
// legend.
struct Spot {
    std::string name;
    drawing::Point at;
    Marker marker = Marker::Disc;
    drawing::Ink ink = drawing::Ink::Line;
};

// How far a point stands from a limit: a double arrow from `from` up or down
// to `to` at the same x, with its words beside it.
struct Span {
    std::string name;
    double x = 0, from = 0, to = 0;
};

// The plot's numbers in words, row by row, for a reader who cannot see it.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct Plot {
    std::string name, description;
    Axis x, y;
    std::vector<Curve> curves;
    std::vector<Level> levels;
    std::vector<Spot> spots;
    std::vector<Span> spans;
    Table table;
    std::string separator = "."; // the decimal separator of the numbers on it
    // Further plots of the same calculation, each with its own axes, laid out
    // under this one in one picture.
    std::vector<Plot> below;
};

inline constexpr double kPlotWidth = 420;
// A face narrower than this shows the plot scaled down.
inline constexpr double kNarrowestPlot = 240;

// The whole plot, laid out `width` wide (within kNarrowestPlot and
// kPlotWidth): a narrower plot has fewer ticks, and its legend starts at its
// left edge and wraps, so that its texts keep their size. Its height grows
// with the lines of its legend and the plots below it. Its name and its
// description are each plot's, in order.
drawing::Drawing plotDrawing(const Plot& plot, double width = kPlotWidth);

// The plot with its words in the language in use, its numbers as they are.
Plot inLanguage(const Plot& plot);

// Where a number of an axis falls on the drawing, for the tests: the round
// range the layout chose, and the place of a number in it.
struct AxisLayout {
    double from, to;   // the numbers at the ends
    double start, end; // their places on the drawing
    Scale scale;
    std::vector<double> ticks;
    double place(double value) const;
};
struct PlotFrame {
    AxisLayout x, y;
};
PlotFrame plotFrame(const Plot& plot, double width = kPlotWidth);

// The plot in words: its description, then its table, line by line; then
// each plot below it the same way.
std::string plotText(const Plot& plot);

} // namespace calc::plot
