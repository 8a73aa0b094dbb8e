// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How every calculator's plot writes its numbers and its table's headings,
// and samples its straight curves: each on the safe side, a maximum never
// above its value and a temperature never below it.
#include "drawing/drawing.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace calc::plot {

// How many points a curve is drawn with.
inline constexpr int kCurvePoints = 200;

// A column's heading: "Tj [°C]".
std::string column(std::string_view name, std::string_view unit);

// A largest allowed value as the plot writes it: never above what it is.
std::string maximumText(double value, std::string_view separator);

// A temperature as the plot writes it: in tenths, never below what it is.
std::string temperatureText(double value, std::string_view separator);

// `f` at kCurvePoints points evenly from `from` to `to`.
std::vector<drawing::Point> sampled(double from, double to, const std::function<double(double)>& f);

// The values from the smallest, each once: the few rows of a plot's table.
std::vector<double> ascendingDistinct(std::initializer_list<double> values);

} // namespace calc::plot
