// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The makers' published junction-to-ambient resistance of surface-mount
// packages against the copper area joined to their tab or pad, each on the
// board it was measured on, with its source.
namespace calc::board_copper {

// One published point: copper area [mm²] and Rθja [°C/W].
struct CopperPoint {
    double area, rja;
};

// A board as the fin sees it: one face's area [mm²], the FR4's thickness
// [mm] and the copper's [µm].
struct Board {
    double area, thickness, copper;
};

struct PublishedCurve {
    std::string_view key;                // how a design names it
    std::string_view name;               // the package first, then the maker and the board
    std::string_view area;               // what the area counts, in the source's terms
    std::string_view source;             // maker, document, figure or table
    std::span<const CopperPoint> points; // rising area, falling Rθja
    // The published curve's own constant c of Rθja = a + b / (c + A) [mm²],
    // when the source gives its equation.
    std::optional<double> c = std::nullopt;
    bool hasRjc = true;         // the package has a case (tab or pad) for Tc
    Board board = {};           // the board it was measured on
    bool areaBeyondPad = false; // the area counts the copper beyond the pad
    bool boardAssumed = false;  // the source gives no size: JEDEC's 1s board
};

// Every curve, in the order the window lists them.
std::span<const PublishedCurve> publishedCurves();

// The curve whose key is `key`, or none.
const PublishedCurve* curveOf(std::string_view key);

// A package whose curves come from several makers' dies and pads: its
// default reading is their upper envelope, each curve still chosen alone.
struct PackageEnvelope {
    std::string_view key;                   // how a design names it
    std::string_view name;                  // the package first, then "inviluppo"
    std::span<const std::string_view> keys; // its curves, in the library's order
};

// Every envelope, each listed before its package's first curve.
std::span<const PackageEnvelope> packageEnvelopes();

// The envelope whose key is `key`, or none.
const PackageEnvelope* envelopeOf(std::string_view key);

// The envelope of the package that holds the curve `curveKey`, or none.
const PackageEnvelope* envelopeHolding(std::string_view curveKey);

// The curves a design's key reads: the one curve it names, or each curve of
// the envelope it names; none when it names neither.
std::vector<const PublishedCurve*> curvesNamed(std::string_view key);

} // namespace calc::board_copper
