// SPDX-License-Identifier: GPL-3.0-or-later
// The physics of a pulsed load: the closed forms against hand computations,
// against a step-by-step simulation of the network over many periods, and
// against the limits every network must reach.
#include "pulsed/foster_network.h"
#include "pulsed/pulse_curves.h"
#include "pulsed/pulse_design.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace calc::pulsed;

using Stages = std::vector<Stage>;
Q_DECLARE_METATYPE(Stages)

namespace {

// A sink so heavy it holds still for any period here.
constexpr double kHeavySink = 1e12;

// A period of 0 in a table row is one single pulse.
std::optional<double> periodOf(double period) {
    return period > 0 ? std::optional<double>(period) : std::nullopt;
}

bool near(double actual, double expected, double relative) {
    return std::abs(actual - expected) <= relative * std::max(std::abs(expected), 1e-300);
}

#define COMPARE_NEAR(actual, expected, relative)                                                   \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        if (!near(a_, e_, relative))                                                               \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(#actual)                                                     \
                                 .arg(a_, 0, 'g', 17)                                              \
                                 .arg(e_, 0, 'g', 17)));                                           \
    } while (false)

// Networks of various shapes for the checks that hold for any of them.
const std::vector<Stages> kNetworks = {
    {{1, 1}},
    {{0.2, 0.001}, {0.8, 0.05}},
    {{0.05, 1e-5}, {0.3, 3e-4}, {0.6, 2e-3}, {0.5, 1e-2}},
    {{0.3, 0}, {1, 0.2}},
    {{5, 0.01}, {40, 1}, {80, 20}},
    {{0.01, 1e-6},
     {0.02, 1e-5},
     {0.04, 1e-4},
     {0.08, 1e-3},
     {0.1, 1e-2},
     {0.2, 0.1},
     {0.4, 1},
     {0.8, 10}},
};

// The steady state of a train found the long way: every stage stepped by
// Δt, exactly for a power held during the step,
//   θi ← θi·e^(−Δt/τi) + P·Ri·(1 − e^(−Δt/τi)),
// P = 1 during the pulse (k steps) and 0 in the pause (n − k steps), period
// after period from rest until the peak stops changing.
struct Simulation {
    Stages network;
    double dt;
    int pulseSteps;
    int periodSteps;
    std::vector<double> theta = std::vector<double>(network.size(), 0.0);

    void step(double power) {
        for (std::size_t i = 0; i < network.size(); ++i) {
            const double decay = network[i].tau == 0 ? 0 : std::exp(-dt / network[i].tau);
            theta[i] = theta[i] * decay + power * network[i].r * (1 - decay);
        }
    }
    double rise() const {
        double sum = 0;
        for (double t : theta)
            sum += t;
        return sum;
    }
    // Runs one period; gives its peak (the end of the pulse).
    double period() {
        for (int s = 0; s < pulseSteps; ++s)
            step(1);
        const double peak = rise();
        for (int s = pulseSteps; s < periodSteps; ++s)
            step(0);
        return peak;
    }
    void settle() {
        double last = -1;
        for (int p = 0; p < 1000000; ++p) {
            const double peak = period();
            if (std::abs(peak - last) <= 1e-15 * peak)
                return;
            last = peak;
        }
        QFAIL("the simulation did not settle");
    }
};

} // namespace

class TestPulsePhysics : public QObject {
    Q_OBJECT

  private slots:
    void usableNetworks_data();
    void usableNetworks();
    void handComputedRises_data();
    void handComputedRises();
    void temperatures_data();
    void temperatures();
    void sinkForThePulse_data();
    void sinkForThePulse();
    void limitsMeetTjMaxExactly();
    void shortPulsesFollowTheSlopeBelowTheData();
    void simulationReachesTheClosedForm_data();
    void simulationReachesTheClosedForm();
    void zthTendsToTheSteadyResistance();
    void zeffTendsToTheSteadyResistanceAsTheDutyTendsToOne();
    void aTrainIsNeverCoolerThanOnePulse();
    void junctionSeriesShowsThePeakAndTheLowest_data();
    void junctionSeriesShowsThePeakAndTheLowest();
    void onePulseSeriesRisesAndCools();
    void zthCurveSamplesTheNetwork();
    void zthCurveSpanHoldsEveryStage();
};

void TestPulsePhysics::usableNetworks_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<bool>("usable");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("one stage") << Stages{{1, 1}} << true;
    QTest::newRow("eight stages") << kNetworks.back() << true;
    QTest::newRow("a stage without capacitance") << Stages{{0.3, 0}, {1, 1}} << true;
    QTest::newRow("no stage") << Stages{} << false;
    Stages nine = kNetworks.back();
    nine.push_back({1, 100});
    QTest::newRow("nine stages") << nine << false;
    QTest::newRow("resistance 0") << Stages{{0, 1}} << false;
    QTest::newRow("negative resistance") << Stages{{-1, 1}} << false;
    QTest::newRow("negative time constant") << Stages{{1, -1}} << false;
    QTest::newRow("resistance not a number") << Stages{{nan, 1}} << false;
    QTest::newRow("endless time constant") << Stages{{1, inf}} << false;
}

void TestPulsePhysics::usableNetworks() {
    QFETCH(Stages, network);
    QFETCH(bool, usable);
    QCOMPARE(calc::pulsed::usable(network), usable);
}

// Peak (Zeff) and lowest rise per watt, worked out by hand, e = e^−1:
void TestPulsePhysics::handComputedRises_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period"); // 0: one single pulse
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("lowest");

    // 1 − e^−1 = 1 − 0.367879441171442 = 0.632120558828558; from rest: lowest 0.
    QTest::newRow("one stage, one pulse of one time constant")
        << Stages{{1, 1}} << 1.0 << 0.0 << 0.632120558828558 << 0.0;
    // 0.5·(1 − e^−10) + 1.5·(1 − e^−0.1)
    // = 0.5·0.999954600070238 + 1.5·0.0951625819640404 = 0.499977300035119 + 0.142743872946061.
    QTest::newRow("two stages, one pulse")
        << Stages{{0.5, 0.01}, {1.5, 1}} << 0.1 << 0.0 << 0.642721172981179 << 0.0;
    // 0.3 at once, + 0.632120558828558 of the other stage.
    QTest::newRow("a stage without capacitance, one pulse")
        << Stages{{0.3, 0}, {1, 1}} << 1.0 << 0.0 << 0.932120558828558 << 0.0;
    // (1 − e^−1)/(1 − e^−2) = 1/(1 + e^−1) = 1/1.367879441171442 = 0.731058578630005;
    // lowest: that times e^−1 = 0.268941421369995 (the two add up to R at D = 0.5).
    QTest::newRow("one stage, D = 0.5")
        << Stages{{1, 1}} << 1.0 << 2.0 << 0.731058578630005 << 0.268941421369995;
    // 2·(1 − e^−0.2)/(1 − e^−2) = 2·0.181269246922018/0.864664716763387 = 0.419282164306519;
    // lowest: that times e^−1.8 = 0.419282164306519·0.165298888221587 = 0.0693068756110082.
    QTest::newRow("one stage, D = 0.1")
        << Stages{{2, 0.5}} << 0.1 << 1.0 << 0.419282164306519 << 0.0693068756110082;
    // tp 2 ms, T 20 ms: 0.2·(1 − e^−2)/(1 − e^−20) + 0.8·(1 − e^−0.04)/(1 − e^−0.4)
    // = 0.2·0.864664716763387/0.999999997938846 + 0.8·0.0392105608476768/0.329679953964361
    // = 0.172932943709119 + 0.0951481832636160;
    // lowest: 0.172932943709119·e^−18 + 0.0951481832636160·e^−0.36
    // = 0.0000000026338 + 0.0663826349317.
    QTest::newRow("two stages, D = 0.1") << Stages{{0.2, 0.001}, {0.8, 0.05}} << 0.002 << 0.02
                                         << 0.268081126972735 << 0.0663826375654579;
    // tp 10 ms, T 20 ms: 0.2·(1 − e^−10)/(1 − e^−20) + 0.8·(1 − e^−0.2)/(1 − e^−0.4)
    // = 0.2·0.999954601/0.999999998 + 0.8/(1 + e^−0.2) = 0.199990921 + 0.439867198;
    // lowest: 0.199990921·e^−10 + 0.439867198·e^−0.2 = 0.000009080 + 0.360132802.
    QTest::newRow("two stages, D = 0.5") << Stages{{0.2, 0.001}, {0.8, 0.05}} << 0.01 << 0.02
                                         << 0.639858118276242 << 0.360141881723758;
    // 0.3 during the pulse and 0 after it, + the single stage at D = 0.5 above.
    QTest::newRow("a stage without capacitance, D = 0.5")
        << Stages{{0.3, 0}, {1, 1}} << 1.0 << 2.0 << 1.031058578630005 << 0.268941421369995;
    // a = 1e−9, b = 1e−8: (a − a²/2)/(b − b²/2) = 0.1·(1 − 5e−10)/(1 − 5e−9) = 0.10000000045;
    // lowest: that times e^−9e−9 = 0.10000000045·(1 − 9e−9) = 0.09999999955. Written
    // 1 − e^(−x), both would be wrong from the 8th digit.
    QTest::newRow("a pulse far shorter than the time constant")
        << Stages{{1, 1e6}} << 1e-3 << 1e-2 << 0.10000000045 << 0.09999999955;
    // tp/τ = 3.3e−321 and T/τ = 3.3e−320 are subnormal, a few thousand steps of the
    // smallest double: their quotient is off by 1e−4, yet the stage sits at D·R = 0.1
    // and does not move within a period.
    QTest::newRow("a time constant beyond any period")
        << Stages{{1, 3e300}} << 1e-20 << 1e-19 << 0.1 << 0.1;
    // tp/τ and T/τ underflow to 0: (1 − e^0)/(1 − e^0) would be 0/0; the limit is D·R = 0.1.
    QTest::newRow("a time constant whose ratios underflow")
        << Stages{{1, 1e300}} << 1e-30 << 1e-29 << 0.1 << 0.1;
    // e^(−1e300): the stage is full in the pulse and empty after it.
    QTest::newRow("a time constant below any pulse")
        << Stages{{1, 1e-300}} << 1.0 << 2.0 << 1.0 << 0.0;
}

void TestPulsePhysics::handComputedRises() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    QFETCH(double, peak);
    QFETCH(double, lowest);
    COMPARE_NEAR(zeff(network, tp, periodOf(period)), peak, 1e-12);
    if (lowest == 0)
        QCOMPARE(lowestRise(network, tp, periodOf(period)), 0.0);
    else
        COMPARE_NEAR(lowestRise(network, tp, periodOf(period)), lowest, 1e-12);
}

// Tc, Tj peak, Tj lowest, margin and Ppk max, by hand.
void TestPulsePhysics::temperatures_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("ppk");
    QTest::addColumn<double>("ta");
    QTest::addColumn<double>("tjMax");
    QTest::addColumn<bool>("toCase");
    QTest::addColumn<double>("rcs");
    QTest::addColumn<double>("rsa");
    QTest::addColumn<double>("tc");
    QTest::addColumn<double>("tjPeak");
    QTest::addColumn<double>("tjLowest");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("ppkMax");

    // On the heavy sink, straight on the case: Tc = 40 + 0.5·50·1.5 = 77.5; peak 77.5 +
    // 50·0.731058578630005 = 114.05292893150; lowest 77.5 + 50·0.268941421369995 =
    // 90.94707106850; margin 150 − 114.0529 = 35.9471; Ppk max = (150 − 40)/(0.5·1.5 +
    // 0.731058578630005) = 110/1.481058578630005 = 74.271201414431.
    QTest::newRow("train on a heavy sink, D = 0.5")
        << Stages{{1, 1}} << 1.0 << 2.0 << 50.0 << 40.0 << 150.0 << true << 0.0 << 1.5 << 77.5
        << 114.05292893150025 << 90.94707106849975 << 35.94707106849975 << 74.271201414431;
    // Tc = 25 + 0.1·200·(0.2 + 3) = 89; peak 89 + 200·0.268081126972735 = 142.616225394547;
    // lowest 89 + 200·0.0663826375654579 = 102.276527513092; margin 175 − 142.6162 = 32.3838;
    // A sink so heavy (Csa 1E12 J/°C) that it holds still during a period, straight on the
    // case (Rcs 0): the sink at Ta + D·Ppk·Rsa = 25 + 0.1·200·3 = 85, the network's rise on
    // it. Zeff = 0.2·(1 − e^−2)/(1 − e^−20) + 0.8·(1 − e^−0.04)/(1 − e^−0.4) = 0.268081126972735;
    // peak 85 + 200·that = 138.616225394547; lowest 85 + 200·0.066382637... = 98.276527513092;
    // Ppk max = 150/(0.1·3 + 0.268081126972735) = 264.046793455962.
    QTest::newRow("train on a heavy sink, D = 0.1")
        << Stages{{0.2, 0.001}, {0.8, 0.05}} << 0.002 << 0.02 << 200.0 << 25.0 << 175.0 << true
        << 0.0 << 3.0 << 85.0 << 138.616225394547 << 98.276527513092 << 36.383774605453
        << 264.046793455962;
    // One pulse on the heavy sink heats it by nothing: Tc = Ta = 25. Zth(2 ms) = 0.2·(1 − e^−2) +
    // 0.8·(1 − e^−0.04) = 0.172932943352677 + 0.0313684486781415 = 0.204301392030819; peak 25 +
    // 200·that = 65.8602784061638; lowest: Ta; Ppk max = 150/0.204301392030819 = 734.209387948627.
    QTest::newRow("one pulse on a sink")
        << Stages{{0.2, 0.001}, {0.8, 0.05}} << 0.002 << 0.0 << 200.0 << 25.0 << 175.0 << true
        << 0.0 << 3.0 << 25.0 << 65.8602784061638 << 25.0 << 109.139721593836 << 734.209387948627;
    // A small device on its board, the network to the ambient: Tc = Ta. tp 50 ms, T 0.5 s:
    // Zeff = 5·(1 − e^−5)/(1 − e^−50) + 40·(1 − e^−0.05)/(1 − e^−0.5) + 80·(1 − e^−0.0025)
    // /(1 − e^−0.025) = 4.966310 + 4.958005 + 8.090300 = 18.014615; peak 25 + 1.5·18.014615;
    // lowest: 4.966310·e^−45 + 4.958005·e^−0.45 + 8.090300·e^−0.0225 = 0 + 3.161364 + 7.910300,
    // 25 + 1.5·11.071664; Ppk max = 125/18.014615 = 6.938811.
    QTest::newRow("train, network to the ambient")
        << Stages{{5, 0.01}, {40, 1}, {80, 20}} << 0.05 << 0.5 << 1.5 << 25.0 << 150.0 << false
        << 0.0 << 0.0 << 25.0 << 52.0219225007501 << 41.6074961269806 << 97.9780774992499
        << 6.93881051560248;
}

void TestPulsePhysics::temperatures() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    QFETCH(double, ppk);
    QFETCH(double, ta);
    QFETCH(double, tjMax);
    QFETCH(bool, toCase);
    QFETCH(double, rcs);
    QFETCH(double, rsa);
    QFETCH(double, tc);
    QFETCH(double, tjPeak);
    QFETCH(double, tjLowest);
    QFETCH(double, margin);
    QFETCH(double, ppkMax);
    const Pulse pulse{tp, periodOf(period)};
    const auto sink =
        toCase ? std::optional<SinkPath>(SinkPath{rcs, rsa, kHeavySink}) : std::nullopt;
    const LoadPath path = loadPath(network, sink);
    const PulseTemperatures t = pulseTemperatures(path, pulse, ppk, ta, tjMax);
    COMPARE_NEAR(t.tc, tc, 1e-9);
    COMPARE_NEAR(t.tjPeak, tjPeak, 1e-9);
    COMPARE_NEAR(t.tjLowest, tjLowest, 1e-9);
    COMPARE_NEAR(t.margin, margin, 1e-9);
    COMPARE_NEAR(peakPowerMax(path, pulse, ta, tjMax), ppkMax, 1e-9);
}

// Rsa max and what it says when there is none, by hand (Rcs as in each row):
void TestPulsePhysics::sinkForThePulse_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("ppk");
    QTest::addColumn<double>("ta");
    QTest::addColumn<double>("tjMax");
    QTest::addColumn<double>("rcs");
    QTest::addColumn<double>("csa");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("rsa");
    QTest::addColumn<double>("excess");
    const int found = static_cast<int>(RsaMax::Outcome::Found);
    const int notPositive = static_cast<int>(RsaMax::Outcome::NotPositive);
    const int anySink = static_cast<int>(RsaMax::Outcome::AnySink);

    // On a heavy sink straight on the case the sink holds still at Ta + D·Ppk·Rsa:
    // Rsa max = (Tj max − Ta − Ppk·Zeff)/(D·Ppk) = (150 − 40 − 50·0.731058578630005)/25
    // = 2.93788284273999; excess on Rsa 0: 40 + 36.5529289315003 − 150 = −73.4470710684998.
    QTest::newRow("a sink exists, D = 0.5")
        << Stages{{1, 1}} << 1.0 << 2.0 << 50.0 << 40.0 << 150.0 << 0.0 << kHeavySink << found
        << 2.93788284273999 << -73.4470710684998;
    // (175 − 25 − 200·0.268081126972735)/(0.1·200) = 4.81918873027265; excess
    // 25 + 53.616225394547 − 175 = −96.383774605453.
    QTest::newRow("a sink exists, D = 0.1")
        << Stages{{0.2, 0.001}, {0.8, 0.05}} << 0.002 << 0.02 << 200.0 << 25.0 << 175.0 << 0.0
        << kHeavySink << found << 4.81918873027265 << -96.383774605453;
    // The pulse alone: 40 + 200·0.731058578630005 = 186.211715726001 > 150.
    QTest::newRow("the pulse alone passes Tj max")
        << Stages{{1, 1}} << 1.0 << 2.0 << 200.0 << 40.0 << 150.0 << 0.0 << kHeavySink
        << notPositive << 0.0 << 36.211715726001;
    // One pulse of 50 J into C = 1 J/°C (R 1, τ 1) and a sink of 10 J/°C through Rcs 0.5:
    // whatever Rsa, the junction stays below Ta + Ppk·(R + Rcs) + energy/Csa = 40 + 75 + 5
    // = 120 < 150. On Rsa 0 the path is the ladder to the case: 1·(1 − e^−1)·50 ... below that.
    QTest::newRow("one pulse within Tj max on any sink")
        << Stages{{1, 1}} << 1.0 << 0.0 << 50.0 << 40.0 << 150.0 << 0.5 << 10.0 << anySink << 0.0
        << std::numeric_limits<double>::quiet_NaN();
}

void TestPulsePhysics::sinkForThePulse() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    QFETCH(double, ppk);
    QFETCH(double, ta);
    QFETCH(double, tjMax);
    QFETCH(double, rcs);
    QFETCH(double, csa);
    QFETCH(int, outcome);
    QFETCH(double, rsa);
    QFETCH(double, excess);
    const RsaMax r = rsaMax(loadPath(network, SinkPath{rcs, 0, csa}), {tp, periodOf(period)}, ppk,
                            ta, tjMax, rcs, csa);
    QCOMPARE(static_cast<int>(r.outcome), outcome);
    if (rsa != 0)
        COMPARE_NEAR(r.rsa, rsa, 1e-9);
    if (!std::isnan(excess))
        COMPARE_NEAR(r.excess, excess, 1e-9);
}

// Ppk max and Rsa max each put the peak on Tj max, for every network and duty
// cycle: the three computations agree with one another.
void TestPulsePhysics::limitsMeetTjMaxExactly() {
    const double ta = 40, tjMax = 150, rcs = 0.3, csa = 50;
    for (const Stages& network : kNetworks) {
        for (double duty : {0.0, 0.01, 0.2, 0.5, 0.9, 1.0}) {
            const Pulse pulse{1e-3, duty > 0 ? periodOf(1e-3 / duty) : std::nullopt};
            const LoadPath path = loadPath(network, SinkPath{rcs, 1.2, csa});
            const double ppk = peakPowerMax(path, pulse, ta, tjMax);
            QVERIFY(ppk > 0);
            QVERIFY(std::abs(pulseTemperatures(path, pulse, ppk, ta, tjMax).margin) <
                    1e-12 * tjMax);

            const RsaMax r = rsaMax(loadPath(network, SinkPath{rcs, 0, csa}), pulse, ppk / 2, ta,
                                    tjMax, rcs, csa);
            const auto marginOn = [&](double rsa) {
                return pulseTemperatures(loadPath(network, SinkPath{rcs, rsa, csa}), pulse, ppk / 2,
                                         ta, tjMax)
                    .margin;
            };
            COMPARE_NEAR(r.excess, -marginOn(0), 1e-12);
            if (r.outcome == RsaMax::Outcome::AnySink) {
                QVERIFY(!pulse.period);
                QVERIFY(marginOn(kNoSinkRsa) >= 0);
                continue;
            }
            QCOMPARE(r.outcome, RsaMax::Outcome::Found);
            // Within Tj max on the Rsa found, past it a little above.
            QVERIFY(marginOn(r.rsa) >= 0);
            QVERIFY(marginOn(r.rsa) < 1e-9 * tjMax);
            QVERIFY(marginOn(r.rsa * (1 + 1e-9)) < marginOn(r.rsa));
        }
    }
}

// Below the earliest time the data covers a pulse's own rise follows the
// curve's log-log slope there, never steeper than ½, never below the network;
// above it the network alone.
void TestPulsePhysics::shortPulsesFollowTheSlopeBelowTheData() {
    const Stages network = {{0.17246, 7.21e-5}, {0.786312, 0.001227}, {1.368218, 0.007178}};
    const LoadPath path = loadPath(network, SinkPath{0.5, 2, 90});
    QCOMPARE(path.rule.from, 7.21e-5);
    // By hand at t0 = 7.21E-5 s: Zth = 0.17246·(1 − e^−1) + 0.786312·(1 − e^−0.0587612)
    // + 1.368218·(1 − e^−0.0100446) = 0.109016 + 0.044870 + 0.013674 = 0.167560 °C/W;
    // t·Zth' = 0.17246·e^−1 + 0.786312·0.0587612·e^−0.0587612 + 1.368218·0.0100446·e^−0.0100446
    // = 0.063444 + 0.043564 + 0.013606 = 0.120614: slope 0.71983, taken as ½.
    COMPARE_NEAR(path.rule.zthFrom, 0.167563, 2e-6);
    QCOMPARE(path.rule.slope, 0.5);
    for (double tp : {1e-9, 1e-7, 1e-5, 7e-5}) {
        QVERIFY(shorterThanData(path, tp));
        const double rule = path.rule.zthFrom * std::sqrt(tp / 7.21e-5);
        COMPARE_NEAR(deviceRise(path, {tp, std::nullopt}), rule, 1e-12);
        QVERIFY(rule > zth(network, tp));
        // In a train: what the earlier pulses left, on top of the rule.
        const Pulse train{tp, tp / 0.1};
        COMPARE_NEAR(deviceRise(path, train),
                     zeff(network, tp, train.period) - zth(network, tp) + rule, 1e-12);
        QVERIFY(peakRise(path, train) >= pathPeakRise(path, train));
    }
    for (double tp : {7.21e-5, 1e-3, 1.0}) {
        QVERIFY(!shorterThanData(path, tp));
        QCOMPARE(peakRise(path, {tp, std::nullopt}), pathPeakRise(path, {tp, std::nullopt}));
    }
    // A curve already flattening where the data starts: its own slope, 0.25 by hand
    // (one stage of 1 at τ 1 µs, already full, and 3 at 1 s: at t0 = 1 µs, Zth =
    // 0.632121 + 3·1e-6 = 0.632124, t·Zth' = 0.367879 + 3e-6: slope 0.58198 → ½; from a
    // first point of 0.1 s instead: Zth = 1 + 3·0.0951626 = 1.285488, t·Zth' = 3·0.1·0.904837
    // = 0.271451: slope 0.211166).
    const LoadPath fitted = loadPath(Stages{{1, 1e-6}, {3, 1}}, std::nullopt, 0.1);
    QCOMPARE(fitted.rule.from, 0.1);
    COMPARE_NEAR(fitted.rule.slope, 0.211166, 1e-6);
    // At 0.01 s the rule gives 1.285488·0.1^0.211166 = 0.790500, and 0.000322 at
    // 1 ns; the network's 1 + 3·(1 − e^−0.01) = 1.029850 and 1 + 3E−9 stand above it.
    COMPARE_NEAR(fitted.rule.zth(0.01), 0.7905, 1e-5);
    COMPARE_NEAR(deviceRise(fitted, {0.01, std::nullopt}), 1.02985, 1e-5);
    // A stage without capacitance rises at once: the rule never takes it below that.
    const LoadPath instant = loadPath(Stages{{1, 0}, {0.01, 1e-3}}, std::nullopt);
    COMPARE_NEAR(peakRise(instant, {1e-9, std::nullopt}), 1 + 1e-8, 1e-12);
    // Without capacitance there is no earliest time, and no rule.
    QVERIFY(!shorterThanData(loadPath(Stages{{1, 0}}, std::nullopt), 1e-12));
}

void TestPulsePhysics::simulationReachesTheClosedForm_data() {
    // Steps of a power of two: tp, T and the series' instants fall on them exactly.
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("pulseSteps");
    QTest::addColumn<int>("periodSteps");

    QTest::newRow("one stage, D = 0.5") << kNetworks[0] << 0x1p-7 << 100 << 200;
    QTest::newRow("two stages, D = 0.1") << kNetworks[1] << 0x1p-13 << 20 << 200;
    QTest::newRow("four stages, D = 0.25") << kNetworks[2] << 0x1p-17 << 25 << 100;
    QTest::newRow("a stage without capacitance, D = 0.3") << kNetworks[3] << 0x1p-7 << 30 << 100;
    QTest::newRow("to the ambient, D = 0.02") << kNetworks[4] << 0x1p-7 << 2 << 100;
    QTest::newRow("eight stages, D = 0.75") << kNetworks[5] << 0.5 << 30 << 40;
    QTest::newRow("one stage, D = 0.99") << Stages{{2, 0.05}} << 0x1p-10 << 99 << 100;
}

// The simulation settles period after period on the closed forms' peak and
// lowest, and on the time series at every step of two more periods.
void TestPulsePhysics::simulationReachesTheClosedForm() {
    QFETCH(Stages, network);
    QFETCH(double, dt);
    QFETCH(int, pulseSteps);
    QFETCH(int, periodSteps);
    Simulation simulation{network, dt, pulseSteps, periodSteps};
    simulation.settle();
    const double tp = pulseSteps * dt;
    const double period = periodSteps * dt;
    const double peak = simulation.period();
    const double lowest = simulation.rise();
    COMPARE_NEAR(peak, zeff(network, tp, period), 1e-9);
    COMPARE_NEAR(lowest, lowestRise(network, tp, period), 1e-9);

    // Instants on the steps: 2·periodSteps + 1 of them over two periods. At an
    // edge the simulation holds the value just before it, the first of the
    // series' two points there.
    const LoadPath path = loadPath(network, std::nullopt);
    const auto series = junctionSeries(path, {tp, period}, 1, 0, 2 * periodSteps + 1);
    std::vector<double> stepped{simulation.rise()};
    for (int p = 0; p < 2; ++p) {
        for (int s = 0; s < periodSteps; ++s) {
            simulation.step(s < pulseSteps ? 1 : 0);
            stepped.push_back(simulation.rise());
        }
    }
    double lastT = -1;
    int compared = 0;
    for (const TimePoint& point : series) {
        if (point.t == lastT)
            continue;
        lastT = point.t;
        const double steps = point.t / dt;
        const auto index = static_cast<std::size_t>(std::lround(steps));
        QVERIFY2(std::abs(steps - static_cast<double>(index)) < 1e-6, "an instant off the steps");
        // While a pulse shorter than the network is on, the short-pulse rule
        // raises its own rise.
        const double s = point.t - std::floor(point.t / period) * period;
        const bool on = s > 0 && s <= tp;
        const double raised = on && shorterThanData(path, s)
                                  ? std::max(0.0, shortPulseRise(path, s) - zth(network, s))
                                  : 0.0;
        COMPARE_NEAR(point.tj, stepped.at(index) + raised, 1e-9);
        ++compared;
    }
    QCOMPARE(compared, 2 * periodSteps + 1);
}

void TestPulsePhysics::zthTendsToTheSteadyResistance() {
    for (const Stages& network : kNetworks) {
        double slowest = 0;
        for (const Stage& stage : network)
            slowest = std::max(slowest, stage.tau);
        const double sum = steadyResistance(network);
        QCOMPARE(zth(network, 0), 0.0);
        COMPARE_NEAR(zth(network, 1e3 * slowest), sum, 1e-12);
        COMPARE_NEAR(zth(network, std::numeric_limits<double>::infinity()), sum, 1e-15);
        // Zth only grows with the pulse.
        double last = 0;
        for (double t = 1e-7; t < 1e3; t *= 1.5) {
            const double z = zth(network, t);
            QVERIFY(z >= last);
            QVERIFY(z <= sum * (1 + 1e-15));
            last = z;
        }
    }
}

void TestPulsePhysics::zeffTendsToTheSteadyResistanceAsTheDutyTendsToOne() {
    for (const Stages& network : kNetworks) {
        const double sum = steadyResistance(network);
        // The stages without capacitance are cold after any pause; the others
        // cool no faster than the fastest of them.
        double fastest = 1e300, instant = 0;
        for (const Stage& stage : network) {
            if (stage.tau == 0)
                instant += stage.r;
            else
                fastest = std::min(fastest, stage.tau);
        }
        for (double tp : {1e-6, 1e-3, 1.0, 100.0}) {
            const double period = tp / (1 - 1e-12);
            COMPARE_NEAR(zeff(network, tp, period), sum, 1e-9);
            // The lowest only as far as the short pause lets each stage cool.
            const double lowest = lowestRise(network, tp, period);
            QVERIFY(lowest <= zeff(network, tp, period));
            QVERIFY(lowest >= (zeff(network, tp, period) - instant) *
                                  std::exp(-(period - tp) / fastest) * (1 - 1e-15));
        }
    }
}

// Each stage of a train starts its pulse warm, never below rest: the peak of
// a train is at least Zth of its pulse, the lowest between 0 and the peak,
// and Zeff grows with the duty cycle.
void TestPulsePhysics::aTrainIsNeverCoolerThanOnePulse() {
    for (const Stages& network : kNetworks) {
        for (double tp = 1e-6; tp < 1e2; tp *= 3.7) {
            const double single = zth(network, tp);
            double lastPeak = single;
            for (double duty : {0.001, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
                const double peak = zeff(network, tp, tp / duty);
                const double lowest = lowestRise(network, tp, tp / duty);
                QVERIFY2(peak >= single * (1 - 1e-15), qPrintable(QString::number(duty)));
                QVERIFY(peak >= lastPeak * (1 - 1e-15));
                QVERIFY(lowest >= 0);
                QVERIFY(lowest <= peak);
                QVERIFY(std::isfinite(peak) && std::isfinite(lowest));
                lastPeak = peak;
            }
        }
    }
}

void TestPulsePhysics::junctionSeriesShowsThePeakAndTheLowest_data() {
    QTest::addColumn<Stages>("network");
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("points");
    QTest::newRow("one stage, edges off the even instants") << kNetworks[0] << 0.7 << 2.3 << 400;
    QTest::newRow("a stage without capacitance") << kNetworks[3] << 0.13 << 1.0 << 400;
    QTest::newRow("eight stages, few points") << kNetworks[5] << 1e-3 << 0.1 << 7;
    QTest::newRow("edges on the even instants") << kNetworks[1] << 0.005 << 0.02 << 9;
}

// The plot over two periods reaches exactly the reported peak and lowest and
// no further, in time order from 0 to 2·T, each edge drawn from both sides.
void TestPulsePhysics::junctionSeriesShowsThePeakAndTheLowest() {
    QFETCH(Stages, network);
    QFETCH(double, tp);
    QFETCH(double, period);
    QFETCH(int, points);
    const Pulse pulse{tp, period};
    const double ppk = 30, ta = 25;
    const LoadPath path = loadPath(network, SinkPath{0.5, 2, 20});
    const auto t = pulseTemperatures(path, pulse, ppk, ta, 150);
    const auto series = junctionSeries(path, pulse, ppk, ta, points);
    QCOMPARE(series.front().t, 0.0);
    QCOMPARE(series.back().t, 2 * period);
    QVERIFY(std::is_sorted(series.begin(), series.end(),
                           [](const TimePoint& a, const TimePoint& b) { return a.t < b.t; }));
    double highest = -1e300, lowest = 1e300;
    for (const TimePoint& point : series) {
        highest = std::max(highest, point.tj);
        lowest = std::min(lowest, point.tj);
    }
    COMPARE_NEAR(highest, t.tjPeak, 1e-13);
    COMPARE_NEAR(lowest, t.tjLowest, 1e-13);
    // Every edge twice: 0, tp, T, T + tp; the end once.
    for (double edge : {0.0, tp, period, period + tp}) {
        QCOMPARE(std::count_if(series.begin(), series.end(),
                               [edge](const TimePoint& p) { return p.t == edge; }),
                 2);
    }
    // The even instants that are no edge, and nine edge points.
    int even = 0;
    for (int k = 0; k < points; ++k) {
        const double at = k == points - 1 ? 2 * period : 2 * period * k / (points - 1);
        if (at != 0 && at != tp && at != period && at != period + tp && at != 2 * period)
            ++even;
    }
    QCOMPARE(static_cast<int>(series.size()), even + 9);
}

// One pulse from rest: Ta before it, Ta + Ppk·Zth(t) during it, and after it
// the heat of the pulse leaving every stage.
void TestPulsePhysics::onePulseSeriesRisesAndCools() {
    const Stages network = kNetworks[3]; // 0.3 at once, 1 with τ 0.2
    const double tp = 0.1, ppk = 10, ta = 20;
    const auto series =
        junctionSeries(loadPath(network, std::nullopt), {tp, std::nullopt}, ppk, ta, 201);
    QCOMPARE(series.front().t, 0.0);
    QCOMPARE(series.front().tj, ta);
    QCOMPARE(series.back().t, 2 * tp);
    // The pulse is shorter than the network's τ of 0.2 s: the rule from there,
    // Zth(0.2) = 0.3 + 1 − e^−1 with slope (e^−1)/Zth(0.2) = 0.39472, is above the
    // network's own curve.
    const double atFrom = 1.3 - std::exp(-1.0), slope = std::exp(-1.0) / atFrom;
    for (const TimePoint& point : series) {
        if (point.t > 0 && point.t < tp)
            COMPARE_NEAR(
                point.tj,
                ta + ppk * std::max(zth(network, point.t), atFrom * std::pow(point.t / 0.2, slope)),
                1e-13);
        // After the pulse: superposition, +P from 0 and −P from tp; only the stage
        // with a capacitance holds heat: 1·(e^(−(t−tp)/0.2) − e^(−t/0.2)).
        if (point.t > tp)
            COMPARE_NEAR(point.tj,
                         ta + ppk * (std::exp(-(point.t - tp) / 0.2) - std::exp(-point.t / 0.2)),
                         1e-12);
    }
    // The step of the stage without capacitance at both edges: 0.3·10 = 3 °C.
    COMPARE_NEAR(series[1].tj - series[0].tj, 3.0, 1e-12);
    const auto end =
        std::find_if(series.begin(), series.end(), [tp](const TimePoint& p) { return p.t == tp; });
    QVERIFY(end != series.end());
    const double ruleAtEnd = atFrom * std::pow(tp / 0.2, slope);
    COMPARE_NEAR(end->tj, ta + ppk * ruleAtEnd, 1e-13);
    // After it the stage with capacitance holds what the network gave it, 1 − e^−0.5.
    COMPARE_NEAR(end->tj - (end + 1)->tj, ppk * (ruleAtEnd - 1 + std::exp(-0.5)), 1e-12);
}

void TestPulsePhysics::zthCurveSamplesTheNetwork() {
    const Stages network = kNetworks[2];
    const LoadPath path = loadPath(network, std::nullopt);
    const auto curve = zthCurve(path, 0.1, 1e-6, 1.0, 61);
    QCOMPARE(static_cast<int>(curve.size()), 61);
    QCOMPARE(curve.front().t, 1e-6);
    QCOMPARE(curve.back().t, 1.0);
    for (std::size_t k = 0; k < curve.size(); ++k) {
        const ZthPoint& p = curve[k];
        // Ten points a decade.
        COMPARE_NEAR(p.t, std::pow(10.0, -6 + static_cast<double>(k) / 10), 1e-13);
        // Below the fastest τ, 10 µs, the short-pulse rule.
        QCOMPARE(p.onePulse, peakRise(path, {p.t, std::nullopt}));
        if (p.t >= 1e-5)
            QCOMPARE(p.onePulse, zth(network, p.t));
        QVERIFY(p.train.has_value());
        QCOMPARE(*p.train, peakRise(path, {p.t, p.t / 0.1}));
        QVERIFY(*p.train >= p.onePulse);
    }
    // Long pulses at D = 0.1: the train settles on ΣRi, the single pulse too.
    COMPARE_NEAR(curve.back().onePulse, steadyResistance(network), 1e-12);
    const auto single = zthCurve(path, std::nullopt, 1e-6, 1.0, 2);
    QCOMPARE(static_cast<int>(single.size()), 2);
    QVERIFY(!single.front().train.has_value());
}

void TestPulsePhysics::zthCurveSpanHoldsEveryStage() {
    // τ from 10 µs to 10 ms, tp 1 ms: a decade beyond either: 1 µs to 100 ms.
    TimeSpan span = zthCurveSpan(kNetworks[2], 1e-3);
    COMPARE_NEAR(span.from, 1e-6, 1e-12);
    COMPARE_NEAR(span.to, 1e-1, 1e-12);
    // A pulse longer than every stage widens the span; a stage without
    // capacitance adds nothing.
    span = zthCurveSpan(kNetworks[3], 30);
    COMPARE_NEAR(span.from, 1e-2, 1e-12);
    COMPARE_NEAR(span.to, 1e3, 1e-12);
    // Time constants past what a plot holds: the span stops at 1E300.
    span = zthCurveSpan(Stages{{1, 1e300}}, 1);
    QVERIFY(std::isfinite(span.to));
    QVERIFY(span.to <= 1e300);
}

QTEST_APPLESS_MAIN(TestPulsePhysics)
#include "tst_pulse_physics.moc"
