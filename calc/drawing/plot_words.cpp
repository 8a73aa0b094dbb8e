// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_words.h"

#include "number_rules.h"

namespace calc::plot {

std::string column(std::string_view name, std::string_view unit) {
    return std::string(name) + " [" + std::string(unit) + "]";
}

// A largest allowed value as the plot writes it: never above what it is.
std::string maximumText(double value, std::string_view separator) {
    if (value <= 0)
        return "0";
    return roundedDownText(value, separator).value_or(derivedNumber(value, separator));
}

// A temperature as the plot writes it: in tenths, never below what it is.
std::string temperatureText(double value, std::string_view separator) {
    if (const auto tenths = tenthsUp(value))
        return tenthsText(*tenths, separator);
    return derivedNumber(value, separator);
}

// `f` at kCurvePoints points evenly from `from` to `to`.
std::vector<drawing::Point> sampled(double from, double to,
                                    const std::function<double(double)>& f) {
    std::vector<drawing::Point> points;
    points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double x = from + (to - from) * i / (kCurvePoints - 1);
        points.push_back({x, f(x)});
    }
    return points;
}

} // namespace calc::plot
