// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_copper/board_fin.h"
#include "board_copper/copper_curves.h"
#include "board_copper/copper_model.h"

#include <optional>
#include <span>
#include <vector>

namespace calc::board_copper {

// Rθja at an area, as a band: the estimate's low edge, its middle and its
// high edge; the three are one number on the curve's own board.
struct RjaBand {
    double low, middle, high;
};

// The curve a command reads: the published one on its own board, or the
// same carried over to another board by the fin: the curve plus the
// difference between the fin's board resistance on the other board and on
// the curve's own, with the curve's seat fitted to its points. Where the
// two boards are alike the estimate is the curve. The band is ± kBandShare
// of the other board's resistance; the commands use its high edge, kept
// from rising with the area: the fin's misfit to the curve's points could
// make it rise where the two boards differ, and more copper never heats a
// junction, so an area reads no lower than any larger one. A board at least
// as large, as thick and with as thick a copper as the curve's in every
// measure cools no worse than it: its high edge is never above the curve.
// The estimate holds for the copper that lies on the board: up to most().
class RjaCurve {
  public:
    RjaCurve(const PublishedCurve& curve, std::optional<Board> board);

    const PublishedCurve& curve() const { return *curve_; }
    const CopperModel& published() const { return model_; }
    bool estimated() const { return board_.has_value(); }
    const std::optional<Board>& board() const { return board_; }
    // The other board is no smaller, thinner or of thinner copper than the
    // curve's: the estimate's high edge stays at or below the curve.
    bool noWorse() const { return noWorse_; }
    double least() const { return model_.least(); }
    double most() const { return most_; }
    // The whole mm² of copper whose disc lies on the other board: no limit
    // on the curve's own.
    double fits() const { return fits_; }

    RjaBand band(double area) const;
    // Rθja as the commands use it: the band's high edge.
    double rja(double area) const { return band(area).high; }
    // The board's part of the estimate at `area`, on the other board and on
    // the curve's own [°C/W].
    double boardPart(double area) const;
    double ownBoardPart(double area) const;
    // The least area where rja() is `rja` or below: least() when the
    // smallest already gives it, none when even most() does not.
    std::optional<double> areaFor(double rja) const;

  private:
    const PublishedCurve* curve_;
    CopperModel model_;
    std::optional<Board> board_;
    Seat seat_;
    bool noWorse_ = false; // the other board is the curve's own or better in every measure
    double most_;
    double fits_;
    // The high edge at areas from least() to most(), dense towards least(),
    // each raised to the largest at any larger area.
    std::vector<double> areas_, highest_;
    struct Carried {
        double middle, half;
    };
    Carried carried(double area) const;
    double rawHigh(double area) const; // before it is kept from rising
};

// The board's fields as typed: each one left empty is as on the curve's
// own board.
struct TypedBoard {
    std::optional<double> area, thickness, copper;
};

// The other board a curve is carried to: none when no field is typed, or
// when the fields typed give the curve's own board.
std::optional<Board> boardFor(const TypedBoard& typed, const Board& own);

// What a choice of the list reads: one curve, or a package's upper envelope
// over its makers' curves, each carried to the typed board from its own.
// The envelope starts at the largest of the curves' smallest areas (below
// it some curve says nothing) and reaches the largest of their largest; a
// curve counts at every area, beyond its largest with its value there,
// which more copper can only lower. At each area its Rθja is the largest of
// the curves', and an estimate's band runs from the lowest low edge to the
// highest high edge, so that it holds every maker's curve. One curve alone
// is read as RjaCurve reads it.
class RjaEnvelope {
  public:
    RjaEnvelope(std::span<const PublishedCurve* const> curves, const TypedBoard& typed);

    const std::vector<RjaCurve>& curves() const { return curves_; }
    bool single() const { return curves_.size() == 1; }
    bool estimated() const;
    // Every curve carried is to a board no worse than its own.
    bool noWorse() const;
    double least() const { return least_; }
    double most() const { return most_; }
    // The largest of the curves' published areas.
    double publishedMost() const { return publishedMost_; }
    // The area at which `curve` is read for the envelope's `area`.
    double areaOf(const RjaCurve& curve, double area) const;
    // The largest published Rθja at `area`, each curve on its own board.
    double publishedRja(double area) const;
    RjaBand band(double area) const;
    double rja(double area) const { return band(area).high; }
    // The curve whose high edge is the envelope's at `area`.
    const RjaCurve& highestAt(double area) const;
    std::optional<double> areaFor(double rja) const;

  private:
    std::vector<RjaCurve> curves_;
    double least_ = 0, most_ = 0, publishedMost_ = 0;
};

// The seat of a curve on its own board, fitted to its points.
Seat seatOf(const PublishedCurve& curve);

// The board's area [mm²] that `copperArea` of the curve takes: the copper's
// disc around the seat, as the fin lays it out.
double copperDisc(const PublishedCurve& curve, double copperArea);

} // namespace calc::board_copper
