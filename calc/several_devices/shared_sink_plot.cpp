// SPDX-License-Identifier: GPL-3.0-or-later
#include "several_devices/shared_sink_plot.h"

#include "drawing/plot_words.h"
#include "engine/calculation.h"
#include "language/text_mark.h"
#include "numbers/number_rules.h"
#include "several_devices/shared_sink_texts.h"

#include <algorithm>
#include <cmath>

namespace calc::plot {
namespace {

using drawing::Dash;
using drawing::Ink;
namespace words = text::plot;

} // namespace

namespace {

// A device's colour, and the line style that tells apart two devices of one
// colour, so that its curve and its Tj max line read as one device's.
Ink deviceInk(size_t k) {
    return Ink(int(Ink::Curve1) + int(k % drawing::kCurveInks));
}
bool laterRound(size_t k) {
    return k >= drawing::kCurveInks;
}

// One limit line for each Tj max, naming every device that has it, in the
// colour of the first of them: two Tj max are never one look.
std::vector<Level> tjMaxLevels(const DevicesOnSink& n) {
    std::vector<Level> levels;
    for (size_t k = 0; k < n.devices.size(); ++k) {
        const PlottedDevice& d = n.devices[k];
        if (std::any_of(n.devices.begin(), n.devices.begin() + long(k),
                        [&d](const PlottedDevice& e) { return e.tjMax == d.tjMax; }))
            continue;
        std::vector<std::string> sharing;
        for (const PlottedDevice& e : n.devices)
            if (e.tjMax == d.tjMax)
                sharing.push_back(e.name);
        std::string names;
        for (const std::string& name : sharing)
            names += (names.empty() ? "" : ", ") + name;
        levels.push_back(
            {fillFormula(sharing.size() > 1 ? words::kSharedTjMaxOfMany : words::kSharedTjMax,
                         {names, degrees(d.tjMaxText)}),
             false, d.tjMax, deviceInk(k), laterRound(k) ? Dash::Dotted : Dash::Dashed});
    }
    return levels;
}

// Each device's Pd, Tj max, the Rsa that brings it to Tj max and its Tj.
Table devicesTable(const DevicesOnSink& n) {
    const std::string& sep = n.separator;
    Table table;
    table.header = {std::string(words::kDeviceColumn), column(N_("Pd"), "W"),
                    column(N_("Tj max"), N_("°C")), column(words::kRsaAtTjMaxColumn, N_("°C/W")),
                    column(words::kTjOnSinkColumn, N_("°C"))};
    for (const PlottedDevice& d : n.devices) {
        const double rsaAtTjMax = n.power > 0 ? (d.tjMax - n.ta - d.rise) / n.power : INFINITY;
        // Below zero no sink reaches Tj max: the device is past it already.
        const std::string rsaText = !std::isfinite(rsaAtTjMax) ? "∞"
                                    : rsaAtTjMax < 0           ? std::string(words::kNoRsa)
                                                               : maximumText(rsaAtTjMax, sep);
        table.rows.push_back({d.name, d.pdText, d.tjMaxText, rsaText, d.tjText});
    }
    return table;
}

} // namespace

Plot sharedSinkPlot(const DevicesOnSink& n) {
    const std::string& sep = n.separator;
    Plot plot;
    plot.name = words::kSharedName;
    plot.separator = sep;
    const double most = n.rsa > 0 ? n.rsa * 1.6 : 1;
    plot.x = {N_("Rsa"), N_("°C/W"), 0, most, Scale::Linear};
    double hottest = n.ta, lowest = n.ta;
    for (const PlottedDevice& d : n.devices) {
        hottest = std::max({hottest, d.tjMax, n.ta + n.rsa * n.power + d.rise});
        lowest = std::min(lowest, d.tjMax);
    }
    plot.y = {N_("Tj"), N_("°C"), std::min(0.0, lowest), hottest * 1.05, Scale::Linear};

    static constexpr Marker kMarkers[] = {Marker::Disc,       Marker::Square, Marker::Diamond,
                                          Marker::TriangleUp, Marker::Ring,   Marker::TriangleDown,
                                          Marker::Plus,       Marker::Cross};
    std::string described = fillFormula(words::kSharedLines, {});
    if (!n.limiting)
        described += fillFormula(words::kSharedVerified, {degreesPerWatt(n.rsaText)});
    for (size_t k = 0; k < n.devices.size(); ++k) {
        const PlottedDevice& d = n.devices[k];
        auto junction = [&n, &d](double rsa) { return n.ta + rsa * n.power + d.rise; };
        plot.curves.push_back(
            {fillFormula(words::kSharedCurve, {d.name}), sampled(0, most, junction), deviceInk(k),
             laterRound(k) ? Dash::Dotted : Dash::Solid, kMarkers[k % std::size(kMarkers)]});
        if (!n.limiting)
            described += fillFormula(words::kSharedDeviceOnSink,
                                     {d.name, degrees(d.tjText), degrees(d.tjMaxText)});
    }
    plot.levels = tjMaxLevels(n);
    plot.levels.push_back({fillFormula(n.limiting ? words::kRsaMaxLevel : words::kGivenRsaLevel,
                                       {degreesPerWatt(n.rsaText)}),
                           true, n.rsa, Ink::Line, Dash::Dotted});
    if (n.limiting) {
        const PlottedDevice& d = n.devices[*n.limiting];
        plot.spots.push_back({fillFormula(words::kLimitingPoint, {d.name}),
                              {n.rsa, n.ta + n.rsa * n.power + d.rise},
                              Marker::Ring});
        described += fillFormula(words::kSharedSized,
                                 {d.name, degrees(d.tjMaxText), degreesPerWatt(n.rsaText)});
    } else {
        for (size_t k = 0; k < n.devices.size(); ++k)
            plot.spots.push_back({k == 0 ? std::string(words::kOnSinkPoints) : std::string(),
                                  {n.rsa, n.ta + n.rsa * n.power + n.devices[k].rise},
                                  Marker::Ring});
    }
    plot.description = described;

    plot.table = devicesTable(n);
    return plot;
}

} // namespace calc::plot
