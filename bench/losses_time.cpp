// SPDX-License-Identifier: GPL-3.0-or-later
// How long one "Calcola Tj di lavoro" takes natively, its plot laid out as a
// face draws it: the buck example's MOSFET on a normalised Rds(on) curve of
// 20 points, a new current each run so that each computes afresh. Prints
// the median and the worst of RUNS.
// Usage: calvento_losses_time [RUNS]   (default 2000)
#include "drawing/plot.h"
#include "fake_face.h"
#include "losses/losses_calculator.h"
#include "losses/losses_controls.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace c = calc::controls::losses;

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    FakeFace face(calc::kLosses);
    face.calculator.optionActivated(c::kExampleBuck);
    // A curve as a data sheet's is read off: 20 points from −55 to 175 °C.
    std::string curve;
    for (int i = 0; i < 20; ++i) {
        const double tj = -55 + 230.0 * i / 19;
        curve += std::to_string(tj) + ";" + std::to_string(std::exp(0.0059 * (tj - 25))) + "\n";
    }
    face.type(c::kRdsCurve, curve);
    std::vector<double> times;
    size_t primitives = 0;
    for (int i = 0; i < runs; ++i) {
        face.type(c::kCurrentOn, std::to_string(8 + i % 7));
        const auto start = std::chrono::steady_clock::now();
        face.calculator.commandPressed(c::kWorkingTj);
        if (face.plot)
            primitives += calc::plot::plotDrawing(*face.plot).primitives.size();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("one working Tj, 20-point curve, with its plot: median %.3f ms, worst %.3f ms "
                "of %d (%zu primitives drawn)\n",
                times[times.size() / 2], times.back(), runs, primitives);
    return primitives > 0 ? 0 : 1;
}
