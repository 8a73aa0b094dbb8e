// SPDX-License-Identifier: GPL-3.0-or-later
// The whole thermal path of a device: the Cauer ladder of its Foster network
// against a continued-fraction synthesis, the junction's and the case's
// responses against a matrix exponential of the path, both in quadruple
// precision, against a step-by-step simulation of the ladder, and against the
// limits the path must reach.
#include "pulsed/foster_network.h"
#include "pulsed/thermal_ladder.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace calc::pulsed;

using Stages = std::vector<Stage>;
using Sink = std::optional<SinkPath>;
Q_DECLARE_METATYPE(Stages)
Q_DECLARE_METATYPE(Sink)

namespace {

__extension__ typedef __float128 Quad;

template <class T> T magnitude(T x) {
    return x < 0 ? -x : x;
}

// A period of 0 in a table row is one single pulse.
std::optional<double> periodOf(double period) {
    return period > 0 ? std::optional<double>(period) : std::nullopt;
}

#define COMPARE_WITHIN(actual, expected, tolerance)                                                \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        if (!(std::abs(a_ - e_) <= (tolerance)))                                                   \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3 (within %4)")                   \
                                 .arg(#actual)                                                     \
                                 .arg(a_, 0, 'g', 17)                                              \
                                 .arg(e_, 0, 'g', 17)                                              \
                                 .arg(double(tolerance), 0, 'g', 3)));                             \
    } while (false)

// ---------------------------------------------------------------- networks

const Stages kDataSheetA = {{0.0125, 8e-6}, {0.0822, 78e-6}, {0.2019, 1.11e-3}, {0.2036, 7.197e-3}};
const Stages kDataSheetB = {
    {0.003454, 13.68748}, {0.17246, 7.21e-5}, {0.786312, 0.001227}, {1.368218, 0.007178}};
const Stages kToTheAir = {{1.64e-02, 1.01e-06}, {2.21e-02, 6.00e-06}, {2.30e-01, 8.20e-05},
                          {8.64e-01, 1.56e-03}, {1.66e+00, 3.96e-03}, {4.90e-01, 6.48e-03},
                          {2.37e+01, 1.03e+00}, {1.80e+01, 3.98e+01}};
const Stages kEightDecades = {{0.01, 1e-6}, {0.02, 1e-5}, {0.05, 1e-4}, {0.1, 1e-3},
                              {0.2, 1e-2},  {0.3, 0.1},   {0.5, 1},     {0.8, 100}};
const Stages kNineDecades = {{0.01, 1e-6}, {0.02, 1e-5}, {0.05, 1e-4}, {0.1, 1e-3},
                             {0.2, 1e-2},  {0.3, 1},     {0.5, 100},   {0.8, 1000}};
// Two stages without capacitance and two of one τ, in no order.
const Stages kSeparateStages = {{0.05, 0}, {0.1, 2e-4}, {0.4, 0.05},
                                {0.02, 0}, {0.3, 2e-4}, {0.6, 3}};

const Stages kCloseTaus = {{0.1, 1e-3},    {0.2, 1.2e-3}, {0.15, 1.5e-3}, {0.3, 2e-3},
                           {0.25, 2.6e-3}, {0.1, 3e-3},   {0.2, 4e-3},    {0.1, 5e-3}};

struct Named {
    const char* name;
    Stages network;
};

const std::vector<Named> kNetworks = {
    {"one pair", {{1.0, 1e-3}}},      {"1 us and 100 s", {{0.2, 1e-6}, {0.8, 100}}},
    {"data sheet A", kDataSheetA},    {"data sheet B", kDataSheetB},
    {"eight decades", kEightDecades}, {"without capacitance and equal tau", kSeparateStages},
    {"close taus", kCloseTaus},       {"to the air", kToTheAir},
};

struct NamedSink {
    const char* name;
    Sink sink;
};

const std::vector<NamedSink> kSinks = {
    {"no sink", std::nullopt},
    {"Rsa only", SinkPath{0, 2, 0}},
    {"Rcs and Rsa", SinkPath{0.5, 2, 0}},
    {"sink on the case", SinkPath{0, 1, 300}},
    {"whole sink", SinkPath{0.5, 2, 200}},
    {"sink without Rsa", SinkPath{0.5, 0, 200}},
    {"small sink", SinkPath{0.1, 5, 0.01}},
};

struct Load {
    const char* name;
    double tp;
    double period; // 0: one single pulse
};

const std::vector<Load> kLoads = {
    {"pulse 10 us", 1e-5, 0}, {"pulse 2 s", 2, 0},      {"D 1e-6", 1e-6, 1},
    {"D 0.1", 0.1, 1},        {"D 0.99", 0.0099, 0.01}, {"100 s every 1000 s", 100, 1000},
};

double sinkResistance(const Sink& sink) {
    return sink ? sink->rcs + sink->rsa : 0.0;
}

// --------------------------------------------- matrices of either precision

template <class T> struct Matrix {
    std::size_t n;
    std::vector<T> a;
    Matrix(std::size_t size, T diagonal) : n(size), a(size * size, T(0)) {
        for (std::size_t i = 0; i < n; ++i)
            a[i * n + i] = diagonal;
    }
    T& operator()(std::size_t i, std::size_t j) { return a[i * n + j]; }
    T operator()(std::size_t i, std::size_t j) const { return a[i * n + j]; }
};

template <class T> Matrix<T> operator*(const Matrix<T>& x, const Matrix<T>& y) {
    Matrix<T> p(x.n, T(0));
    for (std::size_t i = 0; i < x.n; ++i)
        for (std::size_t k = 0; k < x.n; ++k)
            for (std::size_t j = 0; j < x.n; ++j)
                p(i, j) += x(i, k) * y(k, j);
    return p;
}

template <class T> std::vector<T> operator*(const Matrix<T>& m, const std::vector<T>& x) {
    std::vector<T> y(m.n, T(0));
    for (std::size_t i = 0; i < m.n; ++i)
        for (std::size_t j = 0; j < m.n; ++j)
            y[i] += m(i, j) * x[j];
    return y;
}

// m·x = b by Gaussian elimination with partial pivoting.
template <class T> std::vector<T> solve(Matrix<T> m, std::vector<T> b) {
    const std::size_t n = m.n;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (magnitude(m(i, k)) > magnitude(m(pivot, k)))
                pivot = i;
        for (std::size_t j = 0; j < n; ++j)
            std::swap(m(k, j), m(pivot, j));
        std::swap(b[k], b[pivot]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const T f = m(i, k) / m(k, k);
            for (std::size_t j = k; j < n; ++j)
                m(i, j) -= f * m(k, j);
            b[i] -= f * b[k];
        }
    }
    std::vector<T> x(n);
    for (std::size_t k = n; k-- > 0;) {
        T sum = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            sum -= m(k, j) * x[j];
        x[k] = sum / m(k, k);
    }
    return x;
}

// e^(−rate·t): scaled down to a norm below 1/2, 30 Taylor terms (the rest,
// below 2^−31/31!, is under 1e−43), squared back up.
Matrix<Quad> decay(const Matrix<Quad>& rate, double t) {
    const std::size_t n = rate.n;
    Matrix<Quad> x(n, Quad(0));
    Quad norm = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Quad row = 0;
        for (std::size_t j = 0; j < n; ++j) {
            x(i, j) = -rate(i, j) * Quad(t);
            row += magnitude(x(i, j));
        }
        norm = std::max(norm, row);
    }
    int squarings = 0;
    for (; norm > Quad(0.5); ++squarings)
        norm /= 2;
    for (Quad& v : x.a)
        for (int s = 0; s < squarings; ++s)
            v /= 2;
    Matrix<Quad> sum(n, Quad(1));
    Matrix<Quad> term(n, Quad(1));
    for (int k = 1; k <= 30; ++k) {
        term = term * x;
        for (std::size_t i = 0; i < n * n; ++i) {
            term.a[i] /= k;
            sum.a[i] += term.a[i];
        }
    }
    for (int s = 0; s < squarings; ++s)
        sum = sum * sum;
    return sum;
}

// -------------------------------------------------------- ladder and path

template <class T> struct LadderOf {
    T seriesR = 0;
    std::vector<T> c;
    std::vector<T> r;
};

LadderOf<double> ladderOf(const Ladder& l) {
    return {l.seriesR, l.c, l.r};
}

// Z(s) = seriesR + Σ Ri/(1 + sτi) = seriesR + N(s)/D(s), expanded from the
// junction as a continued fraction: D/N = s·c0 + 1/(r0 + 1/(s·c1 + ...)),
// each quotient the ratio of the leading coefficients (polynomial k-th entry:
// the coefficient of s^k).
LadderOf<Quad> synthesisedLadder(const Stages& network) {
    LadderOf<Quad> ladder;
    std::vector<std::pair<double, Quad>> pairs; // τ, R
    for (const Stage& stage : network) {
        if (stage.tau == 0) {
            ladder.seriesR += stage.r;
            continue;
        }
        auto same = std::find_if(pairs.begin(), pairs.end(),
                                 [&](const auto& p) { return p.first == stage.tau; });
        if (same != pairs.end())
            same->second += stage.r;
        else
            pairs.emplace_back(stage.tau, Quad(stage.r));
    }
    const auto timesRoot = [](const std::vector<Quad>& p, Quad tau) { // p·(1 + sτ)
        std::vector<Quad> q(p.size() + 1, Quad(0));
        for (std::size_t k = 0; k < p.size(); ++k) {
            q[k] += p[k];
            q[k + 1] += tau * p[k];
        }
        return q;
    };
    std::vector<Quad> d{Quad(1)};
    std::vector<Quad> n;
    for (const auto& [tau, r] : pairs) {
        n = timesRoot(n, tau);
        for (std::size_t k = 0; k < d.size(); ++k)
            n[k] += r * d[k];
        d = timesRoot(d, tau);
    }
    // d one degree above n: take s·c off d, then r times the remainder off n.
    while (!n.empty()) {
        const Quad c = d.back() / n.back();
        for (std::size_t k = 0; k < n.size(); ++k)
            d[k + 1] -= c * n[k];
        d.pop_back();
        const Quad r = n.back() / d.back();
        for (std::size_t k = 0; k < d.size(); ++k)
            n[k] -= r * d[k];
        n.pop_back();
        ladder.c.push_back(c);
        ladder.r.push_back(r);
    }
    return ladder;
}

// The path as a chain of nodes: node k has capacitance c[k] to the ambient;
// r[0] leads from the junction to node 0 (no heat capacity: the power enters
// node 0), r[k] from node k−1 to node k, the last r from the last node to the
// ambient. The case lies on r[caseSegment], caseFromFar before its far end.
template <class T> struct Chain {
    std::vector<T> c;
    std::vector<T> r;
    std::size_t caseSegment = 0;
    T caseFromFar = 0;

    // The junction and the case from the nodes' rises, power p flowing.
    T junction(const std::vector<T>& x, T p) const { return (c.empty() ? T(0) : x[0]) + p * r[0]; }
    T caseRise(const std::vector<T>& x, T p) const {
        const T nearEnd = caseSegment == 0 ? junction(x, p) : x[caseSegment - 1];
        const T farEnd = caseSegment < c.size() ? x[caseSegment] : T(0);
        return farEnd + (nearEnd - farEnd) * caseFromFar / r[caseSegment];
    }
};

template <class T> Chain<T> chainOf(const LadderOf<T>& ladder, const Sink& sink) {
    Chain<T> chain;
    T series = ladder.seriesR;
    for (std::size_t k = 0; k < ladder.c.size(); ++k) {
        chain.r.push_back(series);
        chain.c.push_back(ladder.c[k]);
        series = ladder.r[k];
    }
    chain.caseSegment = chain.r.size();
    if (sink) {
        series += T(sink->rcs);
        chain.caseFromFar = T(sink->rcs);
        if (sink->csa > 0 && sink->rsa > 0) {
            chain.r.push_back(series);
            chain.c.push_back(T(sink->csa));
            series = T(sink->rsa);
        } else {
            series += T(sink->rsa);
            chain.caseFromFar += T(sink->rsa);
        }
    }
    chain.r.push_back(series);
    return chain;
}

// C^−1·G of the chain's nodes.
Matrix<Quad> rates(const Chain<Quad>& chain) {
    const std::size_t n = chain.c.size();
    Matrix<Quad> g(n, Quad(0));
    for (std::size_t k = 1; k <= n; ++k) {
        const Quad conductance = 1 / chain.r[k];
        g(k - 1, k - 1) += conductance;
        if (k < n) {
            g(k, k) += conductance;
            g(k - 1, k) -= conductance;
            g(k, k - 1) -= conductance;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            g(i, j) /= chain.c[i];
    return g;
}

struct Rise {
    double peak;     // the junction at the end of the pulse
    double lowest;   // the junction at the end of the pause
    double casePeak; // the case at the end of the pulse
};

// 1 W from rest for tp, or a train's periodic state: with E(t) = e^(−C^−1·G·t)
// and x∞ the steady rise, the end of the pulse is (I − E(tp))·x∞ + E(tp)·x0
// and a train's start x0 = E(T − tp)·x_end.
Rise referenceRise(const Chain<Quad>& chain, double tp, std::optional<double> period) {
    const std::size_t n = chain.c.size();
    std::vector<Quad> end(n, Quad(0));
    std::vector<Quad> start(n, Quad(0));
    if (n > 0) {
        const Matrix<Quad> a = rates(chain);
        std::vector<Quad> power(n, Quad(0));
        power[0] = 1 / chain.c[0];
        const std::vector<Quad> steady = solve(a, power);
        Matrix<Quad> filling = decay(a, tp);
        for (Quad& v : filling.a)
            v = -v;
        for (std::size_t i = 0; i < n; ++i)
            filling(i, i) += 1;
        end = filling * steady;
        if (period) {
            const Matrix<Quad> pulse = decay(a, tp);
            const Matrix<Quad> pause = decay(a, *period - tp);
            Matrix<Quad> m = pulse * pause;
            for (Quad& v : m.a)
                v = -v;
            for (std::size_t i = 0; i < n; ++i)
                m(i, i) += 1;
            end = solve(m, end);
            start = pause * end;
        }
    }
    return {double(chain.junction(end, Quad(1))), double(chain.junction(start, Quad(0))),
            double(chain.caseRise(end, Quad(1)))};
}

// The case's rise per watt at the end of the pulse from its Foster stages,
// whose r may be negative: each stage's own closed form, summed.
double casePeakOf(const Stages& caseNode, double tp, std::optional<double> period) {
    double sum = 0;
    for (const Stage& s : caseNode) {
        if (s.tau == 0)
            sum += s.r;
        else if (period)
            sum += s.r * std::expm1(-tp / s.tau) / std::expm1(-*period / s.tau);
        else
            sum += -s.r * std::expm1(-tp / s.tau);
    }
    return sum;
}

std::vector<double> capacitiveTaus(const Stages& stages) {
    std::vector<double> taus;
    for (const Stage& s : stages)
        if (s.tau > 0)
            taus.push_back(s.tau);
    std::sort(taus.begin(), taus.end());
    return taus;
}

// ---------------------------------------------------------- the simulation

// The chain stepped by the trapezoidal rule, (C/h + G/2)·x' = (C/h − G/2)·x +
// p·e0, the steps growing by 0.2 % from 1e−9 of the phase at each edge.
struct Simulation {
    Chain<double> chain;

    void phase(std::vector<double>& x, double length, double power) const {
        const std::size_t n = chain.c.size();
        std::vector<double> g(n + 1); // g[k]: between node k−1 and k (k = n: to the ambient)
        for (std::size_t k = 1; k <= n; ++k)
            g[k] = 1 / chain.r[k];
        std::vector<double> lower(n), diag(n), upper(n), rhs(n);
        double h = 1e-9 * length;
        for (double left = length; left > 0; h *= 1.002) {
            h = std::min(h, left);
            left -= h;
            for (std::size_t k = 0; k < n; ++k) {
                const double toPrevious = k > 0 ? g[k] : 0;
                const double toNext = g[k + 1];
                const double held = chain.c[k] / h;
                const double next = k + 1 < n ? x[k + 1] : 0;
                const double previous = k > 0 ? x[k - 1] : 0;
                diag[k] = held + (toPrevious + toNext) / 2;
                lower[k] = -toPrevious / 2;
                upper[k] = k + 1 < n ? -toNext / 2 : 0;
                rhs[k] = held * x[k] -
                         (toPrevious * (x[k] - previous) + toNext * (x[k] - next)) / 2 +
                         (k == 0 ? power : 0);
            }
            for (std::size_t k = 1; k < n; ++k) { // Thomas algorithm
                const double f = lower[k] / diag[k - 1];
                diag[k] -= f * upper[k - 1];
                rhs[k] -= f * rhs[k - 1];
            }
            for (std::size_t k = n; k-- > 0;)
                x[k] = (rhs[k] - (k + 1 < n ? upper[k] * x[k + 1] : 0)) / diag[k];
        }
    }

    // The rises at the end of the pulse and of the pause, p watts.
    Rise run(double p, double tp, std::optional<double> period) const {
        const std::size_t n = chain.c.size();
        std::vector<double> start(n, 0.0);
        if (period) {
            // One period is x ↦ M·x + b: b from rest with the power, M's
            // columns from each unit rise without it; the train repeats
            // itself at x = (I − M)^−1·b.
            const auto onePeriod = [&](std::vector<double> x, double power) {
                phase(x, tp, power);
                phase(x, *period - tp, 0);
                return x;
            };
            std::vector<double> b = onePeriod(start, p);
            Matrix<double> m(n, 1.0);
            for (std::size_t j = 0; j < n; ++j) {
                std::vector<double> unit(n, 0.0);
                unit[j] = 1;
                const std::vector<double> column = onePeriod(unit, 0);
                for (std::size_t i = 0; i < n; ++i)
                    m(i, j) -= column[i];
            }
            start = solve(m, b);
        }
        std::vector<double> end = start;
        phase(end, tp, p);
        return {chain.junction(end, p), chain.junction(start, 0), chain.caseRise(end, p)};
    }
};

} // namespace

class TestThermalLadder : public QObject {
    Q_OBJECT

  private slots:
    void ladderMatchesContinuedFraction_data();
    void ladderMatchesContinuedFraction();
    void pathMatchesMatrixExponential_data();
    void pathMatchesMatrixExponential();
    void pathMatchesSimulation_data();
    void pathMatchesSimulation();
    void steadyResistances_data();
    void steadyResistances();
    void hugeSinkOnTheCaseAddsDutyTimesRsa_data();
    void hugeSinkOnTheCaseAddsDutyTimesRsa();
    void stagesWithoutCapacitanceAndEqualTaus();
    void peakGrowsWithRsa_data();
    void peakGrowsWithRsa();
};

void TestThermalLadder::ladderMatchesContinuedFraction_data() {
    QTest::addColumn<Stages>("network");
    for (const Named& n : kNetworks)
        QTest::newRow(n.name) << n.network;
    QTest::newRow("one pair without capacitance") << Stages{{0.7, 0}};
}

void TestThermalLadder::ladderMatchesContinuedFraction() {
    QFETCH(Stages, network);
    const LadderOf<Quad> expected = synthesisedLadder(network);
    // The synthesis itself: the ladder's impedance at s = 1/τi is the network's.
    for (const Stage& at : network) {
        if (at.tau == 0)
            continue;
        const Quad s = 1 / Quad(at.tau);
        Quad foster = 0;
        for (const Stage& stage : network)
            foster += Quad(stage.r) / (1 + s * Quad(stage.tau));
        Quad cauer = 0;
        for (std::size_t k = expected.c.size(); k-- > 0;)
            cauer = 1 / (s * expected.c[k] + 1 / (expected.r[k] + cauer));
        QVERIFY2(magnitude(cauer + expected.seriesR - foster) < Quad(1e-20) * foster,
                 "the continued fraction lost its digits");
    }

    const Ladder actual = cauerLadder(network);
    const double sum = steadyResistance(network);
    COMPARE_WITHIN(actual.seriesR, double(expected.seriesR), 1e-9 * sum);
    QCOMPARE(actual.c.size(), expected.c.size());
    QCOMPARE(actual.r.size(), expected.r.size());
    for (std::size_t k = 0; k < expected.c.size(); ++k) {
        COMPARE_WITHIN(actual.c[k], double(expected.c[k]), 1e-9 * double(expected.c[k]));
        COMPARE_WITHIN(actual.r[k], double(expected.r[k]), 1e-9 * double(expected.r[k]));
    }
}

void TestThermalLadder::pathMatchesMatrixExponential_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<Sink>("sink");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    for (const Named& n : kNetworks)
        for (const NamedSink& s : kSinks)
            for (const Load& l : kLoads)
                QTest::addRow("%s, %s, %s", n.name, s.name, l.name)
                    << n.network << s.sink << l.tp << l.period;
}

void TestThermalLadder::pathMatchesMatrixExponential() {
    QFETCH(Stages, network);
    QFETCH(Sink, sink);
    QFETCH(double, tp);
    QFETCH(double, period);
    const PathResponse path = wholePath(network, sink);
    for (const Stage& s : path.junction)
        QVERIFY2(std::isfinite(s.r) && s.r >= 0 && std::isfinite(s.tau) && s.tau >= 0,
                 qPrintable(QStringLiteral("junction stage r %1, tau %2").arg(s.r).arg(s.tau)));
    if (sink)
        QCOMPARE(capacitiveTaus(path.caseNode), capacitiveTaus(path.junction));
    else
        QVERIFY(path.caseNode.empty());

    const Rise expected =
        referenceRise(chainOf(synthesisedLadder(network), sink), tp, periodOf(period));
    const double tolerance = 1e-9 * expected.peak;
    COMPARE_WITHIN(zeff(path.junction, tp, periodOf(period)), expected.peak, tolerance);
    COMPARE_WITHIN(lowestRise(path.junction, tp, periodOf(period)), expected.lowest, tolerance);
    if (sink)
        COMPARE_WITHIN(casePeakOf(path.caseNode, tp, periodOf(period)), expected.casePeak,
                       tolerance);
}

void TestThermalLadder::pathMatchesSimulation_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<Sink>("sink");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    const SinkPath sinkA{0.5, 2, 200};
    QTest::newRow("A, 100 W 0.1 s every 1 s") << kDataSheetA << Sink(sinkA) << 100.0 << 0.1 << 1.0;
    QTest::newRow("A, 100 W 10 s every 600 s")
        << kDataSheetA << Sink(sinkA) << 100.0 << 10.0 << 600.0;
    QTest::newRow("A, one pulse 100 W 0.1 s") << kDataSheetA << Sink(sinkA) << 100.0 << 0.1 << 0.0;
    QTest::newRow("A, one pulse 100 W 1000 s")
        << kDataSheetA << Sink(sinkA) << 100.0 << 1000.0 << 0.0;
    QTest::newRow("A, D 1e-6") << kDataSheetA << Sink(sinkA) << 100.0 << 1e-6 << 1.0;
    QTest::newRow("A, D 0.999") << kDataSheetA << Sink(sinkA) << 100.0 << 0.999 << 1.0;
    QTest::newRow("B, 115 W 1 ms every 10 ms")
        << kDataSheetB << Sink(SinkPath{0.5, 2, 50}) << 115.0 << 1e-3 << 1e-2;
    QTest::newRow("B, D 0.5, sink without capacity")
        << kDataSheetB << Sink(SinkPath{0, 2, 0}) << 115.0 << 5e-3 << 1e-2;
    QTest::newRow("to the air, 12 W 0.1 s every 1 s") << kToTheAir << Sink() << 12.0 << 0.1 << 1.0;
    QTest::newRow("1 us to 1000 s, 50 W 10 ms every 0.1 s")
        << kNineDecades << Sink(SinkPath{0.3, 1, 20}) << 50.0 << 0.01 << 0.1;
    QTest::newRow("1 us to 1000 s, one pulse 50 W 100 s")
        << kNineDecades << Sink(SinkPath{0.3, 1, 20}) << 50.0 << 100.0 << 0.0;
    QTest::newRow("separate stages, small sink, 30 W 20 ms every 50 ms")
        << kSeparateStages << Sink(SinkPath{0.1, 5, 0.01}) << 30.0 << 0.02 << 0.05;
}

void TestThermalLadder::pathMatchesSimulation() {
    QFETCH(Stages, network);
    QFETCH(Sink, sink);
    QFETCH(double, power);
    QFETCH(double, tp);
    QFETCH(double, period);
    const PathResponse path = wholePath(network, sink);
    const Rise simulated =
        Simulation{chainOf(ladderOf(cauerLadder(network)), sink)}.run(power, tp, periodOf(period));
    COMPARE_WITHIN(power * zeff(path.junction, tp, periodOf(period)), simulated.peak, 0.05);
    COMPARE_WITHIN(power * lowestRise(path.junction, tp, periodOf(period)), simulated.lowest, 0.05);
    if (sink)
        COMPARE_WITHIN(power * casePeakOf(path.caseNode, tp, periodOf(period)), simulated.casePeak,
                       0.05);
}

// After a long load the path is its resistances: every junction stage full,
// the case at Rcs + Rsa per watt.
void TestThermalLadder::steadyResistances_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<Sink>("sink");
    for (const Named& n : kNetworks)
        for (const NamedSink& s : kSinks)
            QTest::addRow("%s, %s", n.name, s.name) << n.network << s.sink;
}

void TestThermalLadder::steadyResistances() {
    QFETCH(Stages, network);
    QFETCH(Sink, sink);
    const PathResponse path = wholePath(network, sink);
    const double total = steadyResistance(network) + sinkResistance(sink);
    COMPARE_WITHIN(steadyResistance(path.junction), total, 1e-10 * total);
    if (sink)
        COMPARE_WITHIN(steadyResistance(path.caseNode), sinkResistance(sink), 1e-10 * total);

    // A pulse 40 times the sum of the path's time constants, Σ c_k·(resistance
    // from node k to the ambient), which exceeds the slowest of them.
    const Chain<double> chain = chainOf(ladderOf(cauerLadder(network)), sink);
    double slowest = 0;
    for (std::size_t k = 0; k < chain.c.size(); ++k) {
        double toAmbient = 0;
        for (std::size_t j = k + 1; j < chain.r.size(); ++j)
            toAmbient += chain.r[j];
        slowest += chain.c[k] * toAmbient;
    }
    COMPARE_WITHIN(zth(path.junction, 40 * slowest), total, 1e-10 * total);
}

// A sink of endless capacity straight on the case holds the case still: the
// device's network as it is, and the sink at D·Rsa.
void TestThermalLadder::hugeSinkOnTheCaseAddsDutyTimesRsa_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    for (const Named& n : kNetworks)
        for (const Load& l : kLoads)
            if (l.period > 0)
                QTest::addRow("%s, %s", n.name, l.name) << n.network << l.tp << l.period;
}

void TestThermalLadder::hugeSinkOnTheCaseAddsDutyTimesRsa() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    const double rsa = 2;
    const PathResponse path = wholePath(network, SinkPath{0, rsa, 1e12});
    const double sink = rsa * tp / period;
    const double peak = zeff(network, tp, period) + sink;
    COMPARE_WITHIN(zeff(path.junction, tp, period), peak, 1e-6 * peak);
    COMPARE_WITHIN(lowestRise(path.junction, tp, period), lowestRise(network, tp, period) + sink,
                   1e-6 * peak);
}

void TestThermalLadder::stagesWithoutCapacitanceAndEqualTaus() {
    const Ladder ladder = cauerLadder(kSeparateStages);
    COMPARE_WITHIN(ladder.seriesR, 0.07, 1e-15);
    QCOMPARE(ladder.c.size(), std::size_t(3));
    QCOMPARE(ladder.r.size(), std::size_t(3));

    // Without a sink path, the network with its equal τ summed.
    Stages alone = wholePath(kSeparateStages, std::nullopt).junction;
    std::sort(alone.begin(), alone.end(), [](Stage a, Stage b) { return a.tau < b.tau; });
    const Stages merged = {{0.07, 0}, {0.4, 2e-4}, {0.4, 0.05}, {0.6, 3}};
    QCOMPARE(alone.size(), merged.size());
    for (std::size_t k = 0; k < merged.size(); ++k) {
        COMPARE_WITHIN(alone[k].r, merged[k].r, 1e-15);
        COMPARE_WITHIN(alone[k].tau, merged[k].tau, 1e-15 * merged[k].tau);
    }

    // With one, the resistances behind the first capacitance stay out of the
    // instant response, with or without the sink's capacity; the case has none.
    for (const SinkPath& sink : {SinkPath{0.5, 2, 200}, SinkPath{0.5, 2, 0}}) {
        const PathResponse path = wholePath(kSeparateStages, sink);
        QCOMPARE(path.junction.size(), std::size_t(sink.csa > 0 ? 5 : 4));
        QCOMPARE(path.caseNode.size(), std::size_t(sink.csa > 0 ? 4 : 3));
        double instant = 0;
        for (const Stage& s : path.junction)
            instant += s.tau == 0 ? s.r : 0;
        COMPARE_WITHIN(instant, 0.07, 1e-12);
    }
}

void TestThermalLadder::peakGrowsWithRsa_data() {
    QTest::addColumn<double>("csa");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    QTest::newRow("0.1 s every 1 s") << 200.0 << 0.1 << 1.0;
    QTest::newRow("10 s every 600 s") << 200.0 << 10.0 << 600.0;
    QTest::newRow("one pulse of 1000 s") << 200.0 << 1000.0 << 0.0;
    QTest::newRow("one pulse of 0.1 s, sink without capacity") << 0.0 << 0.1 << 0.0;
    QTest::newRow("1 ms every 10 ms, small sink") << 0.01 << 1e-3 << 1e-2;
}

void TestThermalLadder::peakGrowsWithRsa() {
    QFETCH(double, csa);
    QFETCH(double, tp);
    QFETCH(double, period);
    double last = 0;
    for (double rsa : {0.0, 0.05, 0.5, 2.0, 10.0, 100.0}) {
        const double peak =
            zeff(wholePath(kDataSheetA, SinkPath{0.5, rsa, csa}).junction, tp, periodOf(period));
        QVERIFY2(peak > last, qPrintable(QStringLiteral("Rsa %1: peak %2 after %3")
                                             .arg(rsa)
                                             .arg(peak, 0, 'g', 17)
                                             .arg(last, 0, 'g', 17)));
        last = peak;
    }
}

QTEST_APPLESS_MAIN(TestThermalLadder)
#include "tst_thermal_ladder.moc"
