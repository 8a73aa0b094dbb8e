// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/plot.h"
#include "drawing/plot_words.h"

#include <optional>
#include <string>
#include <vector>

// The plots of the calculators, from the numbers of a calculation. Numbers
// the window shows are given as it shows them; what the plot derives is
// written on the safe side: a maximum rounded down, a temperature up.
namespace calc::plot {

// One device: the power it may dissipate at each ambient temperature,
// Pd max = (Tj max - Ta) / Rth, in free air (Rth = Rja) and, when a sink is
// used, with it (Rth = Rjc + Rcs + Rsa), and the operating point (Ta, Pd).
struct Derating {
    enum class Path { FreeAir, SizedSink, ChosenSink };
    Path path;
    double tjMax, ta, pd, rja;
    double sinkPath = 0; // Rjc + Rcs + Rsa, with a sink
    std::string tjMaxText, taText, pdText, rjaText, rsaText;
    std::string separator;
};
Plot deratingPlot(const Derating& numbers);

// One device on a known sink: Tj = Ta + (Rjc + Rcs + Rsa) × P against P, the
// 200 °C limit, the operating point and its margin.
inline constexpr double kJunctionLimit = 200;
struct JunctionOnSink {
    double ta, path, pd;
    std::string taText, pdText, rsaText;
    std::string separator;
};
Plot junctionPlot(const JunctionOnSink& numbers);

} // namespace calc::plot
