// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of a plot: each one's range widened to round ticks, a linear axis
// by steps of 1, 2 or 5 times a power of ten, a logarithmic one by decades,
// as many as its length has room for, and the numbers written at them.
#include "drawing/plot_axes.h"

#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calc::plot {
namespace frame {
namespace {

// How much room an interval of an axis needs for its number, at the most
// intervals a linear or a logarithmic axis has.
constexpr double kLinearInterval = 70, kDecadeInterval = 35;
constexpr int kMostLinearIntervals = 5;
// Numbers beyond these are taken as these: a plot cannot tell them apart.
constexpr double kLargest = 1e300, kSmallestLog = 1e-300;
constexpr int kMostTicks = 10;
// The longest plain tick number read at a glance ("0.0001", "100000"); a
// longer one is counted by its zeros, and the exponent form says it plainly.
constexpr size_t kPlainLetters = 6;

// The number of intervals an axis of `length` pixels has room for.
int intervalsFor(double length, double each, int fewest, int most) {
    return std::clamp(int(std::lround(length / each)), fewest, most);
}
// A number of an axis as the plot can hold it: an infinite one as the largest,
// one that is not a number as `fallback`.
double finiteOr(double value, double fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, -kLargest, kLargest);
}

// A linear axis from least to most widened to multiples of a round step (1,
// 2 or 5 times a power of ten) that gives about `intervals` intervals.
AxisLayout linearAxis(double least, double most, int intervals) {
    least = finiteOr(least, 0);
    most = finiteOr(most, 1);
    if (least > most)
        std::swap(least, most);
    if (most - least <= std::max(std::fabs(most), std::fabs(least)) * 1e-9) {
        const double pad = least == 0 ? 1 : std::fabs(least) * 0.1;
        least -= least >= 0 && least - pad < 0 ? least : pad;
        most += pad;
    }
    const double raw = (most - least) / intervals;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    const double ratio = raw / power;
    const double step = (ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10) * power;
    if (!(step > 0) || !std::isfinite(step)) // too close to tell apart: the two ends alone
        return {least, most, 0, 0, Scale::Linear, {least, most}};
    AxisLayout axis{
        std::floor(least / step) * step, std::ceil(most / step) * step, 0, 0, Scale::Linear, {}};
    const long long steps = std::llround((axis.to - axis.from) / step);
    for (long long i = 0; i <= steps && steps <= kMostTicks + 2; ++i) {
        const double tick = axis.from + double(i) * step;
        axis.ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0 : tick);
    }
    if (axis.ticks.size() < 2)
        axis.ticks = {axis.from, axis.to};
    return axis;
}

// A logarithmic axis from the decade at or below least to the one at or
// above most, a tick every decade or every few when they are more than
// `mostTicks`.
AxisLayout logarithmicAxis(double least, double most, int mostTicks) {
    most = std::clamp(finiteOr(most, 10), kSmallestLog, kLargest);
    least = std::clamp(finiteOr(least, most / 1000), kSmallestLog, most);
    double low = std::floor(std::log10(least)), high = std::ceil(std::log10(most));
    if (high <= low)
        high = low + 1;
    const double every = std::ceil((high - low) / mostTicks);
    low = std::floor(low / every) * every;
    high = std::ceil(high / every) * every;
    // Decades a few at a time may step past the largest double: the last
    // tick stays the largest power of ten that is a number.
    while (high - every > low && !std::isfinite(std::pow(10, high)))
        high -= every;
    AxisLayout axis{std::pow(10, low), std::pow(10, high), 0, 0, Scale::Logarithmic, {}};
    for (double decade = low; decade <= high; decade += every)
        axis.ticks.push_back(std::pow(10, decade));
    return axis;
}

// The axis laid from `start` to `end`, with about as many intervals as its
// length has room for, `fewer` less.
AxisLayout axisLayout(const Axis& axis, double start, double end, int fewer = 0) {
    const double length = std::fabs(end - start);
    AxisLayout laid =
        axis.scale == Scale::Logarithmic
            ? logarithmicAxis(
                  axis.least, axis.most,
                  std::max(1, intervalsFor(length, kDecadeInterval, 4, kMostTicks) - fewer))
            : linearAxis(
                  axis.least, axis.most,
                  std::max(1,
                           intervalsFor(length, kLinearInterval, 3, kMostLinearIntervals) - fewer));
    laid.start = start;
    laid.end = end;
    return laid;
}

// The range of an axis, widened to hold every limit, mark and point of the
// plot on it.
Axis holding(Axis axis, const Plot& plot, bool horizontal) {
    auto hold = [&axis](double value) {
        if (!std::isfinite(value) || (axis.scale == Scale::Logarithmic && value <= 0))
            return;
        axis.least = std::min(axis.least, value);
        axis.most = std::max(axis.most, value);
    };
    for (const Level& level : plot.levels)
        if (level.vertical == horizontal)
            hold(level.at);
    for (const Spot& spot : plot.spots)
        hold(horizontal ? spot.at.x : spot.at.y);
    for (const Span& span : plot.spans) {
        if (horizontal) {
            hold(span.x);
        } else {
            hold(span.from);
            hold(span.to);
        }
    }
    return axis;
}

// The numbers of both axes, all in one form, so that a reader never meets
// "1E-1" under the plot and "0.1" beside it: plain while every tick of
// either axis reads whole in a few letters, else the exponent form for all.
bool exponentForm(const PlotFrame& frame, std::string_view separator) {
    for (const AxisLayout* axis : {&frame.x, &frame.y})
        for (double tick : axis->ticks) {
            const std::string plain = derivedNumber(tick, separator);
            if (plain.find('E') != std::string::npos || letters(plain) > kPlainLetters)
                return true;
        }
    return false;
}

// Whether every number of the x axis fits between its neighbours at the
// size of a tick's number.
bool numbersFit(const PlotFrame& frame, std::string_view separator) {
    const AxisLayout& axis = frame.x;
    size_t longest = 0;
    for (const std::string& text : tickTexts(axis, frame, separator))
        longest = std::max(longest, letters(text));
    double closest = INFINITY;
    for (size_t i = 1; i < axis.ticks.size(); ++i)
        closest =
            std::min(closest, std::fabs(axis.place(axis.ticks[i]) - axis.place(axis.ticks[i - 1])));
    return double(longest) * kLetterWidth * kTickText + kGap <= closest;
}

} // namespace

// Code points, not bytes: "°" is one letter.
size_t letters(std::string_view text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double widthWithin(double width) {
    return std::isfinite(width) ? std::clamp(width, kNarrowestPlot, kPlotWidth) : kPlotWidth;
}

PlotFrame frameOf(const Plot& plot, double width) {
    const double right = width - kRightMargin;
    PlotFrame laid{axisLayout(holding(plot.x, plot, true), kLeft, right),
                   axisLayout(holding(plot.y, plot, false), kBottom, kTop)};
    // Long numbers under the plot: fewer of them, each whole at its size.
    for (int fewer = 1; fewer <= kMostTicks && !numbersFit(laid, plot.separator); ++fewer)
        laid.x = axisLayout(holding(plot.x, plot, true), kLeft, right, fewer);
    return laid;
}

std::vector<std::string> tickTexts(const AxisLayout& axis, const PlotFrame& frame,
                                   std::string_view separator) {
    const bool exponent = exponentForm(frame, separator);
    std::vector<std::string> texts;
    for (double tick : axis.ticks)
        texts.push_back(tick == 0 ? "0" : derivedNumber(tick, separator, exponent));
    return texts;
}

} // namespace frame

double AxisLayout::place(double value) const {
    if (scale == Scale::Logarithmic) {
        if (!(value > 0))
            return NAN;
        const double low = std::log10(from), high = std::log10(to);
        return start + (std::log10(value) - low) / (high - low) * (end - start);
    }
    // Halves first, so that numbers near the largest do not overflow.
    const double span = to / 2 - from / 2;
    return start + (value / 2 - from / 2) / span * (end - start);
}

PlotFrame plotFrame(const Plot& plot, double width) {
    return frame::frameOf(plot, frame::widthWithin(width));
}

} // namespace calc::plot
