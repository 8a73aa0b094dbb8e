// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulsed/foster_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace calc::pulsed {
namespace {

constexpr size_t kRows = kMostPoints + 1; // the points, and the row of Rth
using Columns = std::array<std::array<double, kRows>, maxStages>;
using Square = std::array<std::array<double, maxStages + 1>, maxStages>;

// Solves the n equations of `g` (each row n coefficients, then the right
// side) in place by elimination with partial pivoting; x[j] of a column that
// has none is 0.
void solveInPlace(Square& g, size_t n, std::array<double, maxStages>& x) {
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::abs(g[r][col]) > std::abs(g[pivot][col]))
                pivot = r;
        std::swap(g[col], g[pivot]);
        if (std::abs(g[col][col]) < 1e-300)
            continue;
        for (size_t r = 0; r < n; ++r)
            if (r != col) {
                const double f = g[r][col] / g[col][col];
                for (size_t c = col; c <= n; ++c)
                    g[r][c] -= f * g[col][c];
            }
    }
    for (size_t j = 0; j < n; ++j)
        x[j] = std::abs(g[j][j]) < 1e-300 ? 0.0 : g[j][n] / g[j][j];
}

// The problem of the R's for fixed time constants: rows weighted by the
// point's 1/Zth (relative errors), and with Rth a last row of large weight
// that holds ΣR to it; min |A r − b|, r >= 0.
struct Problem {
    std::span<const CurvePoint> points;
    std::optional<double> rth;
    static constexpr double kSumWeight = 30;

    size_t rows() const { return points.size() + (rth ? 1 : 0); }
    double target(size_t row) const { return row < points.size() ? 1.0 : kSumWeight; }
    // The column of a pair of time constant exp(u).
    void column(double u, std::array<double, kRows>& a) const {
        const double tau = std::exp(u);
        for (size_t i = 0; i < points.size(); ++i)
            a[i] = -std::expm1(-points[i].t / tau) / points[i].zth;
        if (rth)
            a[points.size()] = kSumWeight / *rth;
    }
    void columns(const std::array<double, maxStages>& u, size_t n, Columns& a) const {
        for (size_t j = 0; j < n; ++j)
            column(u[j], a[j]);
    }
};

struct Solved {
    std::array<double, maxStages> r{};
    std::array<double, kRows> residuals{};
    double sumOfSquares = 0;
};

using Passive = std::array<bool, maxStages>;

// The residuals of the R's `s.r` on the n columns of `a`, and their sum of
// squares.
void refresh(const Problem& problem, const Columns& a, size_t n, Solved& s) {
    s.sumOfSquares = 0;
    for (size_t i = 0; i < problem.rows(); ++i) {
        double fitted = 0;
        for (size_t k = 0; k < n; ++k)
            fitted += a[k][i] * s.r[k];
        s.residuals[i] = fitted - problem.target(i);
        s.sumOfSquares += s.residuals[i] * s.residuals[i];
    }
}

// The unconstrained least squares on the passive columns, by their normal
// equations; the other R's 0.
std::array<double, maxStages> passiveSolution(const Problem& problem, const Columns& a, size_t n,
                                              const Passive& passive) {
    const size_t m = problem.rows();
    std::array<size_t, maxStages> set{};
    size_t k = 0;
    for (size_t j = 0; j < n; ++j)
        if (passive[j])
            set[k++] = j;
    Square g{};
    for (size_t r = 0; r < k; ++r) {
        for (size_t c = 0; c < k; ++c)
            for (size_t i = 0; i < m; ++i)
                g[r][c] += a[set[r]][i] * a[set[c]][i];
        for (size_t i = 0; i < m; ++i)
            g[r][k] += a[set[r]][i] * problem.target(i);
    }
    std::array<double, maxStages> solved{}, z{};
    solveInPlace(g, k, solved);
    for (size_t r = 0; r < k; ++r)
        z[set[r]] = solved[r];
    return z;
}

// The active column down whose R the sum of squares falls fastest, or n
// when none lowers it.
size_t steepestActive(const Problem& problem, const Columns& a, size_t n, const Passive& passive,
                      const Solved& s) {
    size_t best = n;
    double bestGradient = 1e-12;
    for (size_t j = 0; j < n; ++j) {
        double g = 0;
        for (size_t i = 0; i < problem.rows(); ++i)
            g -= a[j][i] * s.residuals[i];
        if (!passive[j] && g > bestGradient) {
            bestGradient = g;
            best = j;
        }
    }
    return best;
}

// Towards the passive solution as far as every R stays >= 0, those at 0
// leaving the passive set, until the solution is reached.
void stepWithinBounds(const Problem& problem, const Columns& a, size_t n, Passive& passive,
                      Solved& s) {
    for (size_t inner = 0; inner < 3 * n + 3; ++inner) {
        const std::array<double, maxStages> z = passiveSolution(problem, a, n, passive);
        double alpha = 1;
        // An r already at 0 that z keeps at 0 stops the step where it is.
        for (size_t j = 0; j < n; ++j)
            if (passive[j] && z[j] <= 0) {
                const double drop = s.r[j] - z[j];
                alpha = std::min(alpha, drop > 0 ? s.r[j] / drop : 0.0);
            }
        for (size_t j = 0; j < n; ++j) {
            s.r[j] += alpha * (z[j] - s.r[j]);
            if (passive[j] && (alpha < 1 ? s.r[j] <= 1e-15 : z[j] <= 0)) {
                s.r[j] = 0;
                passive[j] = false;
            }
        }
        if (alpha >= 1)
            break;
    }
}

// Lawson and Hanson's active-set method on the n columns of `a`, the
// unconstrained solution on the passive set by its normal equations.
Solved solveColumns(const Problem& problem, const Columns& a, size_t n) {
    Solved s;
    Passive passive{};
    // Near a good fit every R is positive: the plain least squares of all
    // the columns is then the answer, found in one solve.
    for (size_t j = 0; j < n; ++j)
        passive[j] = true;
    if (const std::array<double, maxStages> z = passiveSolution(problem, a, n, passive);
        std::all_of(z.begin(), z.begin() + long(n), [](double r) { return r > 0; })) {
        s.r = z;
        refresh(problem, a, n, s);
        return s;
    }
    passive.fill(false);
    refresh(problem, a, n, s);
    for (size_t outer = 0; outer < 3 * n + 3; ++outer) {
        const size_t best = steepestActive(problem, a, n, passive, s);
        if (best == n)
            break;
        passive[best] = true;
        stepWithinBounds(problem, a, n, passive, s);
        refresh(problem, a, n, s);
    }
    return s;
}

Solved solveR(const Problem& problem, const std::array<double, maxStages>& u, size_t n) {
    Columns a;
    problem.columns(u, n, a);
    return solveColumns(problem, a, n);
}

// Levenberg–Marquardt on the logarithms of the time constants, the R's solved
// afresh at each step; each log τ kept within [low, high].
void refine(const Problem& problem, std::array<double, maxStages>& u, size_t n, double low,
            double high) {
    Columns a;
    problem.columns(u, n, a);
    Solved now = solveColumns(problem, a, n);
    const size_t m = problem.rows();
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 20; ++iteration) {
        // Moving one time constant changes its column alone.
        Columns jacobian;
        for (size_t j = 0; j < n; ++j) {
            Columns moved = a;
            const double h = 1e-6 * std::max(1.0, std::abs(u[j]));
            problem.column(u[j] + h, moved[j]);
            const Solved there = solveColumns(problem, moved, n);
            for (size_t i = 0; i < m; ++i)
                jacobian[j][i] = (there.residuals[i] - now.residuals[i]) / h;
        }
        bool improved = false;
        for (int tries = 0; tries < 8 && !improved; ++tries) {
            // (JᵀJ + λ diag(JᵀJ)) δ = −Jᵀr.
            Square g{};
            for (size_t r = 0; r < n; ++r) {
                for (size_t c = 0; c < n; ++c)
                    for (size_t i = 0; i < m; ++i)
                        g[r][c] += jacobian[r][i] * jacobian[c][i];
                g[r][r] += lambda * (g[r][r] + 1e-12);
                for (size_t i = 0; i < m; ++i)
                    g[r][n] -= jacobian[r][i] * now.residuals[i];
            }
            std::array<double, maxStages> step{}, next = u;
            solveInPlace(g, n, step);
            for (size_t j = 0; j < n; ++j)
                next[j] = std::clamp(u[j] + std::clamp(step[j], -2.0, 2.0), low, high);
            Columns nextColumns;
            problem.columns(next, n, nextColumns);
            const Solved there = solveColumns(problem, nextColumns, n);
            if (there.sumOfSquares < now.sumOfSquares) {
                improved = true;
                a = nextColumns;
                const bool converged =
                    now.sumOfSquares - there.sumOfSquares < 1e-9 * (now.sumOfSquares + 1e-30);
                u = next;
                now = there;
                lambda = std::max(lambda / 4, 1e-9);
                if (converged)
                    return;
            } else {
                lambda *= 8;
            }
        }
        if (!improved)
            return;
    }
}

struct Candidate {
    std::vector<Stage> stages;
    double rms = std::numeric_limits<double>::infinity();
};

// The best network of n pairs: started from time constants spread evenly on
// a log scale over the points' times, and from the same shifted by half
// their spacing.
Candidate bestOf(const Problem& problem, size_t n, double low, double high) {
    const double first = std::log(problem.points.front().t),
                 last = std::log(problem.points.back().t);
    Candidate best;
    // Two starts for a few pairs, where a poor start strands a pair; one for
    // many, whose starts already cover the times closely.
    for (const double shift : {0.0, 0.5}) {
        if (n > 4 && shift > 0)
            break;
        std::array<double, maxStages> u{};
        const double spacing = (last - first + 2.0) / double(n);
        for (size_t j = 0; j < n; ++j)
            u[j] =
                std::clamp(first - 1.0 + (double(j) + 0.5 + shift - 1.0 / 3) * spacing, low, high);
        refine(problem, u, n, low, high);
        const Solved s = solveR(problem, u, n);
        double squares = 0;
        for (size_t i = 0; i < problem.points.size(); ++i)
            squares += s.residuals[i] * s.residuals[i];
        const double rms = std::sqrt(squares / double(problem.points.size()));
        if (rms < best.rms) {
            best.rms = rms;
            best.stages.clear();
            // In order of their time constants, as a data sheet lists them.
            for (size_t j = 0; j < n; ++j)
                if (s.r[j] > 0) {
                    const Stage stage{s.r[j], std::exp(u[j])};
                    auto at = best.stages.begin();
                    while (at != best.stages.end() && at->tau < stage.tau)
                        ++at;
                    best.stages.insert(at, stage);
                }
        }
    }
    return best;
}

// A point read above the data sheet's Rth by more than its rounding.
bool aboveRth(double zth, double rth) {
    return zth > rth * (1 + kAboveRthTolerance);
}

} // namespace

// Why a slope of a tenth: one pair's curve R·(1 − e^(−t/τ)) has its log-log
// slope fall to 0.1 at t ≈ 3.6 τ, where it stands within 3 % of R, so a pair
// still filling shows a steeper slope across the decade; a plateau between two
// pairs would have to hold for a whole decade to pass. A reading error of 2 %
// between points a tenth of a decade apart tilts their segment by under 0.09,
// and so does not refuse a curve that is flat.
bool reachesFlatEnd(std::span<const CurvePoint> points) {
    if (points.size() < 2)
        return false;
    // A time read as a tenth of the last one may come out a rounding above it.
    const double decadeStart = points.back().t / 10 * (1 + 1e-9);
    const double shortestRatio = std::pow(10.0, 0.1);
    // From the end backwards, segment by segment: as the points never fall, a
    // segment's rise bounds the rises of the points it passes over.
    size_t end = points.size() - 1;
    for (size_t i = end; i-- > 0;) {
        if (points[i].t * shortestRatio > points[end].t && i > 0)
            continue;
        const double rise = std::log(points[end].zth / points[i].zth),
                     run = std::log(points[end].t / points[i].t);
        if (!(rise < kFlatSlope * run))
            return false;
        end = i;
        if (points[i].t <= decadeStart)
            return true;
    }
    return false;
}

std::optional<size_t> firstPointAboveRth(std::span<const CurvePoint> points, double rth) {
    for (size_t i = 0; i < points.size(); ++i)
        if (aboveRth(points[i].zth, rth))
            return i;
    return std::nullopt;
}

std::vector<CurvePoint> thinnedPoints(std::span<const CurvePoint> points, size_t most) {
    const size_t n = points.size();
    if (n <= most || most < 2)
        return {points.begin(), points.end()};
    const double first = std::log(points.front().t), span = std::log(points.back().t) - first;
    const auto logT = [&](size_t i) { return std::log(points[i].t); };
    std::vector<CurvePoint> kept{points.front()};
    // The point nearest each of most − 2 times evenly between the ends, among
    // those between them; one already kept for the time before is not taken
    // twice. `near` only moves on, as the times do.
    size_t near = 1, last = 0;
    for (size_t k = 1; k + 1 < most; ++k) {
        const double u = first + span * double(k) / double(most - 1);
        while (near + 1 < n - 1 && logT(near + 1) <= u)
            ++near;
        size_t pick = near;
        if (near + 1 < n - 1 && logT(near + 1) - u < u - logT(near))
            pick = near + 1;
        if (pick > last) {
            kept.push_back(points[pick]);
            last = pick;
        }
    }
    kept.push_back(points.back());
    return kept;
}

std::vector<CurvePoint> runningMaximum(std::span<const CurvePoint> points) {
    std::vector<CurvePoint> rising(points.begin(), points.end());
    for (size_t i = 1; i < rising.size(); ++i)
        rising[i].zth = std::max(rising[i].zth, rising[i - 1].zth);
    return rising;
}

CurveFault curveFault(std::span<const CurvePoint> points, std::optional<double> rth) {
    if (points.size() < kFewestPoints)
        return CurveFault::TooFew;
    if (points.size() > kMostCurvePoints)
        return CurveFault::TooMany;
    double highest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        if (!(std::isfinite(p.t) && std::isfinite(p.zth) && p.t > 0 && p.zth > 0))
            return CurveFault::NotPositive;
        if (i > 0 && p.t <= points[i - 1].t)
            return CurveFault::TimesNotRising;
        // Before the fall that a point read far too high makes at the next.
        if (rth && aboveRth(p.zth, *rth))
            return CurveFault::AboveRth;
        if (p.zth < highest * (1 - kDipTolerance))
            return CurveFault::Falling;
        highest = std::max(highest, p.zth);
    }
    if (!rth && !reachesFlatEnd(runningMaximum(points)))
        return CurveFault::NotFlat;
    return CurveFault::None;
}

std::optional<FosterFit> fitFoster(std::span<const CurvePoint> given, std::optional<double> rth) {
    if (curveFault(given, rth) != CurveFault::None)
        return std::nullopt;
    const std::vector<CurvePoint> points = runningMaximum(given);
    const std::vector<CurvePoint> fitted = thinnedPoints(points, kMostPoints);
    const Problem problem{fitted, rth};
    const double low = std::log(points.front().t / 10), high = std::log(points.back().t * 10);
    std::vector<Candidate> candidates;
    double bestRms = std::numeric_limits<double>::infinity();
    // More pairs while they still help: none once the points are met to a
    // hundredth of a per cent, or once two more have each bettered the rms
    // by under 2 %.
    int idle = 0;
    for (size_t n = 1; n <= maxStages && idle < 2 && bestRms > 1e-4; ++n) {
        candidates.push_back(bestOf(problem, n, low, high));
        idle = candidates.back().rms > 0.98 * bestRms ? idle + 1 : 0;
        bestRms = std::min(bestRms, candidates.back().rms);
    }
    // The fewest pairs within about 10 % of the best rms (and a tenth of a
    // per cent, for points a network fits exactly).
    const Candidate* chosen = &candidates.back();
    for (const Candidate& c : candidates)
        if (!c.stages.empty() && c.rms <= std::max(1.1 * bestRms, bestRms + 1e-3)) {
            chosen = &c;
            break;
        }
    FosterFit fit{chosen->stages};
    fit.pointsFitted = fitted.size();
    if (fit.stages.empty())
        return std::nullopt;
    // With the data sheet's Rth the sum is held to it exactly.
    if (rth) {
        double sum = 0;
        for (const Stage& s : fit.stages)
            sum += s.r;
        for (Stage& s : fit.stages)
            s.r *= *rth / sum;
    }
    // Over every point, those left out of the fit too.
    double highestRatio = 0;
    for (const CurvePoint& p : points) {
        const double z = zth(fit.stages, p.t);
        fit.largestDeviation = std::max(fit.largestDeviation, std::abs(z - p.zth) / p.zth);
        highestRatio = std::max(highestRatio, p.zth / z);
    }
    if (!(fit.largestDeviation <= kWorstAcceptedDeviation))
        return std::nullopt;
    // Raised by its largest shortfall, the curve passes under no point.
    if (highestRatio > 1) {
        fit.raise = highestRatio - 1;
        for (Stage& s : fit.stages)
            s.r *= highestRatio;
    }
    return fit;
}

} // namespace calc::pulsed
