// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/board_copper_plot.h"
#include "board_copper/board_copper_texts.h"

#include "drawing/plot_words.h"
#include "engine/calculation.h"
#include "language/catalogue.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"

#include <algorithm>
#include <cmath>

namespace calc::board_copper {
namespace {

namespace text = board_copper_text;
using drawing::Ink;

// The package alone, as the curve's name starts: "SOT-223"; from the name in
// the language in use, as the page's core has no other.
std::string package(const PublishedCurve& curve) {
    const std::string_view name = language::translated(curve.name);
    return std::string(name.substr(0, name.find(" — ")));
}

std::string rjaText(double value, const std::string& sep) {
    return plot::temperatureText(value, sep) + N_(" °C/W");
}

// Each curve's published points within the envelope's areas, by area: a
// few dozen, each put after those of no larger area (std::stable_sort would
// cost the page 3 KB).
std::vector<CopperPoint> pointsOf(const RjaEnvelope& model) {
    std::vector<CopperPoint> points;
    for (const RjaCurve& curve : model.curves())
        for (const CopperPoint& point : curve.curve().points)
            if (point.area >= model.least()) {
                auto at = points.end();
                while (at != points.begin() && (at - 1)->area > point.area)
                    --at;
                points.insert(at, point);
            }
    return points;
}

} // namespace

namespace {

// The plot's name, description and axes.
plot::Plot describedPlot(const RjaEnvelope& model, const PlotMarks& marks, const std::string& sep) {
    const PublishedCurve& curve = model.curves().front().curve();
    const double leastArea = model.least(), mostArea = model.publishedMost();
    const auto n = [&sep](double value) { return derivedNumber(value, sep); };
    plot::Plot p;
    p.separator = sep;
    p.name = text::kPlotName;
    p.description =
        fillFormula(text::kPlotDescription, {package(curve), n(leastArea), n(mostArea),
                                             n(marks.area) + N_(" mm²"), rjaText(marks.rja, sep)});
    if (model.estimated())
        p.description += " " + fillFormula(text::kPlotEstimated, {});
    p.x = {.symbol = "A",
           .unit = N_("mm²"),
           .least = leastArea,
           .most = mostArea,
           .scale = leastArea > 0 ? plot::Scale::Logarithmic : plot::Scale::Linear};
    p.y = {.symbol = N_("Rja"),
           .unit = N_("°C/W"),
           .least = 0,
           .most = std::max(model.publishedRja(leastArea), model.band(leastArea).high)};
    return p;
}

// The published points, the curve through them and, on another board, the
// estimate with its band: evenly on the x axis's own scale.
std::vector<plot::Curve> copperCurves(const RjaEnvelope& model, const plot::Axis& x,
                                      const std::vector<CopperPoint>& published) {
    plot::Curve line{.name = std::string(text::kCurve), .points = {}, .ink = Ink::Curve1};
    plot::Curve middle{.name = std::string(text::kEstimate),
                       .points = {},
                       .ink = Ink::Curve3,
                       .dash = drawing::Dash::Dashed};
    plot::Curve high{.name = std::string(text::kEstimateHigh), .points = {}, .ink = Ink::Curve4};
    plot::Curve low{.name = std::string(text::kEstimateLow),
                    .points = {},
                    .ink = Ink::Curve3,
                    .dash = drawing::Dash::Dotted};
    constexpr int kSteps = 120;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const double area = x.scale == plot::Scale::Logarithmic
                                ? x.least * std::pow(x.most / x.least, t)
                                : x.least + (x.most - x.least) * t;
        line.points.push_back({area, model.publishedRja(area)});
        // The estimate over the copper that the other board holds.
        if (model.estimated() && area <= model.most() * (1 + kArithmeticNoise)) {
            const RjaBand band = model.band(area);
            middle.points.push_back({area, band.middle});
            high.points.push_back({area, band.high});
            low.points.push_back({area, band.low});
        }
    }
    plot::Curve points{.name = std::string(text::kPublished),
                       .points = {},
                       .ink = Ink::Curve2,
                       .marker = plot::Marker::Square,
                       .pointsOnly = true};
    for (const CopperPoint& point : published)
        points.points.push_back({point.area, point.rja});
    std::vector<plot::Curve> curves;
    curves.push_back(std::move(points));
    curves.push_back(std::move(line));
    if (model.estimated())
        for (plot::Curve* estimate : {&high, &middle, &low})
            curves.push_back(std::move(*estimate));
    return curves;
}

// The table: each published point, then the working point.
plot::Table copperTable(const RjaEnvelope& model, const PlotMarks& marks,
                        const std::vector<CopperPoint>& published, const std::string& sep) {
    const auto n = [&sep](double value) { return derivedNumber(value, sep); };
    plot::Table table;
    table.header = {plot::column("A", N_("mm²")), plot::column(text::kPublishedColumn, N_("°C/W")),
                    plot::column(text::kCurveColumn, N_("°C/W"))};
    if (model.estimated())
        table.header.push_back(plot::column(text::kEstimateColumn, N_("°C/W")));
    const auto row = [&](double area, std::string publishedText) {
        std::vector<std::string> cells = {n(area), std::move(publishedText),
                                          n(model.publishedRja(area))};
        if (model.estimated()) {
            const RjaBand band = model.band(area);
            cells.push_back(n(band.middle) + " (" + n(band.low) + " … " + n(band.high) + ")");
        }
        table.rows.push_back(std::move(cells));
    };
    for (const CopperPoint& point : published)
        row(point.area, n(point.rja));
    row(marks.area, "");
    return table;
}

} // namespace

plot::Plot copperPlot(const RjaEnvelope& model, const PlotMarks& marks, const Window& window) {
    const std::string sep = window.decimalSeparator();
    plot::Plot p = describedPlot(model, marks, sep);
    const std::vector<CopperPoint> published = pointsOf(model);
    p.curves = copperCurves(model, p.x, published);
    if (marks.limit)
        p.levels.push_back({.name = fillFormula(text::kRjaLimit, {rjaText(*marks.limit, sep)}),
                            .at = *marks.limit});
    p.spots.push_back(
        {.name = fillFormula(text::kWorkingPoint, {derivedNumber(marks.area, sep) + N_(" mm²"),
                                                   rjaText(marks.rja, sep)}),
         .at = {marks.area, marks.rja}});
    p.table = copperTable(model, marks, published, sep);
    return p;
}

} // namespace calc::board_copper
