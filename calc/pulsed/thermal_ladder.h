// SPDX-License-Identifier: GPL-3.0-or-later
// The whole thermal path of a device under a pulsed load: the junction, the
// device's network, the case, the interface, the sink and the air.
//
// A data sheet's Foster pairs only describe the impedance seen from the
// junction with the case held at a fixed temperature: their capacitances sit
// across the resistances, not to the ambient, and nothing can be hung on
// their far end. The device's physical ladder (Cauer form) has the same
// impedance with every capacitance to the ambient, so the case is a node of
// it: there Rcs (a resistance without heat capacity) and the sink (its heat
// capacity Csa, and Rsa to the air) are appended. The path's own time
// constants and the share of each seen from the junction and from the case
// make a Foster network again, and every closed form of foster_network.h
// applies to it unchanged.
#pragma once

#include "pulsed/foster_network.h"

#include <optional>
#include <vector>

namespace calc::pulsed {

// The way from the case on to the air: case to sink, sink to air, in °C/W,
// and the sink's heat capacity in J/°C. A csa of 0 is a sink without heat
// capacity, that follows the power at once: the hottest a sink of that Rsa can
// be. Each value finite and >= 0.
struct SinkPath {
    double rcs = 0;
    double rsa = 0;
    double csa = 0;
};

// The device's network as its physical ladder: from the junction, first the
// stages without capacitance (τ = 0) as one resistance, then node k with its
// capacitance c[k] to the ambient and r[k] on to the next node; the last r
// reaches the case. Σ r + seriesR = ΣRi.
struct Ladder {
    double seriesR = 0;
    std::vector<double> c; // J/°C
    std::vector<double> r; // °C/W
};

// The ladder of a usable() network. Pairs with the same τ are one pair of
// their summed R, so the ladder may have fewer nodes than the network stages.
// Computed by the Lanczos procedure on the network's poles and residues in
// extended precision, which keeps its digits where the τ span many decades.
Ladder cauerLadder(Network network);

// The response of the whole path to a power at the junction, over the
// ambient, as Foster networks with the path's own time constants:
// - junction: the rise of the junction, every r >= 0; the stages without
//   capacitance of the device's network are one stage of τ = 0 here;
// - caseNode: the rise of the case (the node between the device and Rcs), its
//   r of either sign, one stage for each capacitive stage of junction; empty
//   for a network that reaches the ambient.
// Without a sink path the network ends at the ambient and junction is the
// network itself, its equal τ merged.
struct PathResponse {
    std::vector<Stage> junction;
    std::vector<Stage> caseNode;
};

PathResponse wholePath(Network network, std::optional<SinkPath> sink);

} // namespace calc::pulsed
