// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/copper_curves.h"

#include <span>

// The board as a circular fin, after onsemi's application note AND8222
// (R. P. Stout, "Predicting the Effect of Circuit Boards on Semiconductor
// Package Thermal Performance"): the heat enters the board at the package's
// equivalent radius, spreads through the copper area, laid out as a disc
// around it, then through the bare FR4 out to the board's own equivalent
// radius, and leaves both faces into the air. Each ring is the fin equation
// of its own thickness and conductivity; the board's outer edge gives off
// nothing. Used to carry a published curve over to another board.
namespace calc::board_copper {

// How well one face of a board gives its heat to still air, by natural
// convection and radiation together, about 50 K above the air [W/(m² K)].
inline constexpr double kFaceCoefficient = 12;
// The bare board's conductivity along its plane [W/(m K)]: the glass-epoxy
// itself (about 0.8) with the thin tracks every test board carries; the
// value that best fits the library's curves of three points or more.
inline constexpr double kBoardConductivity = 1.4;
inline constexpr double kCopperConductivity = 390; // W/(m K)
// The estimate's uncertainty, as a share of the board's part of Rθja: the
// model left 19 % at most at the published points kept out of its fit
// (Texas Instruments' DPAK table; 15 % at most for the other curves).
inline constexpr double kBandShare = 0.2;

// The resistance from the package's seat on the board to the air [°C/W]:
// the package seated within `seat` mm of the centre, `copperArea` mm² of
// copper joined to it (counted beyond the seat when `beyondSeat`, else with
// it).
double boardResistance(const Board& board, double seat, double copperArea, bool beyondSeat);

// A curve's package as the fin sees it: the radius it is seated within
// [mm] and the resistance from its junction to that seat [°C/W].
struct Seat {
    double radius = 0, series = 0;
};

// The seat whose Rθja = series + boardResistance best fits the points
// (relative errors), on the curve's own board.
Seat fittedSeat(std::span<const CopperPoint> points, const Board& board, bool beyondSeat);

} // namespace calc::board_copper
