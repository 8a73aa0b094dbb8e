// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/plot_words.h"

#include "numbers/number_rules.h"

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

// Each value put in place after the smaller ones, an equal one left out: a
// handful of values, for which std::sort and std::unique would cost the page
// 1.5 KB.
std::vector<double> ascendingDistinct(std::initializer_list<double> values) {
    std::vector<double> out;
    for (double value : values) {
        auto at = out.begin();
        while (at != out.end() && *at < value)
            ++at;
        if (at == out.end() || *at != value)
            out.insert(at, value);
    }
    return out;
}

} // namespace calc::plot
