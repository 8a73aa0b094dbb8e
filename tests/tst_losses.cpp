// SPDX-License-Identifier: GPL-3.0-or-later
// A device's losses and the working temperature: the worked case of the
// exponential Rds(on) law, the linear law against its closed form, AN869's
// runaway limit, each loss by hand, the sink for the worst losses, the
// runaway and its largest Rsa, each refusal, random cases against a
// separate solver in long double, and the losses carried on to other
// calculators.
#include "common/controls.h"
#include "common/quantity_checks.h"
#include "fake_face.h"
#include "language/catalogue.h"
#include "losses/loss_laws.h"
#include "losses/losses_calculator.h"
#include "losses/losses_controls.h"
#include "losses/losses_reading.h"
#include "losses/losses_texts.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"
#include "program/calculators.h"
#include "program/losses_handoff.h"

#include <QtTest>

#include <cmath>
#include <random>

namespace c = calc::controls::losses;
namespace text = calc::losses_text;
using calc::losses::FactorLaw;
using calc::losses::LossLaw;

namespace {

double shown(const FakeFace& face, calc::Name display) {
    const auto it = face.labels.find(display);
    return it == face.labels.end() ? NAN : QString::fromStdString(it->second).toDouble();
}

std::string label(const FakeFace& face, calc::Name display) {
    const auto it = face.labels.find(display);
    return it == face.labels.end() ? std::string() : it->second;
}

using Typed = std::vector<std::pair<std::string, std::string>>;

void typeInto(FakeFace& face, const Typed& typed) {
    for (const auto& [field, value] : typed)
        face.type(field, value);
    face.log.clear();
}

// The worked case: Rds(on) growing as 1.00591^(Tj − 25), 1.75 at 120 °C;
// 11.25 W at 25 °C (15 A through 50 mΩ) on 4 °C/W in free air from 50 °C.
Typed workedCase(const std::string& irms) {
    return {{std::string(c::kDevice), "mosfet_conducting"},
            {std::string(c::kCurrentRms), irms},
            {std::string(c::kRds25), "50"},
            {std::string(c::kHotTj), "120"},
            {std::string(c::kRdsHot), "87.5"},
            {std::string(c::kTa), "50"},
            {std::string(c::kTjMax), "175"},
            {std::string(c::kRja), "4"}};
}

// The loop solved apart, in long double: the lowest root of Ta + Rth·P(Tj)
// − Tj from Ta, by steps of a hundredth of a degree then bisection; none up
// to `reach`.
template <class Power>
std::optional<long double> lowestRoot(Power power, long double ta, long double rth,
                                      long double reach) {
    const auto f = [&](long double tj) { return ta + rth * power(tj) - tj; };
    if (f(ta) <= 0)
        return ta;
    long double before = ta;
    for (long double tj = ta + 0.01L; tj <= reach; tj += 0.01L) {
        if (f(tj) <= 0) {
            long double a = before, b = tj;
            for (int i = 0; i < 100; ++i) {
                const long double m = (a + b) / 2;
                (f(m) <= 0 ? b : a) = m;
            }
            return b;
        }
        before = tj;
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestLosses : public QObject {
    Q_OBJECT

  private slots:
    void theWorkedCaseSettlesWhereItShould();
    void theWorkedCaseRunsAwayAbove13_47W_data();
    void theWorkedCaseRunsAwayAbove13_47W();
    void aLinearLawMeetsItsClosedForm_data();
    void aLinearLawMeetsItsClosedForm();
    void an869sDiodeRunsAwayAbove242mA();
    void eachLossIsAsByHand_data();
    void eachLossIsAsByHand();
    void theExamplesGiveTheHandsNumbers();
    void theSinkForTheWorstLossesKeepsTjWithin_data();
    void theSinkForTheWorstLossesKeepsTjWithin();
    void aRunawaySaysSoWithItsLargestRsa();
    void aCurveIsCarriedOnPastItsLastPoint();
    void whatTheDataLeaveOpenIsTakenHot();
    void aHotJunctionIsNoRunaway_data();
    void aHotJunctionIsNoRunaway();
    void refusalsSayWhyAndKeepTheTyping_data();
    void refusalsSayWhyAndKeepTheTyping();
    void randomCasesAreNeverOnTheUnsafeSide();
    void theLossesAreCarriedOn_data();
    void theLossesAreCarriedOn();
};

void TestLosses::theWorkedCaseSettlesWhereItShould() {
    FakeFace face(calc::kLosses);
    typeInto(face, workedCase("15"));
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    // 137.0915 °C and 21.7729 W, from the loop solved by hand.
    QCOMPARE(label(face, c::kTj), "137.1");
    QCOMPARE(label(face, c::kPd), "21.8");
    QCOMPARE(label(face, c::kConduction), "21.8");
    QCOMPARE(label(face, c::kSwitching), "0");
    QCOMPARE(label(face, c::kMargin), "37.9");
    QCOMPARE(label(face, c::kRthLimit), "");
    // Rth·dP/dTj = 4 × ln(1.75) / 95 × 21.7729 = 0.513: stable, felt.
    QVERIFY(label(face, c::kLoop).starts_with("0.52"));
    QVERIFY(face.plot && face.plot->spots.size() == 1);
}

void TestLosses::theWorkedCaseRunsAwayAbove13_47W_data() {
    QTest::addColumn<double>("watts");
    QTest::addColumn<bool>("settles");
    // At 25 °C: the limit is e^-1 · e^(−25 k) / (4 k), k = ln(1.75) / 95:
    // 13.4748 W.
    QTest::newRow("13.4 W") << 13.4 << true;
    QTest::newRow("13.47 W") << 13.47 << true;
    QTest::newRow("13.48 W") << 13.48 << false;
    QTest::newRow("14 W") << 14.0 << false;
}

void TestLosses::theWorkedCaseRunsAwayAbove13_47W() {
    QFETCH(double, watts);
    QFETCH(bool, settles);
    FakeFace face(calc::kLosses);
    typeInto(face, workedCase(calc::derivedNumber(std::sqrt(watts / 0.05))));
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(label(face, c::kTj).empty(), !settles);
    QCOMPARE(label(face, c::kRthLimit).empty(), settles);
    if (settles) {
        // Settled short of where the line only touches, Ta + 169.76 °C.
        QVERIFY(shown(face, c::kTj) <= 50 + 169.76 + 0.1);
        return;
    }
    QCOMPARE(face.notices().size(), size_t(1));
    QCOMPARE(label(face, c::kLoop), std::string(text::kLoopNone));
}

void TestLosses::aLinearLawMeetsItsClosedForm_data() {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("p0");
    QTest::addColumn<double>("rth");
    QTest::addColumn<double>("ta");
    QTest::newRow("mild") << 0.004 << 5.0 << 3.0 << 40.0;
    QTest::newRow("strong") << 0.008 << 10.0 << 10.0 << 25.0;
    QTest::newRow("near runaway") << 0.01 << 9.5 << 10.0 << 30.0;
    QTest::newRow("cold air") << 0.006 << 2.0 << 20.0 << 25.0;
}

void TestLosses::aLinearLawMeetsItsClosedForm() {
    QFETCH(double, alpha);
    QFETCH(double, p0);
    QFETCH(double, rth);
    QFETCH(double, ta);
    LossLaw law;
    law.conducting = p0;
    law.resistance = FactorLaw::curve({{25, 1}, {200, 1 + 175 * alpha}});
    const double closed = (ta + rth * p0 * (1 - 25 * alpha)) / (1 - alpha * rth * p0);
    const auto settled = calc::losses::settle(law, ta, rth, 5000);
    QVERIFY(settled.tj);
    QVERIFY2(*settled.tj >= closed - 1e-9 * closed, std::to_string(*settled.tj).c_str());
    QVERIFY(*settled.tj <= closed + 1e-9 * closed);
}

// AN869's STPS10L25D: VR 15 V, 1 − δ 0.5, Rth 1.6 + 8.5 °C/W, IR 210 mA at
// 125 °C, rising by 5.5 % per °C. Ta is raised until no operating point
// remains: the reverse current at the last one is AN869's 242 mA, within 1 %.
void TestLosses::an869sDiodeRunsAwayAbove242mA() {
    calc::FieldTexts fields = {{std::string(c::kDevice), "diode"},
                               {std::string(c::kMeanCurrent), "0.001"},
                               {std::string(c::kThreshold), "0"},
                               {std::string(c::kSlope), "0"},
                               {std::string(c::kReverseVoltage), "15"},
                               {std::string(c::kBlocking), "0.5"},
                               {std::string(c::kLeakage), "210"},
                               {std::string(c::kLeakageTj), "125"},
                               {std::string(c::kLeakageGrowth), "5.5"},
                               {std::string(c::kTjMax), "150"},
                               {std::string(c::kRjc), "1.6"},
                               {std::string(c::kRcs), "0"},
                               {std::string(c::kRsa), "8.5"}};
    const auto settleAt = [&](double ta) {
        fields[std::string(c::kTa)] = QString::number(ta, 'g', 17).toStdString();
        const auto reading = calc::losses::readDevice(fields, calc::losses::PathNeed::Whole, ".");
        const calc::losses::Device& d = *reading.device;
        return calc::losses::settle(d.law, d.ta, d.rth, d.reach).tj;
    };
    double low = 0, high = 140; // settles at 0 °C, runs away at 140 °C
    QVERIFY(settleAt(low) && !settleAt(high));
    for (int i = 0; i < 60; ++i)
        (settleAt((low + high) / 2) ? low : high) = (low + high) / 2;
    const double tj = *settleAt(low);
    const double ir = 210 * std::exp(0.055 * (tj - 125));
    QVERIFY2(std::abs(ir / 242 - 1) < 0.01, std::to_string(ir).c_str());
}

void TestLosses::eachLossIsAsByHand_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("expected"); // Pcond, Psw, Pcoss, Prev, Pd, Tj
    // Below the curve's first point (100 °C) its factor stays 1: Tj = 25 +
    // 1 °C/W × Pd.
    const Typed path = {
        {std::string(c::kTa), "25"}, {std::string(c::kTjMax), "150"}, {std::string(c::kRja), "1"}};
    const auto with = [&path](Typed typed) {
        typed.insert(typed.end(), path.begin(), path.end());
        return typed;
    };
    const std::string flatCurve = "100;1\n150;1.5\n";
    // 0.5 × 10² × 10 mΩ = 0.5 W; 50 µJ × 48/24 × 10/20 × 100 kHz = 5 W;
    // 2 µJ × 100 kHz = 0.2 W.
    QTest::newRow("MOSFET switching, energies")
        << with({{std::string(c::kDevice), "mosfet_switching"},
                 {std::string(c::kCurrentOn), "10"},
                 {std::string(c::kDuty), "0.5"},
                 {std::string(c::kVoltage), "48"},
                 {std::string(c::kFrequency), "100"},
                 {std::string(c::kRds25), "10"},
                 {std::string(c::kRdsCurve), flatCurve},
                 {std::string(c::kEnergy), "50"},
                 {std::string(c::kTestVoltage), "24"},
                 {std::string(c::kTestCurrent), "20"},
                 {std::string(c::kEoss), "2"}})
        << QStringList{"0.5", "5", "0.2", "0", "5.7", "30.7"};
    // 0.5 × (100 + 16 / 12) × 10 mΩ = 0.506667 W; ½ × 48 × 12 × 50 ns ×
    // 100 kHz = 1.44 W; ½ × 100 pF × 48² × 100 kHz = 0.011520 W; Pd =
    // 1.958187, Tj 26.958.
    QTest::newRow("MOSFET switching, times")
        << with({{std::string(c::kDevice), "mosfet_switching"},
                 {std::string(c::kCurrentOn), "10"},
                 {std::string(c::kRipple), "4"},
                 {std::string(c::kDuty), "0.5"},
                 {std::string(c::kVoltage), "48"},
                 {std::string(c::kFrequency), "100"},
                 {std::string(c::kRds25), "10"},
                 {std::string(c::kRdsCurve), flatCurve},
                 {std::string(c::kRise), "20"},
                 {std::string(c::kFall), "30"},
                 {std::string(c::kCoer), "100"}})
        << QStringList{"0.507", "1.44", "0.0116", "0", "1.96", "27.0"};
    // 20² × 5 mΩ = 2 W.
    QTest::newRow("MOSFET conducting") << with({{std::string(c::kDevice), "mosfet_conducting"},
                                                {std::string(c::kCurrentRms), "20"},
                                                {std::string(c::kRds25), "5"},
                                                {std::string(c::kRdsCurve), flatCurve}})
                                       << QStringList{"2", "0", "0", "0", "2", "27.0"};
    // IF(RMS) = 4 / √0.25 = 8 A: 0.4 × 4 + 20 mΩ × 64 = 2.88 W.
    QTest::newRow("diode, square wave") << with({{std::string(c::kDevice), "diode"},
                                                 {std::string(c::kMeanCurrent), "4"},
                                                 {std::string(c::kConducting), "0.25"},
                                                 {std::string(c::kThreshold), "0.4"},
                                                 {std::string(c::kSlope), "20"}})
                                        << QStringList{"2.88", "0", "0", "0", "2.88", "27.9"};
    // 0.4 × 4 + 20 mΩ × 5² = 2.1 W.
    QTest::newRow("diode, RMS typed") << with({{std::string(c::kDevice), "diode"},
                                               {std::string(c::kMeanCurrent), "4"},
                                               {std::string(c::kDiodeRms), "5"},
                                               {std::string(c::kThreshold), "0.4"},
                                               {std::string(c::kSlope), "20"}})
                                      << QStringList{"2.1", "0", "0", "0", "2.1", "27.1"};
    // (12 − 5) × 1.5 + 12 × 5 mA = 10.56 W.
    QTest::newRow("linear regulator") << with({{std::string(c::kDevice), "linear"},
                                               {std::string(c::kVin), "12"},
                                               {std::string(c::kVout), "5"},
                                               {std::string(c::kLoad), "1.5"},
                                               {std::string(c::kGround), "5"}})
                                      << QStringList{"10.6", "0", "0", "0", "10.6", "35.6"};
}

void TestLosses::eachLossIsAsByHand() {
    QFETCH(Typed, typed);
    QFETCH(QStringList, expected);
    FakeFace face(calc::kLosses);
    typeInto(face, typed);
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const calc::Name displays[] = {c::kConduction, c::kSwitching, c::kCapacitance,
                                   c::kReverse,    c::kPd,        c::kTj};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(QString::fromStdString(label(face, displays[i])), expected[i]);
}

// The examples, with their numbers computed by hand in their comments.
void TestLosses::theExamplesGiveTheHandsNumbers() {
    FakeFace face(calc::kLosses);
    face.calculator.optionActivated(c::kExampleBuck);
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(label(face, c::kTj), "82.4");
    QCOMPARE(label(face, c::kConduction), "0.757");
    QCOMPARE(label(face, c::kSwitching), "1.14");
    QCOMPARE(label(face, c::kPd), "1.91");
    QVERIFY(label(face, c::kLoop).starts_with("0.06"));
    face.calculator.optionActivated(c::kExampleSchottky);
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(label(face, c::kTj), "100.6");
    QCOMPARE(label(face, c::kReverse), "0.311");
    QCOMPARE(label(face, c::kPd), "3.27");
    QVERIFY(label(face, c::kLoop).starts_with("0.32"));
    // On a sink past 13.9 °C/W it runs away.
    face.type(c::kRsa, "14");
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(label(face, c::kRthLimit), "13.9");
}

void TestLosses::theSinkForTheWorstLossesKeepsTjWithin_data() {
    QTest::addColumn<QString>("tjMax");
    QTest::addColumn<QString>("ta");
    QTest::newRow("150") << "150"
                         << "50";
    QTest::newRow("149.95") << "149.95"
                            << "40";
    QTest::newRow("125.37") << "125.37"
                            << "25";
    QTest::newRow("175.01") << "175.01"
                            << "60";
    QTest::newRow("close to Ta") << "60.05"
                                 << "55";
}

void TestLosses::theSinkForTheWorstLossesKeepsTjWithin() {
    QFETCH(QString, tjMax);
    QFETCH(QString, ta);
    FakeFace face(calc::kLosses);
    Typed typed = workedCase("6");
    typed.push_back({std::string(c::kTjMax), tjMax.toStdString()});
    typed.push_back({std::string(c::kTa), ta.toStdString()});
    typed.push_back({std::string(c::kRjc), "0.8"});
    typed.push_back({std::string(c::kRcs), "0.5"});
    typeInto(face, typed);
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    // By hand: 36 × 50 mΩ = 1.8 W at 25 °C, 1.8 × 1.75^((Tj − 25) / 95)
    // at its largest at Tj max to its tenth below.
    const double top = std::floor(tjMax.toDouble() * 10 + 1e-9) / 10;
    const double worst = 1.8 * std::pow(1.75, (top - 25) / 95);
    const double rsaMax = (top - ta.toDouble()) / worst - 0.8 - 0.5;
    const double rsa = shown(face, c::kRsaMax);
    QVERIFY2(rsa <= rsaMax && rsa >= rsaMax * 0.99 - 0.01, std::to_string(rsa).c_str());
    QVERIFY(shown(face, c::kTj) <= tjMax.toDouble());
    QVERIFY(shown(face, c::kMargin) >= 0);
    // Tj on that sink, solved apart, is no higher than the one shown.
    const auto truth =
        lowestRoot([](long double tj) { return 1.8L * std::pow(1.75L, (tj - 25) / 95); },
                   ta.toDouble(), 1.3 + rsa, 400);
    QVERIFY(truth && double(*truth) <= shown(face, c::kTj));
    QVERIFY(label(face, c::kLoop).find(':') != std::string::npos);
}

void TestLosses::aRunawaySaysSoWithItsLargestRsa() {
    FakeFace face(calc::kLosses);
    Typed typed = workedCase(calc::derivedNumber(std::sqrt(14 / 0.05)));
    typed.push_back({std::string(c::kRja), ""});
    typed.push_back({std::string(c::kRjc), "1"});
    typed.push_back({std::string(c::kRcs), "0.5"});
    typed.push_back({std::string(c::kRsa), "2.5"});
    typeInto(face, typed);
    face.calculator.commandPressed(c::kWorkingTj);
    // The largest Rth with an operating point, where line and curve touch:
    // 1 / (k × 14 × e × e^(k × (50 − 25))), k = ln(1.75) / 95.
    const double k = std::log(1.75) / 95;
    const double rth = 1 / (k * 14 * std::exp(1.0) * std::exp(k * 25));
    const double rsa = shown(face, c::kRthLimit);
    QVERIFY2(rsa <= rth - 1.5 && rsa >= (rth - 1.5) * 0.99, std::to_string(rsa).c_str());
    const std::vector<std::string> notices = face.notices();
    QCOMPARE(notices.size(), size_t(1));
    QCOMPARE(notices[0],
             calc::fillFormula(text::kRunaway, {"275", label(face, c::kRthLimit), "Rsa"}));
    QCOMPARE(label(face, c::kTj), "");
    QVERIFY(face.plot && face.plot->spots.empty());
    // With that Rsa it settles.
    face.type(c::kRsa, label(face, c::kRthLimit));
    face.calculator.commandPressed(c::kWorkingTj);
    QVERIFY(!label(face, c::kTj).empty());
}

void TestLosses::aCurveIsCarriedOnPastItsLastPoint() {
    FakeFace face(calc::kLosses);
    typeInto(face, {{std::string(c::kDevice), "mosfet_conducting"},
                    {std::string(c::kCurrentRms), "10"},
                    {std::string(c::kRds25), "10"},
                    {std::string(c::kRdsCurve), "25;1\n75;1.5\n"},
                    {std::string(c::kTa), "50"},
                    {std::string(c::kTjMax), "150"},
                    {std::string(c::kRja), "40"}});
    face.calculator.commandPressed(c::kWorkingTj);
    // 1 W × (1 + 0.01 × (Tj − 25)) on 40 °C/W: Tj = (50 + 40 × 0.75) / 0.6 =
    // 133.33 °C, past the curve's last point at 75 °C, on its last slope.
    QCOMPARE(label(face, c::kTj), "133.4");
    QCOMPARE(face.notices(),
             std::vector<std::string>{calc::fillFormula(text::kBeyondCurve, {"75"})});
}

// A diode whose blocking share is not given blocks all the time; a sink
// sized on losses taken past the curve's last point says so.
void TestLosses::whatTheDataLeaveOpenIsTakenHot() {
    FakeFace diode(calc::kLosses);
    typeInto(diode, {{std::string(c::kDevice), "diode"},
                     {std::string(c::kMeanCurrent), "2"},
                     {std::string(c::kThreshold), "0.3"},
                     {std::string(c::kSlope), "0"},
                     {std::string(c::kReverseVoltage), "10"},
                     {std::string(c::kLeakage), "100"},
                     {std::string(c::kLeakageTj), "25"},
                     {std::string(c::kLeakageDoubling), "1E9"},
                     {std::string(c::kTa), "25"},
                     {std::string(c::kTjMax), "150"},
                     {std::string(c::kRja), "10"}});
    diode.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(diode.notices(),
             std::vector<std::string>{calc::language::shown(text::kBlockingAssumed)});
    // 10 V × 100 mA × 1, the current all but level: 1 W and a hair, up.
    QCOMPARE(label(diode, c::kReverse), "1.01");
    FakeFace sized(calc::kLosses);
    typeInto(sized, {{std::string(c::kDevice), "mosfet_conducting"},
                     {std::string(c::kCurrentRms), "10"},
                     {std::string(c::kRds25), "10"},
                     {std::string(c::kRdsCurve), "25;1\n100;1.5\n"},
                     {std::string(c::kTa), "25"},
                     {std::string(c::kTjMax), "150"},
                     {std::string(c::kRjc), "1"},
                     {std::string(c::kRcs), "0.5"}});
    sized.calculator.commandPressed(c::kSize);
    // At 150 °C, on the last slope: 1 W × (1.5 + 50 × 0.5 / 75) = 1.8333 W;
    // (150 − 25) / 1.8333 − 1.5 = 66.68, shown 66.6.
    QCOMPARE(label(sized, c::kRsaMax), "66.6");
    QCOMPARE(sized.notices(),
             std::vector<std::string>{calc::fillFormula(text::kBeyondCurve, {"100"})});
}

// Losses that grow by straight lines close the loop however far past the
// data it lies: a junction far too hot, said so, not a runaway.
void TestLosses::aHotJunctionIsNoRunaway_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("tj");
    // (12 − 2) × 10 A = 100 W on 50 °C/W from 25 °C: 5025 °C.
    QTest::newRow("linear regulator")
        << Typed{{std::string(c::kDevice), "linear"}, {std::string(c::kVin), "12"},
                 {std::string(c::kVout), "2"},        {std::string(c::kLoad), "10"},
                 {std::string(c::kTa), "25"},         {std::string(c::kTjMax), "150"},
                 {std::string(c::kRja), "50"}}
        << "5025.0";
    // 10 W × (1 + 0.004 × (Tj − 25)) past the curve's last point at 100 °C,
    // on 20 °C/W: Tj = (25 + 20 × 10 × 0.9) / (1 − 20 × 10 × 0.004) = 1025.
    QTest::newRow("MOSFET on its curve's last slope")
        << Typed{{std::string(c::kDevice), "mosfet_conducting"},
                 {std::string(c::kCurrentRms), "10"},
                 {std::string(c::kRds25), "100"},
                 {std::string(c::kRdsCurve), "25;1\n100;1.3\n"},
                 {std::string(c::kTa), "25"},
                 {std::string(c::kTjMax), "150"},
                 {std::string(c::kRja), "20"}}
        << "1025.0";
}

void TestLosses::aHotJunctionIsNoRunaway() {
    QFETCH(Typed, typed);
    QFETCH(QString, tj);
    FakeFace face(calc::kLosses);
    typeInto(face, typed);
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(QString::fromStdString(label(face, c::kTj)), tj);
    QCOMPARE(label(face, c::kRthLimit), "");
    const std::vector<std::string> notices = face.notices();
    QVERIFY(!notices.empty());
    QCOMPARE(notices.back(),
             calc::fillFormula(text::kTjAboveMax, {label(face, c::kMargin).substr(1)}));
}

void TestLosses::refusalsSayWhyAndKeepTheTyping_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("notice");
    const Typed base = workedCase("15");
    const auto with = [&base](Typed changes) {
        Typed typed = base;
        typed.insert(typed.end(), changes.begin(), changes.end());
        return typed;
    };
    const auto shownText = [](std::string_view t) {
        return QString::fromStdString(calc::language::shown(t));
    };
    const auto filled = [](std::string_view pattern, std::string value) {
        return QString::fromStdString(calc::fillFormula(pattern, {value}));
    };
    QTest::newRow("no current") << with({{std::string(c::kCurrentRms), ""}})
                                << filled(text::kMissing, "Irms");
    QTest::newRow("zero current") << with({{std::string(c::kCurrentRms), "0"}})
                                  << filled(text::kNotPositive, "Irms");
    QTest::newRow("negative current")
        << with({{std::string(c::kCurrentRms), "-2"}}) << filled(text::kNotPositive, "Irms");
    QTest::newRow("malformed current")
        << with({{std::string(c::kCurrentRms), "1.2.3"}})
        << filled(text::kMalformed, "Irms") + shownText(calc::kMalformedSuffix);
    QTest::newRow("hot below cold")
        << with({{std::string(c::kRdsHot), "40"}}) << shownText(text::kHotBelowCold);
    QTest::newRow("hot not above 25")
        << with({{std::string(c::kHotTj), "25"}}) << shownText(text::kHotNotAbove25);
    QTest::newRow("no law") << with({{std::string(c::kHotTj), ""}, {std::string(c::kRdsHot), ""}})
                            << shownText(text::kNoLaw);
    QTest::newRow("one point") << with({{std::string(c::kRdsCurve), "25;1\n"}})
                               << shownText(text::kCurveTooFew);
    QTest::newRow("not rising") << with({{std::string(c::kRdsCurve), "25;1\n100;1.5\n90;1.6\n"}})
                                << filled(text::kCurveNotRising, "3");
    QTest::newRow("factor zero") << with({{std::string(c::kRdsCurve), "25;1\n100;0\n"}})
                                 << filled(text::kCurveFactorNotPositive, "2");
    QTest::newRow("not a point") << with({{std::string(c::kRdsCurve), "25;1\n100;1.5;7\n"}})
                                 << filled(text::kCurveBadLine, "2");
    QTest::newRow("Tj max not above Ta")
        << with({{std::string(c::kTjMax), "50"}}) << shownText(text::kTaNotBelowTj);
    QTest::newRow("no Ta") << with({{std::string(c::kTa), ""}})
                           << shownText(calc::checks::quantity::kTa.missing);
    QTest::newRow("no path") << with({{std::string(c::kRja), ""}}) << shownText(text::kNoPath);
    QTest::newRow("both paths") << with({{std::string(c::kRjc), "1"},
                                         {std::string(c::kRcs), "0.5"},
                                         {std::string(c::kRsa), "2"}})
                                << shownText(text::kBothPaths);
    QTest::newRow("overflow") << with({{std::string(c::kRdsHot), "1E300"},
                                       {std::string(c::kHotTj), "26"}})
                              << shownText(text::kOverflow);
    const Typed switching = {{std::string(c::kDevice), "mosfet_switching"},
                             {std::string(c::kCurrentOn), "10"},
                             {std::string(c::kDuty), "1.5"},
                             {std::string(c::kVoltage), "12"},
                             {std::string(c::kFrequency), "100"},
                             {std::string(c::kRds25), "10"},
                             {std::string(c::kHotTj), "125"},
                             {std::string(c::kRdsHot), "15"},
                             {std::string(c::kTa), "25"},
                             {std::string(c::kTjMax), "150"},
                             {std::string(c::kRja), "10"}};
    QTest::newRow("duty above 1") << switching << shownText(text::kDutyOutside);
    Typed noSwitching = switching;
    noSwitching.push_back({std::string(c::kDuty), "0.5"});
    QTest::newRow("no switching losses") << noSwitching << shownText(text::kNoSwitching);
    const Typed diode = {
        {std::string(c::kDevice), "diode"},       {std::string(c::kMeanCurrent), "2"},
        {std::string(c::kThreshold), "0.3"},      {std::string(c::kSlope), "20"},
        {std::string(c::kReverseVoltage), "20"},  {std::string(c::kLeakage), "5"},
        {std::string(c::kLeakageTj), "100"},      {std::string(c::kLeakageGrowth), "5"},
        {std::string(c::kLeakageDoubling), "10"}, {std::string(c::kTa), "25"},
        {std::string(c::kTjMax), "150"},          {std::string(c::kRja), "10"}};
    QTest::newRow("two growths") << diode << shownText(text::kBothGrowths);
    Typed delta = diode;
    delta.push_back({std::string(c::kConducting), "0"});
    QTest::newRow("delta zero") << delta << shownText(text::kConductingOutside);
    const Typed linear = {{std::string(c::kDevice), "linear"}, {std::string(c::kVin), "5"},
                          {std::string(c::kVout), "5"},        {std::string(c::kLoad), "1"},
                          {std::string(c::kTa), "25"},         {std::string(c::kTjMax), "150"},
                          {std::string(c::kRja), "10"}};
    QTest::newRow("Vin not above Vout") << linear << shownText(text::kVinNotAboveVout);
}

void TestLosses::refusalsSayWhyAndKeepTheTyping() {
    QFETCH(Typed, typed);
    QFETCH(QString, notice);
    FakeFace face(calc::kLosses);
    typeInto(face, typed);
    const auto before = face.fields;
    face.calculator.commandPressed(c::kWorkingTj);
    QCOMPARE(face.notices(), std::vector<std::string>{notice.toStdString()});
    QCOMPARE(face.fields, before);
    QCOMPARE(label(face, c::kTj), "");
    QCOMPARE(label(face, c::kPd), "");
}

// MOSFETs on an exponential law and Schottky diodes, some near their
// runaway: Tj shown is never below the loop solved apart, nor more than a
// tenth above it; where that loop has no root, the window says so.
void TestLosses::randomCasesAreNeverOnTheUnsafeSide() {
    std::mt19937 random(45);
    std::uniform_real_distribution<double> unit(0, 1);
    int runaways = 0, settled = 0;
    for (int run = 0; run < 120; ++run) {
        const bool diode = run % 2;
        const double ta = std::round(20 + 40 * unit(random));
        const double rth = std::round(10 * (1 + 20 * unit(random))) / 10;
        FakeFace face(calc::kLosses);
        std::function<long double(long double)> power;
        if (!diode) {
            const double irms = std::round(10 * (1 + 20 * unit(random))) / 10;
            const double rds = std::round(1 + 50 * unit(random));
            const double hot = std::round(rds * (1.3 + unit(random)) * 10) / 10;
            typeInto(face, {{std::string(c::kDevice), "mosfet_conducting"},
                            {std::string(c::kCurrentRms), calc::derivedNumber(irms)},
                            {std::string(c::kRds25), calc::derivedNumber(rds)},
                            {std::string(c::kHotTj), "125"},
                            {std::string(c::kRdsHot), calc::derivedNumber(hot)}});
            const long double k = std::log((long double)hot / rds) / 100;
            power = [=](long double tj) {
                return (long double)irms * irms * rds * 1e-3L * std::exp(k * (tj - 25));
            };
        } else {
            const double mean = std::round(10 * (0.5 + 5 * unit(random))) / 10;
            const double vr = std::round(10 + 30 * unit(random));
            const double ir = std::round(10 * (1 + 100 * unit(random))) / 10;
            const double growth = std::round(100 * (3 + 5 * unit(random))) / 100;
            typeInto(face, {{std::string(c::kDevice), "diode"},
                            {std::string(c::kMeanCurrent), calc::derivedNumber(mean)},
                            {std::string(c::kThreshold), "0.3"},
                            {std::string(c::kSlope), "20"},
                            {std::string(c::kReverseVoltage), calc::derivedNumber(vr)},
                            {std::string(c::kBlocking), "0.5"},
                            {std::string(c::kLeakage), calc::derivedNumber(ir)},
                            {std::string(c::kLeakageTj), "100"},
                            {std::string(c::kLeakageGrowth), calc::derivedNumber(growth)}});
            power = [=](long double tj) {
                return 0.3L * mean + 0.02L * mean * mean +
                       (long double)vr * ir * 1e-3L * 0.5L * std::exp(growth / 100.0L * (tj - 100));
            };
        }
        typeInto(face, {{std::string(c::kTa), calc::derivedNumber(ta)},
                        {std::string(c::kTjMax), "150"},
                        {std::string(c::kRja), calc::derivedNumber(rth)}});
        face.calculator.commandPressed(c::kWorkingTj);
        const auto truth = lowestRoot(power, ta, rth, 250);
        const std::string tj = label(face, c::kTj);
        const std::string why = std::to_string(run) + ": " + tj;
        if (!truth) {
            ++runaways;
            QVERIFY2(tj.empty() && !label(face, c::kRthLimit).empty(), why.c_str());
            continue;
        }
        ++settled;
        QVERIFY2(!tj.empty(), why.c_str());
        QVERIFY2(std::stod(tj) >= double(*truth) - 1e-9, why.c_str());
        QVERIFY2(std::stod(tj) <= double(*truth) + 0.1 + 1e-9, why.c_str());
        QVERIFY2(std::stod(label(face, c::kPd)) >= double(power(*truth)) * (1 - 1e-9), why.c_str());
    }
    // Both sides of the edge were tried.
    QVERIFY(runaways > 5 && settled > 5);
}

void TestLosses::theLossesAreCarriedOn_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("pdField");
    QTest::addColumn<QString>("rjcField");
    QTest::newRow("verification") << int(calc::losses::Target::Verification) << QString("Text2")
                                  << QString("Text5");
    QTest::newRow("sizing from resistances")
        << int(calc::losses::Target::ResistanceSizing) << QString("Text2") << QString("Text5");
    QTest::newRow("several devices") << int(calc::losses::Target::SeveralDevices)
                                     << QString("Device1Pd") << QString("Device1Rjc");
    QTest::newRow("board copper") << int(calc::losses::Target::BoardCopper) << QString("PdField")
                                  << QString("RjcField");
}

void TestLosses::theLossesAreCarriedOn() {
    QFETCH(int, target);
    QFETCH(QString, pdField);
    QFETCH(QString, rjcField);
    calc::FieldTexts fields;
    for (const auto& [field, value] : workedCase("15"))
        fields[field] = value;
    fields[std::string(c::kRja)] = "";
    fields[std::string(c::kRjc)] = "1";
    fields[std::string(c::kRcs)] = "0.5";
    fields[std::string(c::kRsa)] = "2.5";
    const auto carried = calc::losses::handOff(calc::losses::Target(target), fields, false, ".");
    QVERIFY(carried && carried->opens);
    QVERIFY(!carried->opens->question.empty());
    // The worked case on 1 + 0.5 + 2.5 °C/W: 21.8 W at 137.1 °C.
    QCOMPARE(carried->fields.at(pdField.toStdString()), "21.8");
    QCOMPARE(carried->fields.at(rjcField.toStdString()), "1");
    QVERIFY(carried->source.find("21.8") != std::string::npos);
    QVERIFY(carried->source.find("137.1") != std::string::npos);
    // Every field it fills is one of the target's.
    for (const auto& [field, value] : carried->fields) {
        bool found = false;
        for (const calc::Row& row : carried->opens->inputs)
            found = found || row.control == field;
        QVERIFY2(found, field.c_str());
    }
    // After a sizing, the losses at Tj max: 11.25 × 1.75^(150/95) = 27.22 W
    // at Tj max 175 °C, rounded up.
    const auto sized = calc::losses::handOff(calc::losses::Target(target), fields, true, ".");
    QVERIFY(sized);
    QCOMPARE(sized->fields.at(pdField.toStdString()), "27.3");
    // The verification opened with them finds the same Tj.
    if (carried->opens == &calc::kVerification) {
        FakeFace face(calc::kVerification);
        for (const auto& [field, value] : carried->fields)
            face.type(field, value);
        face.calculator.commandPressed(calc::controls::verification::kCalculate);
        QVERIFY(!label(face, calc::controls::verification::kTj).empty());
    }
}

QTEST_GUILESS_MAIN(TestLosses)
#include "tst_losses.moc"
