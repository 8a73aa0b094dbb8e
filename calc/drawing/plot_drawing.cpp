// SPDX-License-Identifier: GPL-3.0-or-later
// A plot drawn in its frame: the curves clipped to it, the limits and marks
// across it, the points that matter, the axes with their numbers, and a
// legend with a line for each, under the axes' names.
#include "drawing/plot.h"

#include "drawing/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace calc::plot {
namespace {

using namespace drawing;
using namespace frame;

constexpr double kYNameBaseline = 14;
constexpr double kXTicksBaseline = kBottom + 17, kXNameBaseline = kBottom + 34;
constexpr double kLegendBaseline = kBottom + 56, kLegendPitch = 18;
constexpr double kLegendSample = 30, kLegendWords = kLegendSample + 8;
// A legend's words are wrapped so that they fit at this size, and may be
// drawn larger.
constexpr int kReadableText = 11;
constexpr double kMarkerSize = 3.5, kSpotSize = 5; // a point that matters stands out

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

class PlotLayout {
  public:
    PlotLayout(const Plot& plot, double width)
        : plot_(plot), width_(widthWithin(width)), right_(width_ - kRightMargin),
          // A narrow plot's legend starts at its left edge, for room.
          legendLeft_(width_ < kPlotWidth ? kGap + 4 : kLeft), frame_(frameOf(plot, width_)) {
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

    void axes() {
        add(Line{{kLeft, kTop}, {kLeft, kBottom}});
        add(Line{{kLeft, kBottom}, {right_, kBottom}});
        const std::vector<double>& xs = frame_.x.ticks;
        const std::vector<std::string> xTexts = tickTexts(frame_.x, frame_, plot_.separator);
        const std::vector<std::string> yTexts = tickTexts(frame_.y, frame_, plot_.separator);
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

} // namespace calc::plot
