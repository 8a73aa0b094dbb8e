// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded peak of a pulsed load against devices it cannot see: random
// chains of layers (the truth) whose case-held Zth, fitted with fewer pairs
// and rounded as a maker prints it, is all the program is given. The truth's
// whole path, with the interface and the sink, is computed apart from the
// program's own methods: by matrix exponentials of its nodes in extended
// precision, the steady state of a train solved from one period.
#include "pulsed/foster_fit.h"
#include "pulsed/ladder_estimate.h"
#include "pulsed/pulse_design.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace calc::pulsed;

namespace {

using Real = long double;

// ------------------------------------------------------------- the truth

// A chain of layers from the junction: node k has capacitance c[k] and r[k]
// on to the next node; the last r reaches the case.
struct Chain {
    std::vector<Real> c, r;
};

struct Linear {
    std::size_t n = 0;
    std::vector<Real> a; // n × n
    Real& at(std::size_t i, std::size_t j) { return a[i * n + j]; }
    Real at(std::size_t i, std::size_t j) const { return a[i * n + j]; }
};

Linear identity(std::size_t n) {
    Linear m{n, std::vector<Real>(n * n, 0)};
    for (std::size_t i = 0; i < n; ++i)
        m.at(i, i) = 1;
    return m;
}

Linear times(const Linear& x, const Linear& y) {
    Linear m{x.n, std::vector<Real>(x.n * x.n, 0)};
    for (std::size_t i = 0; i < x.n; ++i)
        for (std::size_t k = 0; k < x.n; ++k)
            for (std::size_t j = 0; j < x.n; ++j)
                m.at(i, j) += x.at(i, k) * y.at(k, j);
    return m;
}

std::vector<Real> applyTo(const Linear& m, const std::vector<Real>& v) {
    std::vector<Real> out(m.n, 0);
    for (std::size_t i = 0; i < m.n; ++i)
        for (std::size_t j = 0; j < m.n; ++j)
            out[i] += m.at(i, j) * v[j];
    return out;
}

// x solving m·x = b, by Gaussian elimination with partial pivoting.
std::vector<Real> solve(Linear m, std::vector<Real> b) {
    const std::size_t n = m.n;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(m.at(i, k)) > std::fabs(m.at(p, k)))
                p = i;
        for (std::size_t j = 0; j < n; ++j)
            std::swap(m.at(k, j), m.at(p, j));
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const Real f = m.at(i, k) / m.at(k, k);
            for (std::size_t j = k; j < n; ++j)
                m.at(i, j) -= f * m.at(k, j);
            b[i] -= f * b[k];
        }
    }
    std::vector<Real> x(n, 0);
    for (std::size_t k = n; k-- > 0;) {
        Real s = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            s -= m.at(k, j) * x[j];
        x[k] = s / m.at(k, k);
    }
    return x;
}

// e^(m): scaled until small, a Taylor series of 30 terms, squared back.
Linear exponential(Linear m) {
    Real norm = 0;
    for (Real x : m.a)
        norm = std::max(norm, std::fabs(x));
    int squarings = 0;
    while (norm * Real(m.n) > Real(0.05)) {
        norm /= 2;
        ++squarings;
    }
    for (Real& x : m.a)
        x = std::ldexp(x, -squarings);
    Linear sum = identity(m.n), term = identity(m.n);
    for (int k = 1; k <= 30; ++k) {
        term = times(term, m);
        for (Real& x : term.a)
            x /= k;
        for (std::size_t i = 0; i < sum.a.size(); ++i)
            sum.a[i] += term.a[i];
    }
    for (int i = 0; i < squarings; ++i)
        sum = times(sum, sum);
    return sum;
}

// The nodes of a whole path: the chain's, then the sink's if it has
// capacitance; dT/dt = A·T + b·P, the power entering node 0.
struct Nodes {
    Linear a;
    std::vector<Real> b;
    // The case: the node between the chain's last r and Rcs, as a weighted
    // mean of the last node (weight `lastShare`) and the sink node or the air.
    Real lastShare = 0;
    bool sinkNode = false;
};

// held: the case at the ambient, as a data sheet measures Zth.
Nodes nodesOf(const Chain& chain, bool held, Real rcs, Real rsa, Real csa) {
    const std::size_t m = chain.c.size();
    const bool sink = !held && csa > 0 && rsa > 0;
    const std::size_t n = m + (sink ? 1 : 0);
    std::vector<Real> g(n * n, 0), c(n, 0);
    auto link = [&](std::size_t i, std::size_t j, Real conductance) {
        g[i * n + i] += conductance;
        g[j * n + j] += conductance;
        g[i * n + j] -= conductance;
        g[j * n + i] -= conductance;
    };
    for (std::size_t k = 0; k < m; ++k)
        c[k] = chain.c[k];
    for (std::size_t k = 0; k + 1 < m; ++k)
        link(k, k + 1, 1 / chain.r[k]);
    const Real last = chain.r[m - 1];
    Nodes nodes;
    if (held) {
        g[(m - 1) * n + m - 1] += 1 / last;
        nodes.lastShare = 0;
    } else if (sink) {
        link(m - 1, m, 1 / (last + rcs));
        g[m * n + m] += 1 / rsa;
        c[m] = csa;
        nodes.lastShare = rcs / (last + rcs);
        nodes.sinkNode = true;
    } else {
        g[(m - 1) * n + m - 1] += 1 / (last + rcs + rsa);
        nodes.lastShare = (rcs + rsa) / (last + rcs + rsa);
    }
    nodes.a = Linear{n, std::vector<Real>(n * n, 0)};
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            nodes.a.at(i, j) = -g[i * n + j] / c[i];
    nodes.b.assign(n, 0);
    nodes.b[0] = 1 / c[0];
    return nodes;
}

struct TruthAt {
    Real peak = 0;   // Tj at the end of a pulse, per watt
    Real lowest = 0; // Tj at the end of the pause, per watt
    Real tc = 0;     // the case at the end of a pulse, per watt
};

TruthAt truthOf(const Nodes& nodes, Real tp, std::optional<Real> period) {
    const std::size_t n = nodes.a.n;
    // The steady state of a constant watt: A·x* + b = 0.
    Linear minusA = nodes.a;
    for (Real& x : minusA.a)
        x = -x;
    const std::vector<Real> steady = solve(minusA, nodes.b);
    auto scaled = [](Linear m, Real t) {
        for (Real& x : m.a)
            x *= t;
        return m;
    };
    const Linear on = exponential(scaled(nodes.a, tp));
    std::vector<Real> start(n, 0);
    Linear off = identity(n);
    if (period) {
        off = exponential(scaled(nodes.a, *period - tp));
        // start = off·(x* + on·(start − x*)): (I − off·on)·start = off·(I − on)·x*.
        const Linear offOn = times(off, on);
        Linear lhs = identity(n);
        for (std::size_t i = 0; i < lhs.a.size(); ++i)
            lhs.a[i] -= offOn.a[i];
        std::vector<Real> rhs = steady;
        const std::vector<Real> onSteady = applyTo(on, steady);
        for (std::size_t i = 0; i < n; ++i)
            rhs[i] -= onSteady[i];
        start = solve(lhs, applyTo(off, rhs));
    }
    std::vector<Real> diff(n);
    for (std::size_t i = 0; i < n; ++i)
        diff[i] = start[i] - steady[i];
    const std::vector<Real> moved = applyTo(on, diff);
    std::vector<Real> end(n);
    for (std::size_t i = 0; i < n; ++i)
        end[i] = steady[i] + moved[i];
    TruthAt truth;
    truth.peak = end[0];
    truth.lowest = period ? applyTo(off, end)[0] : 0;
    const std::size_t last = nodes.sinkNode ? n - 2 : n - 1;
    const Real beyond = nodes.sinkNode ? end[n - 1] : 0;
    truth.tc = beyond + (end[last] - beyond) * nodes.lastShare;
    return truth;
}

// ------------------------------------------------------------ the data

double fourFigures(double x) {
    if (!(x > 0))
        return x;
    const double scale = std::pow(10.0, std::floor(std::log10(x)) - 3);
    return std::round(x / scale) * scale;
}

struct DataSheet {
    std::vector<Stage> stages;
    double worst = 0; // the largest relative deviation from the truth's Zth
};

// The maker's table: the truth's case-held Zth at 30 widths over its time
// constants, fitted with fewer pairs than the chain has layers, rounded to
// four figures; nothing when no fit is within the data's precision.
std::optional<DataSheet> dataSheetOf(const Chain& chain, Real fastest, Real slowest) {
    const Nodes held = nodesOf(chain, true, 0, 0, 0);
    std::vector<CurvePoint> points;
    const Real from = std::log10(fastest) - 1, to = std::log10(slowest) + 1;
    for (int k = 0; k < 30; ++k) {
        const Real t = std::pow(Real(10), from + (to - from) * k / 29);
        points.push_back({double(t), double(truthOf(held, t, std::nullopt).peak)});
    }
    Real rth = 0;
    for (Real r : chain.r)
        rth += r;
    const auto fit = fitFoster(points, double(rth));
    if (!fit)
        return std::nullopt;
    DataSheet sheet;
    for (const Stage& s : fit->stages)
        sheet.stages.push_back({fourFigures(s.r), fourFigures(s.tau)});
    for (const CurvePoint& p : points)
        sheet.worst = std::max(sheet.worst, std::fabs(zth(sheet.stages, p.t) / p.zth - 1));
    if (sheet.worst > kZthPrecision || sheet.stages.size() >= chain.c.size() + 1)
        return std::nullopt;
    return sheet;
}

Real logUniform(std::mt19937_64& random, Real from, Real to) {
    return std::pow(Real(10),
                    std::uniform_real_distribution<double>(double(from), double(to))(random));
}

// A chain of 2 to 6 layers, R and C over decades, now and then a layer of
// tiny R and huge C, or several alike.
Chain randomChain(std::mt19937_64& random) {
    const int layers = std::uniform_int_distribution<int>(2, 6)(random);
    const int kind = std::uniform_int_distribution<int>(0, 3)(random);
    Chain chain;
    for (int k = 0; k < layers; ++k) {
        chain.c.push_back(logUniform(random, -4, 1.5));
        chain.r.push_back(logUniform(random, -2.5, 0.5));
    }
    if (kind == 1) {
        // A heavy, well-conducting layer, as a copper tab or a base plate.
        const int k = std::uniform_int_distribution<int>(0, layers - 1)(random);
        chain.c[k] = logUniform(random, 1, 3);
        chain.r[k] = logUniform(random, -4, -2.5);
    } else if (kind == 2) {
        for (int k = 1; k < layers; ++k) {
            chain.c[k] = chain.c[0];
            chain.r[k] = chain.r[0];
        }
    }
    return chain;
}

struct Ratios {
    std::vector<double> bound, ladder, single, train, chain;
    int rsaChecked = 0;
    int cases = 0, skipped = 0, ladderLow = 0;
};

double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1))];
}

} // namespace

class PulseBound : public QObject {
    Q_OBJECT

  private slots:
    void neverBelowAnyChainOfTheData();
    void hotterThanWhatTheDataLeavesOpen_data();
    void hotterThanWhatTheDataLeavesOpen();
    void unknownCsaIsTheHottest();
    void nearlyEqualTausAreTheMergedPair_data();
    void nearlyEqualTausAreTheMergedPair();
};

using Stages = std::vector<Stage>;
Q_DECLARE_METATYPE(Stages)

namespace {

const Stages kIrlb8721 = {
    {0.003454, 13.68748}, {0.17246, 7.21e-5}, {0.786312, 0.001227}, {1.368218, 0.007178}};

} // namespace

// Data sheets' networks whose own ladder runs cool, each against what the
// data cannot rule out, computed apart: the same network without the pair the
// Zth barely sees, the near-equal τ merged, the hottest Csa of a fine scan.
// Peaks in °C, Rsa max in °C/W, Ppk max in W; 0: not compared. Csa −1: empty.
void PulseBound::hotterThanWhatTheDataLeavesOpen_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("ppk");
    QTest::addColumn<double>("rcs");
    QTest::addColumn<double>("rsa");
    QTest::addColumn<double>("csa");
    QTest::addColumn<double>("ta");
    QTest::addColumn<double>("tjMax");
    QTest::addColumn<double>("hotPeak");
    QTest::addColumn<double>("hotRsaMax");
    QTest::addColumn<double>("hotPpkMax");
    QTest::newRow("IRLB8721, one pulse of 10 s") << kIrlb8721 << 10.0 << 0.0 << 30.0 << 0.5 << 2.0
                                                 << -1.0 << 40.0 << 175.0 << 184.9 << 1.67 << 0.0;
    QTest::newRow("IRLB8721, 1 s every 10 s") << kIrlb8721 << 1.0 << 10.0 << 40.0 << 0.5 << 2.0
                                              << 90.0 << 40.0 << 175.0 << 0.0 << 5.43 << 0.0;
    QTest::newRow("two tau 1 % apart")
        << Stages{{0.6, 0.01}, {0.5, 0.0101}} << 100.0 << 0.0 << 50.0 << 0.5 << 2.0 << -1.0 << 40.0
        << 250.0 << 220.0 << 0.0 << 0.0;
    QTest::newRow("four tau 1E-7 apart")
        << Stages{{0.5, 0.01}, {0.3, 0.0100001}, {0.2, 0.0100002}, {0.1, 0.0100003}} << 1.0 << 10.0
        << 50.0 << 0.5 << 2.0 << 200.0 << 40.0 << 150.0 << 107.5 << 10.5 << 0.0;
    QTest::newRow("four tau 5E-6 apart")
        << Stages{{0.001632, 0.0579456},
                  {0.001368, 0.0579459},
                  {0.05415, 0.057946},
                  {0.0003483, 0.0579457}}
        << 0.0183 << 0.062 << 100.0 << 0.5 << 2.2 << 8.09 << 40.0 << 150.0 << 122.5 << 0.0 << 133.0;
    QTest::newRow("a train hotter on a heavy sink")
        << Stages{{0.02148, 0.3362}, {0.04916, 0.3362}} << 0.9315 << 18.55 << 411.0 << 0.6732
        << 3.445 << -1.0 << 0.0 << 175.0 << 142.2 << 0.0 << 0.0;
}

void PulseBound::hotterThanWhatTheDataLeavesOpen() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    QFETCH(double, ppk);
    QFETCH(double, rcs);
    QFETCH(double, rsa);
    QFETCH(double, csa);
    QFETCH(double, ta);
    QFETCH(double, tjMax);
    QFETCH(double, hotPeak);
    QFETCH(double, hotRsaMax);
    QFETCH(double, hotPpkMax);
    const Pulse pulse{tp, period > 0 ? std::optional<double>(period) : std::nullopt};
    const double sinkCsa = csa < 0 ? 0 : csa;
    const LoadPath path = loadPath(network, SinkPath{rcs, rsa, sinkCsa});
    const double peak = ta + ppk * peakRise(path, pulse);
    const RsaMax found =
        rsaMax(loadPath(network, SinkPath{rcs, 0, sinkCsa}), pulse, ppk, ta, tjMax, rcs, sinkCsa);
    const double ppkMax = peakPowerMax(path, pulse, ta, tjMax);
    const double ladder = ta + ppk * (csa < 0 ? hottestLadderEstimate(network, rcs, rsa, pulse).rise
                                              : ladderPeakRise(network, {rcs, rsa, csa}, pulse));
    qInfo("peak %.2f °C (ladder %.2f), Rsa max %.3f, Ppk max %.1f", peak, ladder, found.rsa,
          ppkMax);
    // The hot values are given to the tenth and to three figures.
    if (hotPeak > 0)
        QVERIFY2(peak >= hotPeak - 0.05, qPrintable(QString::number(peak)));
    if (hotRsaMax > 0)
        QVERIFY2(found.outcome == RsaMax::Outcome::Found && found.rsa <= hotRsaMax * 1.005,
                 qPrintable(QString::number(found.rsa)));
    if (hotPpkMax > 0)
        QVERIFY2(ppkMax <= hotPpkMax * 1.005, qPrintable(QString::number(ppkMax)));
}

// With Csa unknown the bound is that of Csa = 0, and the ladder's estimate the
// hottest of a fine scan over 14 decades: the peak of a train is not monotone
// in Csa.
void PulseBound::unknownCsaIsTheHottest() {
    const SinkPath empty{0.5, 2, 0};
    for (const Pulse& pulse : {Pulse{10, std::nullopt}, Pulse{1, 10.0}, Pulse{0.9315, 18.55}}) {
        const double bound = peakRise(loadPath(kIrlb8721, empty), pulse);
        double scanned = ladderPeakRise(kIrlb8721, empty, pulse);
        for (int k = 0; k <= 560; ++k) {
            const SinkPath sink{0.5, 2, std::pow(10.0, -6 + k / 40.0)};
            QVERIFY(peakRise(loadPath(kIrlb8721, sink), pulse) <= bound);
            scanned = std::max(scanned, ladderPeakRise(kIrlb8721, sink, pulse));
        }
        const LadderEstimate hottest = hottestLadderEstimate(kIrlb8721, 0.5, 2, pulse);
        QVERIFY2(hottest.rise >= scanned * (1 - 1e-3),
                 qPrintable(QStringLiteral("%1 against %2").arg(hottest.rise).arg(scanned)));
    }
}

// Nearly equal τ, and equal ones, are the merged pair, to 1E−9 of the peak.
void PulseBound::nearlyEqualTausAreTheMergedPair_data() {
    QTest::addColumn<double>("apart");
    QTest::newRow("equal") << 0.0;
    QTest::newRow("1E-12 apart") << 1e-12;
    QTest::newRow("1E-10 apart") << 1e-10;
}

void PulseBound::nearlyEqualTausAreTheMergedPair() {
    QFETCH(double, apart);
    const Stages merged = {{0.9, 0.01}, {0.3, 2}};
    const Stages split = {{0.5, 0.01}, {0.4, 0.01 * (1 + apart)}, {0.3, 2}};
    for (const Pulse& pulse : {Pulse{0.05, std::nullopt}, Pulse{0.001, 0.01}, Pulse{1, 10}}) {
        for (const double csa : {0.0, 50.0}) {
            const SinkPath sink{0.5, 2, csa};
            const double a = peakRise(loadPath(split, sink), pulse);
            const double b = peakRise(loadPath(merged, sink), pulse);
            QVERIFY2(std::fabs(a / b - 1) <= 1e-9, qPrintable(QString::number(a / b - 1)));
            // The estimate too, whose ladder loses digits on close poles.
            const double la = ladderPeakRise(split, sink, pulse);
            const double lb = ladderPeakRise(merged, sink, pulse);
            QVERIFY2(std::fabs(la / lb - 1) <= 1e-9, qPrintable(QString::number(la / lb - 1)));
        }
    }
}

void PulseBound::neverBelowAnyChainOfTheData() {
    std::mt19937_64 random(20270105);
    Ratios ratios;
    for (int trial = 0; trial < 1500; ++trial) {
        const Chain chain = randomChain(random);
        // The chain's own time constants, roughly: each node's C times the
        // resistance from it to the case.
        Real fastest = 1e300, slowest = 0, fromCase = 0;
        for (std::size_t k = chain.c.size(); k-- > 0;) {
            fromCase += chain.r[k];
            fastest = std::min(fastest, chain.c[k] * chain.r[k]);
            slowest = std::max(slowest, chain.c[k] * fromCase);
        }
        const auto sheet = dataSheetOf(chain, fastest, slowest * 10);
        if (!sheet) {
            ++ratios.skipped;
            continue;
        }
        const Real rcs = logUniform(random, -2, 0.3), rsa = logUniform(random, -1, 1);
        const Real csa =
            std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 0 : logUniform(random, -2, 3);
        const Real tp = logUniform(random, std::log10(fastest) - 1, std::log10(slowest) + 1);
        std::optional<Real> period;
        if (std::uniform_int_distribution<int>(0, 2)(random) > 0)
            period = tp / logUniform(random, -3, -0.02);

        const TruthAt truth = truthOf(nodesOf(chain, false, rcs, rsa, csa), tp, period);
        const Pulse pulse{double(tp),
                          period ? std::optional<double>(double(*period)) : std::nullopt};
        for (const bool csaKnown : {true, false}) {
            const SinkPath sink{double(rcs), double(rsa), csaKnown ? double(csa) : 0.0};
            const LoadPath path = loadPath(sheet->stages, sink);
            const double bound = peakRise(path, pulse);
            const double allowed = double(truth.peak) * (1 - kZthPrecision);
            if (!(bound >= allowed))
                QFAIL(qPrintable(QStringLiteral("trial %1: bound %2 below the truth's %3 (Csa %4, "
                                                "tp %5, T %6)")
                                     .arg(trial)
                                     .arg(bound, 0, 'g', 6)
                                     .arg(double(truth.peak), 0, 'g', 6)
                                     .arg(csaKnown ? double(csa) : -1.0)
                                     .arg(double(tp))
                                     .arg(period ? double(*period) : 0.0)));
            QVERIFY2(caseRise(path, pulse) >= double(truth.tc) * (1 - kZthPrecision),
                     qPrintable(QStringLiteral("trial %1: Tc").arg(trial)));
            QVERIFY2(lowestRise(path, pulse) >= double(truth.lowest) * (1 - kZthPrecision),
                     qPrintable(QStringLiteral("trial %1: Tj min").arg(trial)));
            // The largest sink the bound allows: the truth on it within Tj max.
            const double ta = 40, tjMax = 150;
            const LoadPath device = loadPath(sheet->stages, SinkPath{sink.rcs, 0, sink.csa});
            const double ppk = 0.5 * (tjMax - ta) / peakRise(device, pulse);
            const RsaMax found = rsaMax(device, pulse, ppk, ta, tjMax, sink.rcs, sink.csa);
            if (found.outcome == RsaMax::Outcome::Found) {
                const Real onIt =
                    truthOf(nodesOf(chain, false, rcs, found.rsa, csa), tp, period).peak;
                QVERIFY2(
                    ppk * double(onIt) <= (tjMax - ta) / (1 - kZthPrecision),
                    qPrintable(QStringLiteral("trial %1: Rsa max %2").arg(trial).arg(found.rsa)));
                ++ratios.rsaChecked;
            }
            if (csaKnown) {
                LoadPath chainOnly = path;
                chainOnly.sure = {};
                ratios.chain.push_back(peakRise(onSink(chainOnly, sink), pulse) /
                                       double(truth.peak));
                ratios.bound.push_back(bound / double(truth.peak));
                // Below the data the short-time rule rises as a die does, faster
                // than a chain of lumps: apart.
                if (!shorterThanData(path, pulse.tp))
                    (period ? ratios.train : ratios.single).push_back(bound / double(truth.peak));
                if (qEnvironmentVariableIsSet("SHOW_WORST") && bound / double(truth.peak) > 5 &&
                    !shorterThanData(path, pulse.tp))
                    qInfo("ratio %.1f tp %g T %g rcs %g rsa %g csa %g rth %g tau* %g G %g dev %g "
                          "on %g truth %g layers %d",
                          bound / double(truth.peak), pulse.tp, pulse.period.value_or(0), sink.rcs,
                          sink.rsa, sink.csa, steadyResistance(sheet->stages), path.sure.slowestTau,
                          arrivedShare(path.device, path.rule, pulse.tp), deviceRise(path, pulse),
                          onwardsRise(path, pulse), double(truth.peak), int(chain.c.size()));
                const double ladder = ladderPeakRise(sheet->stages, sink, pulse);
                ratios.ladder.push_back(ladder / double(truth.peak));
                if (ladder < 0.98 * double(truth.peak))
                    ++ratios.ladderLow;
            }
        }
        ++ratios.cases;
    }
    qInfo("%d chains (%d more had no fit within %g %%): bound / truth median %.3f, 95th "
          "percentile %.3f, lowest %.4f; the data's own ladder / truth median %.3f, lowest "
          "%.3f, below 0.98 of the truth in %d",
          ratios.cases, ratios.skipped, 100 * kZthPrecision, quantile(ratios.bound, 0.5),
          quantile(ratios.bound, 0.95), quantile(ratios.bound, 0), quantile(ratios.ladder, 0.5),
          quantile(ratios.ladder, 0), ratios.ladderLow);
    qInfo(
        "where the data reaches, single pulses: median %.3f, 95th %.3f; trains: median %.3f, 95th %.3f",
        quantile(ratios.single, 0.5), quantile(ratios.single, 0.95), quantile(ratios.train, 0.5),
        quantile(ratios.train, 0.95));
    qInfo("the Foster chain / truth: median %.3f, 95th %.3f; Rsa max checked on %d sinks",
          quantile(ratios.chain, 0.5), quantile(ratios.chain, 0.95), ratios.rsaChecked);
    QVERIFY(ratios.cases > 500);
}

QTEST_APPLESS_MAIN(PulseBound)
#include "tst_pulse_bound.moc"
