// SPDX-License-Identifier: GPL-3.0-or-later
// A plot laid out: a frame of two axes with round ticks, the curves clipped to
// it, the limits and marks across it, the points that matter, and a legend
// with a line for each, under the axes' names.
#include "drawing/plot.h"

#include "language/catalogue.h"

#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace calc::plot {
namespace {

using namespace drawing;

// The frame: room on the left for the numbers of the y axis, above for its
// name, under for the numbers and the name of the x axis, then the legend.
// Its right edge follows the plot's width.
constexpr double kLeft = 58, kRightMargin = 16, kTop = 28, kBottom = 228;
constexpr double kYNameBaseline = 14;
constexpr double kXTicksBaseline = kBottom + 17, kXNameBaseline = kBottom + 34;
constexpr double kLegendBaseline = kBottom + 56, kLegendPitch = 18;
constexpr double kLegendSample = 30, kLegendWords = kLegendSample + 8;
// A tick's number is drawn at this size or not at all shrunk; a legend's
// words are wrapped so that they fit at it, and may be drawn larger.
constexpr int kTickText = 11, kReadableText = 11;
// What a letter of the faces' sans fonts takes at most on average, in ems:
// the legend wraps by it, since only a face can measure its own font.
constexpr double kLetterWidth = 0.62;
// How much room an interval of an axis needs for its number, at the most
// intervals a linear or a logarithmic axis has.
constexpr double kLinearInterval = 70, kDecadeInterval = 35;
constexpr int kMostLinearIntervals = 5;
constexpr double kMarkerSize = 3.5, kSpotSize = 5; // a point that matters stands out
constexpr double kGap = 2;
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

// Code points, not bytes: "°" is one letter.
size_t letters(std::string_view text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Whether `word` stays on the line of the word before it: a number stays with
// its symbol ("Rsa 2,91"), a unit with its number ("2,91 °C/W", "1,72 W").
bool staysWithPrevious(std::string_view word) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (word.empty())
        return false;
    if (digit(word[0]) || (word.size() > 1 && word[0] == '-' && digit(word[1])))
        return true;
    if (word.starts_with("°"))
        return true;
    const std::string_view unit = word.substr(0, word.find_first_of(",;:)."));
    return unit == "W" || unit == "s" || unit == "A" || unit == "V" || unit == "K";
}

// The words split into lines that each fit `room` at the readable size, at
// spaces where a line may break; a piece longer than a line is broken at
// any of its spaces, and a single word longer than a line stays whole (the
// face shrinks it).
std::vector<std::string> wrapped(const std::string& words, double room) {
    const size_t most = std::max<size_t>(1, size_t(room / (kLetterWidth * kReadableText)));
    std::vector<std::string> pieces;
    size_t at = 0;
    while (at <= words.size()) {
        size_t end = words.find(' ', at);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(at, end - at);
        if (!pieces.empty() && staysWithPrevious(word) &&
            letters(pieces.back()) + 1 + letters(word) <= most)
            pieces.back() += " " + word;
        else
            pieces.push_back(word);
        at = end + 1;
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : pieces) {
        if (!line.empty() && letters(line) + 1 + letters(piece) > most) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + piece;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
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

std::string axisName(const Axis& axis) {
    return axis.unit.empty() ? axis.symbol : axis.symbol + " [" + axis.unit + "]";
}

// Clips the segment a-b to the frame whose right edge is `right` (Liang and
// Barsky); nothing when it lies outside.
std::optional<std::pair<Point, Point>> clipped(Point a, Point b, double right) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const std::pair<double, double> edges[] = {
        {-dx, a.x - kLeft}, {dx, right - a.x}, {-dy, a.y - kTop}, {dy, kBottom - a.y}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    // On the frame or inside it, as the arithmetic can say: points placed far
    // out (huge numbers on a small axis) lose the digits that would put them
    // there exactly.
    const auto within = [right](Point p) {
        return Point{std::clamp(p.x, kLeft, right), std::clamp(p.y, kTop, kBottom)};
    };
    return std::pair{within({a.x + t0 * dx, a.y + t0 * dy}),
                     within({a.x + t1 * dx, a.y + t1 * dy})};
}

// The plot's width as the layout takes it: from the narrowest it lays out to
// the full width.
double widthWithin(double width) {
    return std::isfinite(width) ? std::clamp(width, kNarrowestPlot, kPlotWidth) : kPlotWidth;
}

class PlotLayout {
  public:
    PlotLayout(const Plot& plot, double width)
        : plot_(plot), width_(widthWithin(width)), right_(width_ - kRightMargin),
          // A narrow plot's legend starts at its left edge, for room.
          legendLeft_(width_ < kPlotWidth ? kGap + 4 : kLeft),
          frame_{axisLayout(holding(plot.x, plot, true), kLeft, right_),
                 axisLayout(holding(plot.y, plot, false), kBottom, kTop)} {
        // Long numbers under the plot: fewer of them, each whole at its size.
        for (int fewer = 1; fewer <= kMostTicks && !numbersFit(frame_.x); ++fewer)
            frame_.x = axisLayout(holding(plot.x, plot, true), kLeft, right_, fewer);
        const double room = width_ - kGap - (legendLeft_ + kLegendWords);
        auto entry = [&](const std::string& words) { legend_.push_back(wrapped(words, room)); };
        for (const Curve& c : plot_.curves)
            entry(c.name);
        for (const Level& level : plot_.levels)
            entry(level.name);
        for (const Spot& spot : plot_.spots)
            if (!spot.name.empty())
                entry(spot.name);
        for (const Span& span : plot_.spans)
            entry(span.name);
    }

    const PlotFrame& frame() const { return frame_; }

    Drawing draw() {
        int legendLines = 0;
        for (const std::vector<std::string>& lines : legend_)
            legendLines += int(lines.size());
        drawing_.width = width_;
        drawing_.height = kLegendBaseline + std::max(0, legendLines - 1) * kLegendPitch + 10;
        drawing_.name = plot_.name;
        drawing_.description = plot_.description;
        add(Box{0, 0, drawing_.width, drawing_.height, Ink::Ground});
        grid();
        for (const Level& level : plot_.levels)
            across(level);
        for (size_t k = 0; k < plot_.curves.size(); ++k)
            curve(plot_.curves[k], k);
        for (const Span& span : plot_.spans)
            doubleArrow(span);
        for (const Spot& spot : plot_.spots)
            if (const Point at = place(spot.at); inside(at))
                marker(spot.marker, at, spot.ink, kSpotSize);
        axes();
        legend();
        return std::move(drawing_);
    }

  private:
    template <class Part> void add(Part part) { drawing_.primitives.emplace_back(std::move(part)); }

    Point place(Point value) const { return {frame_.x.place(value.x), frame_.y.place(value.y)}; }

    // Whether every number of the x axis fits between its neighbours at the
    // size of a tick's number.
    bool numbersFit(const AxisLayout& axis) const {
        size_t longest = 0;
        for (const std::string& text : tickTexts(axis))
            longest = std::max(longest, letters(text));
        double closest = INFINITY;
        for (size_t i = 1; i < axis.ticks.size(); ++i)
            closest = std::min(
                closest, std::fabs(axis.place(axis.ticks[i]) - axis.place(axis.ticks[i - 1])));
        return double(longest) * kLetterWidth * kTickText + kGap <= closest;
    }

    bool inside(Point p) const {
        return p.x >= kLeft && p.x <= right_ && p.y >= kTop && p.y <= kBottom;
    }

    void text(std::string content, Anchor anchor, Point at, double from, double to,
              int largest = kLargestText, Ink ink = Ink::Text) {
        add(TextSlot{std::move(content), anchor, at, from, to, largest, false, ink});
    }

    void grid() {
        for (double tick : frame_.x.ticks)
            add(Line{{frame_.x.place(tick), kTop}, {frame_.x.place(tick), kBottom}, Ink::Shade, 1});
        for (double tick : frame_.y.ticks)
            add(Line{{kLeft, frame_.y.place(tick)}, {right_, frame_.y.place(tick)}, Ink::Shade, 1});
    }

    void across(const Level& level) {
        const double at = (level.vertical ? frame_.x : frame_.y).place(level.at);
        const Point from = level.vertical ? Point{at, kTop} : Point{kLeft, at};
        const Point to = level.vertical ? Point{at, kBottom} : Point{right_, at};
        if (const auto piece = clipped(from, to, right_))
            add(Line{piece->first, piece->second, level.ink, kLineWidth, level.dash});
    }

    // The curve in pieces where it leaves the frame or has no number, with its
    // markers spread along it, each curve's a little apart from the others'.
    void curve(const Curve& c, size_t index) {
        std::vector<Point> piece;
        auto finish = [&] {
            if (piece.size() >= 2)
                add(Polyline{piece, c.ink, kLineWidth, false, false, c.dash});
            piece.clear();
        };
        std::vector<Point> placed;
        placed.reserve(c.points.size());
        for (const Point& value : c.points)
            placed.push_back(place(value));
        // A hundredth of a pixel is finer than any screen or printer draws,
        // and keeps the numbers short for the page.
        auto hundredths = [](Point p) {
            return Point{std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
        };
        if (c.pointsOnly) {
            for (const Point& at : placed)
                if (std::isfinite(at.x) && std::isfinite(at.y) && at.x >= kLeft && at.x <= right_ &&
                    at.y >= kTop && at.y <= kBottom)
                    marker(c.marker, at, c.ink);
            return;
        }
        for (size_t i = 1; i < placed.size(); ++i) {
            const Point a = placed[i - 1], b = placed[i];
            const bool numbers = std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) &&
                                 std::isfinite(b.y);
            const auto segment = numbers ? clipped(a, b, right_) : std::nullopt;
            if (!segment) {
                finish();
                continue;
            }
            if (piece.empty())
                piece.push_back(hundredths(segment->first));
            piece.push_back(hundredths(segment->second));
            if (segment->second.x != b.x || segment->second.y != b.y)
                finish();
        }
        finish();
        if (c.marker == Marker::None)
            return;
        const double pitch = (right_ - kLeft) / 5;
        const double offset = pitch * (0.25 + 0.5 * double(index % 8) / 8);
        for (double x = kLeft + offset; x < right_; x += pitch)
            if (const auto y = heightAt(placed, x); y && *y >= kTop && *y <= kBottom)
                marker(c.marker, {x, *y}, c.ink);
    }

    // Where a curve crosses the upright at x, between its placed points.
    static std::optional<double> heightAt(const std::vector<Point>& placed, double x) {
        for (size_t i = 1; i < placed.size(); ++i) {
            const Point a = placed[i - 1], b = placed[i];
            if (!(std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x)) || a.x == b.x)
                continue;
            const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            if (std::isfinite(y))
                return y;
        }
        return std::nullopt;
    }

    void marker(Marker shape, Point at, Ink ink, double s = kMarkerSize) {
        const double x = at.x, y = at.y;
        auto shapeOf = [&](std::vector<Point> points) {
            add(Polyline{std::move(points), ink, 0, true, true});
        };
        switch (shape) {
        case Marker::None:
            return;
        case Marker::Disc:
            return add(Dot{at, s, ink});
        case Marker::Ring:
            add(Dot{at, s + 0.5, ink});
            return add(Dot{at, s - 1.5, Ink::Ground});
        case Marker::Square:
            return add(Box{x - s, y - s, 2 * s, 2 * s, ink});
        case Marker::Diamond:
            return shapeOf({{x, y - s - 1}, {x + s + 1, y}, {x, y + s + 1}, {x - s - 1, y}});
        case Marker::TriangleUp:
            return shapeOf({{x, y - s - 1}, {x + s + 0.5, y + s}, {x - s - 0.5, y + s}});
        case Marker::TriangleDown:
            return shapeOf({{x, y + s + 1}, {x + s + 0.5, y - s}, {x - s - 0.5, y - s}});
        case Marker::Plus:
            add(Line{{x - s - 1, y}, {x + s + 1, y}, ink, 2});
            return add(Line{{x, y - s - 1}, {x, y + s + 1}, ink, 2});
        case Marker::Cross:
            add(Line{{x - s, y - s}, {x + s, y + s}, ink, 2});
            return add(Line{{x - s, y + s}, {x + s, y - s}, ink, 2});
        }
    }

    // A shaft with a head at each end, or only the shaft when too short for
    // heads.
    void doubleArrow(const Span& span) {
        const double x = frame_.x.place(span.x);
        const double from = std::clamp(frame_.y.place(span.from), kTop, kBottom);
        const double to = std::clamp(frame_.y.place(span.to), kTop, kBottom);
        if (!std::isfinite(x) || x < kLeft || x > right_)
            return;
        add(Line{{x, from}, {x, to}, Ink::Accent});
        if (std::fabs(to - from) < 14)
            return;
        const double down = to > from ? 1 : -1;
        for (const auto& [tip, direction] : {std::pair{from, -down}, std::pair{to, down}})
            add(Polyline{{{x, tip}, {x - 3.5, tip - 7 * direction}, {x + 3.5, tip - 7 * direction}},
                         Ink::Accent,
                         0,
                         true,
                         true});
    }

    // The numbers of both axes, all in one form, so that a reader never meets
    // "1E-1" under the plot and "0.1" beside it: plain while every tick of
    // either axis reads whole in a few letters, else the exponent form for all.
    bool exponentForm() const {
        for (const AxisLayout* axis : {&frame_.x, &frame_.y})
            for (double tick : axis->ticks) {
                const std::string plain = derivedNumber(tick, plot_.separator);
                if (plain.find('E') != std::string::npos || letters(plain) > kPlainLetters)
                    return true;
            }
        return false;
    }

    std::vector<std::string> tickTexts(const AxisLayout& axis) const {
        const bool exponent = exponentForm();
        std::vector<std::string> texts;
        for (double tick : axis.ticks)
            texts.push_back(tick == 0 ? "0" : derivedNumber(tick, plot_.separator, exponent));
        return texts;
    }

    void axes() {
        add(Line{{kLeft, kTop}, {kLeft, kBottom}});
        add(Line{{kLeft, kBottom}, {right_, kBottom}});
        const std::vector<double>& xs = frame_.x.ticks;
        const std::vector<std::string> xTexts = tickTexts(frame_.x), yTexts = tickTexts(frame_.y);
        for (size_t i = 0; i < xs.size(); ++i) {
            const double x = frame_.x.place(xs[i]);
            const double half = (i + 1 < xs.size() ? frame_.x.place(xs[i + 1]) - x
                                                   : x - frame_.x.place(xs[i - 1])) /
                                2;
            add(Line{{x, kBottom}, {x, kBottom + 4}});
            text(xTexts[i], Anchor::Middle, {x, kXTicksBaseline},
                 std::max(0.0, x - half + kGap / 2), std::min(width_, x + half - kGap / 2),
                 kTickText);
        }
        for (size_t i = 0; i < frame_.y.ticks.size(); ++i) {
            const double y = frame_.y.place(frame_.y.ticks[i]);
            add(Line{{kLeft - 4, y}, {kLeft, y}});
            text(yTexts[i], Anchor::End, {kLeft - 7, y + 4}, kGap, kLeft - 6, kTickText);
        }
        text(axisName(plot_.y), Anchor::Start, {kGap + 2, kYNameBaseline}, kGap, right_);
        text(axisName(plot_.x), Anchor::Middle, {(kLeft + right_) / 2, kXNameBaseline}, kLeft,
             right_);
    }

    // An entry for each curve, limit, mark, point and span: a sample drawn as
    // on the plot, and its words, on as many lines as they need.
    void legend() {
        const double left = legendLeft_, wordsAt = legendLeft_ + kLegendWords;
        double baseline = kLegendBaseline;
        size_t next = 0;
        auto entry = [&] {
            for (const std::string& line : legend_[next]) {
                text(line, Anchor::Start, {wordsAt, baseline}, wordsAt - kGap, width_ - kGap);
                baseline += kLegendPitch;
            }
            ++next;
        };
        auto middle = [&] { return baseline - 4.5; };
        for (const Curve& c : plot_.curves) {
            if (!c.pointsOnly)
                add(Polyline{{{left, middle()}, {left + kLegendSample, middle()}},
                             c.ink,
                             kLineWidth,
                             false,
                             false,
                             c.dash});
            marker(c.marker, {left + kLegendSample / 2, middle()}, c.ink);
            entry();
        }
        for (const Level& level : plot_.levels) {
            add(Line{{left, middle()},
                     {left + kLegendSample, middle()},
                     level.ink,
                     kLineWidth,
                     level.dash});
            entry();
        }
        for (const Spot& spot : plot_.spots) {
            if (spot.name.empty())
                continue;
            marker(spot.marker, {left + kLegendSample / 2, middle()}, spot.ink, kSpotSize);
            entry();
        }
        for (size_t k = 0; k < plot_.spans.size(); ++k) {
            const double x = left + kLegendSample / 2;
            add(Line{{x, middle() - 6}, {x, middle() + 6}, Ink::Accent});
            entry();
        }
    }

    const Plot& plot_;
    double width_, right_, legendLeft_;
    PlotFrame frame_;
    std::vector<std::vector<std::string>> legend_; // each entry's lines, in the legend's order
    Drawing drawing_;
};

} // namespace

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
    return PlotLayout(plot, width).frame();
}

Plot inLanguage(const Plot& plot) {
    Plot shown = plot;
    const auto say = [](std::string& text) { text = language::shown(text); };
    for (std::string* text : {&shown.name, &shown.description, &shown.x.symbol, &shown.x.unit,
                              &shown.y.symbol, &shown.y.unit})
        say(*text);
    for (Curve& curve : shown.curves)
        say(curve.name);
    for (Level& level : shown.levels)
        say(level.name);
    for (Spot& spot : shown.spots)
        say(spot.name);
    for (Span& span : shown.spans)
        say(span.name);
    // A column's heading is its name and its unit ("Pd max in aria libera
    // [W]"): each part in its own words.
    for (std::string& heading : shown.table.header) {
        const size_t unit = heading.rfind(" [");
        if (unit != std::string::npos && heading.ends_with(']'))
            heading = language::shown(heading.substr(0, unit)) + " [" +
                      language::shown(heading.substr(unit + 2, heading.size() - unit - 3)) + "]";
        else
            say(heading);
    }
    for (std::vector<std::string>& row : shown.table.rows)
        for (std::string& cell : row)
            say(cell);
    for (Plot& next : shown.below)
        next = inLanguage(next);
    return shown;
}

namespace {

// The plot laid out with its words as they are.
Drawing laidOutPlot(const Plot& plot, double width) {
    Drawing drawing = PlotLayout(plot, width).draw();
    for (const Plot& next : plot.below) {
        const Drawing under = laidOutPlot(next, width);
        for (const Primitive& primitive : under.primitives)
            drawing.primitives.push_back(movedDown(primitive, drawing.height));
        drawing.height += under.height;
        // One picture, heard as each of its plots.
        drawing.name += "; " + under.name;
        drawing.description += " " + under.description;
    }
    return drawing;
}

} // namespace

// Laid out in the language in use, so that the legend wraps its own words.
Drawing plotDrawing(const Plot& plot, double width) {
    return laidOutPlot(inLanguage(plot), width);
}

std::string plotText(const Plot& shownPlot) {
    const Plot plot = inLanguage(shownPlot);
    std::string out = plot.description;
    for (const std::vector<std::string>& row : plot.table.rows) {
        out += "\n";
        for (size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += "; ";
            if (i < plot.table.header.size())
                out += plot.table.header[i] + " ";
            out += row[i];
        }
        out += ".";
    }
    for (const Plot& next : plot.below)
        out += "\n" + plotText(next);
    return out;
}

} // namespace calc::plot
