// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"
#include "engine/calculation.h"

#include <string>

namespace calc {

// The thermal circuit picture: Tj - Rjc - Tc - Rcs - Ts - Rsa - Ta with Pd
// flowing from the junction. Given the chain of a calculation it grows in
// height to carry the numbers: Pd over its arrow, each resistance under its
// symbol, each temperature under its node, each in the room halfway to its
// neighbours; a device in free air is drawn as Tj - Rja - Ta, without a sink.
// The star of several devices on one sink has a branch for each device, Tj -
// Rjc - Tc - Rcs, joining at the sink, Ts - Rsa - Ta; plain, it shows three
// branches numbered 1, 2 and n. `numbers` may be null: the plain picture.
drawing::Drawing circuitDrawing(CircuitShape shape, const Circuit* numbers);

inline constexpr int kCircuitWidth = 366;
inline constexpr int kChainPlainHeight = 84;
inline constexpr int kChainNumbersHeight = 112;
inline constexpr int kMostBranches = 8;

// What a screen reader is told of the circuit picture of `shape`: the chain
// or the star in words, with the numbers of a calculation when given.
std::string circuitDescription(CircuitShape shape, const Circuit* numbers);

} // namespace calc
