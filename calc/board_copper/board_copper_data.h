// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/board_estimate.h"
#include "board_copper/copper_curves.h"
#include "engine/window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data of the board-copper window, read through the check step.
namespace calc::board_copper {

// What a command reads: the curve, then each field it asks for, checked in
// the window's order.
struct CopperData {
    std::string choice;                        // the key of the list's entry
    std::vector<const PublishedCurve*> curves; // its curve, or its envelope's
    double area = 0, pd = 0, ta = 0, tjMax = 0;
    std::optional<double> rjc;
    TypedBoard board;   // the fields of another board than the curves'
    std::string pdText; // as the formulas and the picture write it
};

// The fields a command asks for beyond Ta and Tj max.
enum Needs { kArea = 1, kPd = 2 };

// The check step on the curve and every field the command needs, in the
// window's order, then the rules and the copper's room on the board; nothing
// after the notice that refuses the data, the results then left empty.
std::optional<CopperData> readCopperData(Window& window, int needs);

// Empties every display of results.
void clearResults(Window& window);
// Shows the notice and leaves the results empty.
void refuse(Window& window, std::string_view notice);

} // namespace calc::board_copper
