// SPDX-License-Identifier: GPL-3.0-or-later
#include "foster_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace calc::pulsed {
namespace {

using Column = std::array<double, kMostPoints>;

// The least-squares problem of the R's for fixed τ's: rows weighted by the
// point's 1/Zth (relative errors), and with Rth a last row of large weight
// that holds ΣR to it.
struct Problem {
    std::span<const CurvePoint> points;
    std::optional<double> rth;
    size_t rows() const { return points.size() + (rth ? 1 : 0); }
    double target(size_t row) const { return row < points.size() ? 1.0 : kSumWeight; }
    // The weighted column of a pair of time constant tau.
    double cell(size_t row, double tau) const {
        if (row == points.size())
            return kSumWeight / *rth;
        const CurvePoint& p = points[row];
        return -std::expm1(-p.t / tau) / p.zth;
    }
    static constexpr double kSumWeight = 30;
};

// Solves min |A x − b|, x >= 0 (Lawson and Hanson's active-set method) for
// the few columns of a network, by normal equations on the passive set.
std::vector<double> nonNegativeLeastSquares(const std::vector<std::vector<double>>& a,
                                            const std::vector<double>& b) {
    const size_t n = a.size(), m = b.size();
    std::vector<double> x(n, 0.0);
    std::vector<bool> passive(n, false);
    const auto gradient = [&](size_t j) {
        double g = 0;
        for (size_t i = 0; i < m; ++i) {
            double fitted = 0;
            for (size_t k = 0; k < n; ++k)
                fitted += a[k][i] * x[k];
            g += a[j][i] * (b[i] - fitted);
        }
        return g;
    };
    // The unconstrained solution on the passive set, by Gaussian elimination
    // with partial pivoting on its normal equations.
    const auto solvePassive = [&]() {
        std::vector<size_t> set;
        for (size_t j = 0; j < n; ++j)
            if (passive[j])
                set.push_back(j);
        const size_t k = set.size();
        std::vector<std::vector<double>> g(k, std::vector<double>(k + 1, 0.0));
        for (size_t r = 0; r < k; ++r) {
            for (size_t c = 0; c < k; ++c)
                for (size_t i = 0; i < m; ++i)
                    g[r][c] += a[set[r]][i] * a[set[c]][i];
            for (size_t i = 0; i < m; ++i)
                g[r][k] += a[set[r]][i] * b[i];
        }
        for (size_t col = 0; col < k; ++col) {
            size_t pivot = col;
            for (size_t r = col + 1; r < k; ++r)
                if (std::abs(g[r][col]) > std::abs(g[pivot][col]))
                    pivot = r;
            std::swap(g[col], g[pivot]);
            if (std::abs(g[col][col]) < 1e-300)
                continue;
            for (size_t r = 0; r < k; ++r)
                if (r != col) {
                    const double f = g[r][col] / g[col][col];
                    for (size_t c = col; c <= k; ++c)
                        g[r][c] -= f * g[col][c];
                }
        }
        std::vector<double> z(n, 0.0);
        for (size_t r = 0; r < k; ++r)
            z[set[r]] = std::abs(g[r][r]) < 1e-300 ? 0.0 : g[r][k] / g[r][r];
        return z;
    };
    for (int outer = 0; outer < 3 * int(n) + 3; ++outer) {
        size_t best = n;
        double bestGradient = 1e-12;
        for (size_t j = 0; j < n; ++j)
            if (!passive[j]) {
                const double g = gradient(j);
                if (g > bestGradient) {
                    bestGradient = g;
                    best = j;
                }
            }
        if (best == n)
            break;
        passive[best] = true;
        for (int inner = 0; inner < 3 * int(n) + 3; ++inner) {
            const std::vector<double> z = solvePassive();
            bool feasible = true;
            for (size_t j = 0; j < n; ++j)
                if (passive[j] && z[j] <= 0)
                    feasible = false;
            if (feasible) {
                x = z;
                break;
            }
            // Step towards z as far as every x stays >= 0; the pairs that
            // reach 0 leave the passive set.
            double alpha = 1;
            for (size_t j = 0; j < n; ++j)
                if (passive[j] && z[j] <= 0)
                    alpha = std::min(alpha, x[j] / (x[j] - z[j]));
            for (size_t j = 0; j < n; ++j) {
                x[j] += alpha * (z[j] - x[j]);
                if (passive[j] && x[j] <= 1e-15) {
                    x[j] = 0;
                    passive[j] = false;
                }
            }
        }
    }
    return x;
}

// The R's that fit best for time constants exp(u), and the weighted residuals.
struct Solved {
    std::vector<double> r, residuals;
    double sumOfSquares = 0;
};

Solved solveR(const Problem& problem, const std::vector<double>& u) {
    const size_t m = problem.rows();
    std::vector<std::vector<double>> a(u.size(), std::vector<double>(m));
    std::vector<double> b(m);
    for (size_t i = 0; i < m; ++i)
        b[i] = problem.target(i);
    for (size_t j = 0; j < u.size(); ++j)
        for (size_t i = 0; i < m; ++i)
            a[j][i] = problem.cell(i, std::exp(u[j]));
    Solved s{nonNegativeLeastSquares(a, b), std::vector<double>(m)};
    for (size_t i = 0; i < m; ++i) {
        double fitted = 0;
        for (size_t j = 0; j < u.size(); ++j)
            fitted += a[j][i] * s.r[j];
        s.residuals[i] = fitted - b[i];
        s.sumOfSquares += s.residuals[i] * s.residuals[i];
    }
    return s;
}

// Levenberg–Marquardt on the logarithms of the time constants, the R's solved
// afresh at each step; each log τ kept within [low, high].
std::vector<double> refine(const Problem& problem, std::vector<double> u, double low, double high) {
    const size_t n = u.size();
    Solved now = solveR(problem, u);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 60; ++iteration) {
        const size_t m = now.residuals.size();
        std::vector<std::vector<double>> jacobian(n, std::vector<double>(m));
        for (size_t j = 0; j < n; ++j) {
            std::vector<double> moved = u;
            const double h = 1e-6 * std::max(1.0, std::abs(u[j]));
            moved[j] += h;
            const Solved there = solveR(problem, moved);
            for (size_t i = 0; i < m; ++i)
                jacobian[j][i] = (there.residuals[i] - now.residuals[i]) / h;
        }
        bool improved = false;
        for (int tries = 0; tries < 8 && !improved; ++tries) {
            // (JᵀJ + λ diag(JᵀJ)) δ = −Jᵀr, by elimination.
            std::vector<std::vector<double>> g(n, std::vector<double>(n + 1, 0.0));
            for (size_t r = 0; r < n; ++r) {
                for (size_t c = 0; c < n; ++c)
                    for (size_t i = 0; i < m; ++i)
                        g[r][c] += jacobian[r][i] * jacobian[c][i];
                g[r][r] += lambda * (g[r][r] + 1e-12);
                for (size_t i = 0; i < m; ++i)
                    g[r][n] -= jacobian[r][i] * now.residuals[i];
            }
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
            std::vector<double> next = u;
            for (size_t j = 0; j < n; ++j) {
                const double step = std::abs(g[j][j]) < 1e-300 ? 0.0 : g[j][n] / g[j][j];
                next[j] = std::clamp(u[j] + std::clamp(step, -2.0, 2.0), low, high);
            }
            const Solved there = solveR(problem, next);
            if (there.sumOfSquares < now.sumOfSquares) {
                improved = true;
                const bool converged =
                    now.sumOfSquares - there.sumOfSquares < 1e-12 * (now.sumOfSquares + 1e-30);
                u = next;
                now = there;
                lambda = std::max(lambda / 4, 1e-9);
                if (converged)
                    return u;
            } else {
                lambda *= 8;
            }
        }
        if (!improved)
            break;
    }
    return u;
}

// Zth of the pairs at t.
double fitted(const std::vector<Stage>& stages, double t) {
    double z = 0;
    for (const Stage& s : stages)
        z += -s.r * std::expm1(-t / s.tau);
    return z;
}

struct Candidate {
    std::vector<Stage> stages;
    double rms = std::numeric_limits<double>::infinity();
};

// The best network of n pairs: started from time constants spread evenly on
// a log scale over the points' times, and from the same shifted by a third
// and two thirds of their spacing.
Candidate bestOf(const Problem& problem, size_t n, double low, double high) {
    const double first = std::log(problem.points.front().t),
                 last = std::log(problem.points.back().t);
    Candidate best;
    for (const double shift : {0.0, 1.0 / 3, 2.0 / 3}) {
        std::vector<double> u(n);
        const double spacing = (last - first + 2.0) / double(n);
        for (size_t j = 0; j < n; ++j)
            u[j] =
                std::clamp(first - 1.0 + (double(j) + 0.5 + shift - 1.0 / 3) * spacing, low, high);
        u = refine(problem, u, low, high);
        const Solved s = solveR(problem, u);
        double squares = 0;
        for (size_t i = 0; i < problem.points.size(); ++i)
            squares += s.residuals[i] * s.residuals[i];
        const double rms = std::sqrt(squares / double(problem.points.size()));
        if (rms < best.rms) {
            best.rms = rms;
            best.stages.clear();
            for (size_t j = 0; j < n; ++j)
                if (s.r[j] > 0)
                    best.stages.push_back({s.r[j], std::exp(u[j])});
        }
    }
    std::sort(best.stages.begin(), best.stages.end(),
              [](const Stage& a, const Stage& b) { return a.tau < b.tau; });
    return best;
}

} // namespace

bool reachesFlatEnd(std::span<const CurvePoint> points) {
    if (points.size() < 2)
        return false;
    const CurvePoint& a = points[points.size() - 2];
    const CurvePoint& b = points.back();
    return std::log(b.zth / a.zth) / std::log(b.t / a.t) < 0.1;
}

CurveFault curveFault(std::span<const CurvePoint> points, std::optional<double> rth) {
    if (points.size() < kFewestPoints)
        return CurveFault::TooFew;
    if (points.size() > kMostPoints)
        return CurveFault::TooMany;
    for (size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        if (!(std::isfinite(p.t) && std::isfinite(p.zth) && p.t > 0 && p.zth > 0))
            return CurveFault::NotPositive;
        if (i > 0 && p.t <= points[i - 1].t)
            return CurveFault::TimesNotRising;
        if (i > 0 && p.zth < points[i - 1].zth)
            return CurveFault::Falling;
    }
    if (!rth && !reachesFlatEnd(points))
        return CurveFault::NotFlat;
    return CurveFault::None;
}

std::optional<FosterFit> fitFoster(std::span<const CurvePoint> points, std::optional<double> rth) {
    if (curveFault(points, rth) != CurveFault::None)
        return std::nullopt;
    const Problem problem{points, rth};
    const double low = std::log(points.front().t / 10), high = std::log(points.back().t * 10);
    std::vector<Candidate> candidates;
    double bestRms = std::numeric_limits<double>::infinity();
    for (size_t n = 1; n <= maxStages; ++n) {
        candidates.push_back(bestOf(problem, n, low, high));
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
    double highestRatio = 0;
    for (const CurvePoint& p : points) {
        const double z = fitted(fit.stages, p.t);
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
