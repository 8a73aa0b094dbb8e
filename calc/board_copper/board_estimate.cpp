// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_copper/board_estimate.h"
#include "board_copper/least_between.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace calc::board_copper {

Seat seatOf(const PublishedCurve& curve) {
    // Fitted once for each curve of the library, by its place in it.
    static std::vector<std::optional<Seat>> seats(publishedCurves().size());
    const auto curves = publishedCurves();
    for (size_t i = 0; i < curves.size(); ++i)
        if (curves[i].key == curve.key) {
            if (!seats[i])
                seats[i] = fittedSeat(curves[i].points, curves[i].board, curves[i].areaBeyondPad);
            return *seats[i];
        }
    return fittedSeat(curve.points, curve.board, curve.areaBeyondPad);
}

double copperDisc(const PublishedCurve& curve, double copperArea) {
    const double seat = std::numbers::pi * std::pow(seatOf(curve).radius, 2);
    return curve.areaBeyondPad ? seat + copperArea : std::max(seat, copperArea);
}

RjaCurve::RjaCurve(const PublishedCurve& curve, std::optional<Board> board)
    : curve_(&curve), model_(curve), board_(board), seat_(board ? seatOf(curve) : Seat{}),
      most_(model_.most()), fits_(std::numeric_limits<double>::infinity()) {
    if (!board_)
        return;
    const Board& own = curve.board;
    noWorse_ = board_->area >= own.area && board_->thickness >= own.thickness &&
               board_->copper >= own.copper;
    // The whole mm² of copper whose disc lies on the board, and no less than
    // the curve's smallest area (a board that cannot hold even that is
    // refused before).
    const double seatArea = std::numbers::pi * seat_.radius * seat_.radius;
    const double fits = curve.areaBeyondPad ? board_->area - seatArea : board_->area;
    fits_ = std::floor(fits);
    most_ = std::clamp(fits_, least(), model_.most());
    constexpr int kSteps = 160;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        areas_.push_back(i == kSteps ? most() : least() + (most() - least()) * t * t);
        highest_.push_back(rawHigh(areas_.back()));
    }
    // A peak between samples would stand above both: the top of each
    // sampled peak, found between its neighbours, raises the sample on
    // either side of it, so that no area before the next sample reads less.
    for (size_t i = 1; i + 1 < highest_.size(); ++i)
        if (highest_[i] >= highest_[i - 1] && highest_[i] >= highest_[i + 1]) {
            const auto depth = [this](double area) { return -rawHigh(area); };
            const double top = rawHigh(leastBetween(depth, areas_[i - 1], areas_[i + 1], 60));
            highest_[i] = std::max(highest_[i], top);
            highest_[i + 1] = std::max(highest_[i + 1], top);
            ++i;
        }
    // Then each raised to the largest at any larger area.
    for (size_t i = highest_.size() - 1; i-- > 0;)
        highest_[i] = std::max(highest_[i], highest_[i + 1]);
}

// The curve carried over: its middle, and the band's half-width about it.
RjaCurve::Carried RjaCurve::carried(double area) const {
    const double other = boardPart(area);
    // No board takes away the package's own part, the seat's resistance.
    return {std::max(model_.rja(area) + other - ownBoardPart(area), seat_.series),
            kBandShare * other};
}

double RjaCurve::rawHigh(double area) const {
    const Carried c = carried(area);
    return c.middle + c.half;
}

double RjaCurve::boardPart(double area) const {
    return board_ ? boardResistance(*board_, seat_.radius, area, curve_->areaBeyondPad) : 0;
}

double RjaCurve::ownBoardPart(double area) const {
    return board_ ? boardResistance(curve_->board, seat_.radius, area, curve_->areaBeyondPad) : 0;
}

RjaBand RjaCurve::band(double area) const {
    const double published = model_.rja(area);
    if (!board_)
        return {published, published, published};
    const auto [middle, half] = carried(area);
    // The largest high edge at the sampled areas beyond this one.
    const auto next = std::upper_bound(areas_.begin(), areas_.end(), area);
    const double beyond = next == areas_.end() ? 0 : highest_[size_t(next - areas_.begin())];
    double high = std::max(middle + half, beyond);
    if (noWorse_)
        high = std::min(high, published);
    const double shownMiddle = std::min(middle, high);
    return {std::min(std::max(middle - half, 0.0), shownMiddle), shownMiddle, high};
}

std::optional<double> RjaCurve::areaFor(double limit) const {
    if (!board_)
        return model_.areaFor(limit);
    if (rja(least()) <= limit)
        return least();
    if (rja(most()) > limit)
        return std::nullopt;
    // The estimate falls as the area grows (the tests check it over the
    // library and a table of boards): halve the span where it crosses.
    double below = least(), above = most();
    for (int i = 0; i < 80 && above - below > 1e-9 * above; ++i) {
        const double middle = (below + above) / 2;
        (rja(middle) <= limit ? above : below) = middle;
    }
    return above;
}

std::optional<Board> boardFor(const TypedBoard& typed, const Board& own) {
    if (!typed.area && !typed.thickness && !typed.copper)
        return std::nullopt;
    const Board board{typed.area.value_or(own.area), typed.thickness.value_or(own.thickness),
                      typed.copper.value_or(own.copper)};
    // The curve's own board, written out, is the curve itself.
    const bool same =
        board.area == own.area && board.thickness == own.thickness && board.copper == own.copper;
    return same ? std::nullopt : std::optional<Board>(board);
}

RjaEnvelope::RjaEnvelope(std::span<const PublishedCurve* const> curves, const TypedBoard& typed) {
    double fits = std::numeric_limits<double>::infinity();
    for (const PublishedCurve* curve : curves) {
        curves_.emplace_back(*curve, boardFor(typed, curve->board));
        least_ = std::max(least_, curves_.back().least());
        publishedMost_ = std::max(publishedMost_, curves_.back().published().most());
        fits = std::min(fits, curves_.back().fits());
    }
    most_ = single() ? curves_.front().most() : std::max(std::min(publishedMost_, fits), least_);
}

bool RjaEnvelope::estimated() const {
    return std::any_of(curves_.begin(), curves_.end(),
                       [](const RjaCurve& curve) { return curve.estimated(); });
}

bool RjaEnvelope::noWorse() const {
    return std::all_of(curves_.begin(), curves_.end(),
                       [](const RjaCurve& curve) { return !curve.estimated() || curve.noWorse(); });
}

double RjaEnvelope::areaOf(const RjaCurve& curve, double area) const {
    return std::clamp(area, curve.least(), curve.most());
}

double RjaEnvelope::publishedRja(double area) const {
    double most = 0;
    for (const RjaCurve& curve : curves_)
        most = std::max(most, curve.published().rja(areaOf(curve, area)));
    return most;
}

RjaBand RjaEnvelope::band(double area) const {
    RjaBand band{std::numeric_limits<double>::infinity(), 0, 0};
    for (const RjaCurve& curve : curves_) {
        const RjaBand each = curve.band(areaOf(curve, area));
        band = {std::min(band.low, each.low), std::max(band.middle, each.middle),
                std::max(band.high, each.high)};
    }
    return band;
}

const RjaCurve& RjaEnvelope::highestAt(double area) const {
    return *std::max_element(curves_.begin(), curves_.end(),
                             [&](const RjaCurve& a, const RjaCurve& b) {
                                 return a.band(areaOf(a, area)).high < b.band(areaOf(b, area)).high;
                             });
}

std::optional<double> RjaEnvelope::areaFor(double limit) const {
    if (single())
        return curves_.front().areaFor(limit);
    if (rja(least()) <= limit)
        return least();
    if (rja(most()) > limit)
        return std::nullopt;
    // Each curve's high edge falls as the area grows, and so their largest.
    double below = least(), above = most();
    for (int i = 0; i < 80 && above - below > 1e-9 * above; ++i) {
        const double middle = (below + above) / 2;
        (rja(middle) <= limit ? above : below) = middle;
    }
    return above;
}

} // namespace calc::board_copper
