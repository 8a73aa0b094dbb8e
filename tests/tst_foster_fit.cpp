// SPDX-License-Identifier: GPL-3.0-or-later
// A Foster network fitted to points of a data sheet's Zth curve: published
// networks sampled and fitted back, points with reading errors, a curve cut
// off before it flattens, and the points no fit takes.
#include "pulsed/foster_fit.h"
#include "pulsed/pulse_design.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace calc::pulsed;

namespace {

// IRLB8721PbF, Fig. 11 (junction to case), and IRF6795MPbF, Fig. 3 (junction
// to ambient on 1 in² of copper), as the pulsed-load examples give them.
const std::vector<Stage> kIrlb8721 = {
    {0.17246, 7.21E-05}, {0.786312, 0.001227}, {1.368218, 0.007178}, {0.003454, 13.68748}};
const std::vector<Stage> kIrf6795m = {
    {1.64E-02, 1.01E-06}, {2.21E-02, 6.00E-06}, {2.30E-01, 8.20E-05}, {8.64E-01, 1.56E-03},
    {1.66E+00, 3.96E-03}, {4.90E-01, 6.48E-03}, {2.37E+01, 1.03E+00}, {1.80E+01, 3.98E+01}};

// `count` points from `from` to `to`, evenly spaced on a log scale, each
// Zth times (1 + a reading error) drawn with a fixed seed up to `error`.
std::vector<CurvePoint> sampled(const std::vector<Stage>& network, double from, double to,
                                int count, double error = 0) {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> reading(-error, error);
    std::vector<CurvePoint> points;
    for (int i = 0; i < count; ++i) {
        const double t = from * std::pow(to / from, double(i) / (count - 1));
        points.push_back({t, zth(network, t) * (1 + reading(random))});
    }
    // A reading error must not make the curve fall.
    for (size_t i = 1; i < points.size(); ++i)
        points[i].zth = std::max(points[i].zth, points[i - 1].zth);
    return points;
}

double sumOf(const std::vector<Stage>& stages) {
    double sum = 0;
    for (const Stage& s : stages)
        sum += s.r;
    return sum;
}

// The pairs, for whoever reads the test's output beside the published ones.
void report(const char* name, const FosterFit& fit) {
    QStringList pairs;
    for (const Stage& s : fit.stages)
        pairs << QString("R %1, τ %2").arg(s.r, 0, 'g', 6).arg(s.tau, 0, 'g', 6);
    qInfo("%s: %s; largest deviation %.3f %%, raised %.3f %%", name, qPrintable(pairs.join("; ")),
          100 * fit.largestDeviation, 100 * fit.raise);
}

// The IRLB8721 example's peak: 1 ms of 115 W every 10 ms from 40 °C, through
// Rcs 0.5 and a sink of 2 °C/W and 90 J/°C.
double examplePeak(const std::vector<Stage>& network) {
    const LoadPath path = loadPath(network, SinkPath{.rcs = 0.5, .rsa = 2, .csa = 90});
    return pulseTemperatures(path, {0.001, 0.01}, 115, 40, 175).tjPeak;
}

} // namespace

class TestFosterFit : public QObject {
    Q_OBJECT

  private slots:
    void publishedNetworksComeBack();
    void readingErrorsAreKeptAndNoPointIsAbove_data();
    void readingErrorsAreKeptAndNoPointIsAbove();
    void aCurveCutShortNeedsItsRth();
    void aPointDecadesBeforeTheOthers();
    void curvesNotFittedAreSaid_data();
    void curvesNotFittedAreSaid();
    void whereTheCurveIsTakenAsFlatOrAboveRth_data();
    void whereTheCurveIsTakenAsFlatOrAboveRth();
    void manyPointsAreThinnedEvenlyOnLogTime_data();
    void manyPointsAreThinnedEvenlyOnLogTime();
    void tenThousandPointsAreFitted();
};

void TestFosterFit::publishedNetworksComeBack() {
    // 16 points of the IRLB8721's curve from 1 µs to 0.1 s, with its Rth.
    const auto irlb = sampled(kIrlb8721, 1e-6, 0.1, 16);
    const auto fit = fitFoster(irlb, 2.3);
    QVERIFY(fit);
    // The table's pairs sum to 2.33, above the data sheet's RθJC of 2.3: its
    // last points stand 1.2 % above any network held to 2.3, which the fit
    // then raises by as much, so that no point is above it.
    const double held = sumOf(fit->stages) / (1 + fit->raise);
    QVERIFY2(std::abs(held / 2.3 - 1) < 1e-9, qPrintable(QString::number(held)));
    QVERIFY2(
        fit->raise < 0.013 && fit->largestDeviation < 0.013,
        qPrintable(QString("raised %1, deviation %2").arg(fit->raise).arg(fit->largestDeviation)));
    for (const CurvePoint& p : irlb)
        QVERIFY(zth(fit->stages, p.t) >= p.zth * (1 - 1e-12));
    // The example's peak with the network the user gets: never below the
    // table's, and above it by no more than the fit's raise of 1.2 % of the
    // rise, 1.6 °C of its 135.
    const double peak = examplePeak(kIrlb8721), fittedPeak = examplePeak(fit->stages);
    report("IRLB8721", *fit);
    qInfo("IRLB8721 example's peak: %.2f °C with the fit, %.2f °C with the table", fittedPeak,
          peak);
    QVERIFY2(fittedPeak >= peak && fittedPeak - peak < 1.6,
             qPrintable(QString("%1 against %2").arg(fittedPeak).arg(peak)));
    // The same points give the same pairs.
    const auto again = fitFoster(irlb, 2.3);
    QCOMPARE(again->stages.size(), fit->stages.size());
    for (size_t i = 0; i < fit->stages.size(); ++i) {
        QCOMPARE(again->stages[i].r, fit->stages[i].r);
        QCOMPARE(again->stages[i].tau, fit->stages[i].tau);
    }

    // The IRF6795M's eight pairs from 1 µs to 100 s, with its RθJA of 45.
    const auto irf = sampled(kIrf6795m, 1e-6, 100, 25);
    const auto board = fitFoster(irf, 45.0);
    QVERIFY(board);
    report("IRF6795M", *board);
    QVERIFY2(std::abs(sumOf(board->stages) / 44.98 - 1) < 0.001,
             qPrintable(QString::number(sumOf(board->stages))));
    for (const CurvePoint& p : irf)
        QVERIFY(zth(board->stages, p.t) >= p.zth * (1 - 1e-12));
}

void TestFosterFit::readingErrorsAreKeptAndNoPointIsAbove_data() {
    QTest::addColumn<double>("error");
    QTest::newRow("2 %") << 0.02;
    QTest::newRow("5 %") << 0.05;
}

void TestFosterFit::readingErrorsAreKeptAndNoPointIsAbove() {
    QFETCH(double, error);
    const auto points = sampled(kIrlb8721, 1e-5, 10, 20, error);
    // The curve ends at 2.33, and its readings up to `error` above that: over
    // RθJC's 2.3 by more than a rounding, they are refused with it; held to
    // their highest reading, they are fitted.
    const double highest = points.back().zth;
    QCOMPARE(curveFault(points, 2.3),
             highest > 2.3 * 1.025 ? CurveFault::AboveRth : CurveFault::None);
    const auto fit = fitFoster(points, highest);
    QVERIFY(fit);
    QVERIFY2(fit->largestDeviation <= 2.5 * error && fit->largestDeviation >= error / 4,
             qPrintable(QString::number(fit->largestDeviation)));
    for (const CurvePoint& p : points)
        QVERIFY(zth(fit->stages, p.t) >= p.zth * (1 - 1e-12));
    QVERIFY(fit->raise <= 2.5 * error);
}

void TestFosterFit::aCurveCutShortNeedsItsRth() {
    // Up to 3 ms the IRLB8721's curve still rises steeply.
    const auto points = sampled(kIrlb8721, 1e-6, 3e-3, 12);
    QCOMPARE(curveFault(points, std::nullopt), CurveFault::NotFlat);
    QVERIFY(!fitFoster(points, std::nullopt));
    const auto fit = fitFoster(points, 2.3);
    QVERIFY(fit);
    QVERIFY(std::abs(sumOf(fit->stages) / (2.3 * (1 + fit->raise)) - 1) < 1e-9);
    QVERIFY(fit->largestDeviation < 0.02);
}

// A first point read 54 decades early (1e-60 for 1e-06) once divided 0 by 0
// in the solve of the R's (the sanitizers' run stops there): the fit is
// refused, or keeps every point under its curve.
void TestFosterFit::aPointDecadesBeforeTheOthers() {
    const std::vector<CurvePoint> points = {{1e-60, 0.00321}, {2.15e-6, 0.00687}, {4.64e-6, 0.0144},
                                            {1e-5, 0.0306},   {1e-4, 0.21},       {1e-3, 0.789},
                                            {1e-2, 1.99},     {0.2, 2.33}};
    const auto fit = fitFoster(points, 2.3);
    if (!fit)
        return;
    for (const CurvePoint& p : points)
        QVERIFY(zth(fit->stages, p.t) >= p.zth * (1 - 1e-12));
}

void TestFosterFit::curvesNotFittedAreSaid_data() {
    QTest::addColumn<std::vector<CurvePoint>>("points");
    QTest::addColumn<int>("fault");
    const auto f = [](CurveFault fault) { return int(fault); };
    QTest::newRow("two points") << std::vector<CurvePoint>{{1e-3, 0.5}, {1e-2, 1}}
                                << f(CurveFault::TooFew);
    QTest::newRow("ten thousand and one points")
        << sampled(kIrlb8721, 1e-6, 100, 10001) << f(CurveFault::TooMany);
    QTest::newRow("a time of 0") << std::vector<CurvePoint>{{0, 0.1}, {1e-2, 1}, {1, 2}}
                                 << f(CurveFault::NotPositive);
    QTest::newRow("a negative Zth")
        << std::vector<CurvePoint>{{1e-3, -0.1}, {1e-2, 1}, {1, 2}} << f(CurveFault::NotPositive);
    QTest::newRow("times repeated")
        << std::vector<CurvePoint>{{1e-3, 0.1}, {1e-3, 1}, {1, 2}} << f(CurveFault::TimesNotRising);
    QTest::newRow("a falling curve")
        << std::vector<CurvePoint>{{1e-3, 0.5}, {1e-2, 0.4}, {1, 2}} << f(CurveFault::Falling);
    QTest::newRow("flat from the first point")
        << std::vector<CurvePoint>{{1e-3, 2}, {1e-2, 2}, {1, 2}} << f(CurveFault::None);
}

void TestFosterFit::curvesNotFittedAreSaid() {
    QFETCH(std::vector<CurvePoint>, points);
    QFETCH(int, fault);
    QCOMPARE(int(curveFault(points, 2.3)), fault);
    if (fault != int(CurveFault::None))
        QVERIFY(!fitFoster(points, 2.3));
}

// Expected faults worked out by hand from the points: the slope of a segment
// is ln(Z2/Z1) / ln(t2/t1), flat under 0.1, and 10^0.1 = 1.2589.
void TestFosterFit::whereTheCurveIsTakenAsFlatOrAboveRth_data() {
    QTest::addColumn<std::vector<CurvePoint>>("points");
    QTest::addColumn<double>("rth"); // NaN: none given
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("aboveAt"); // the first point above Rth; -1 none
    const double none = std::numeric_limits<double>::quiet_NaN();
    const auto f = [](CurveFault fault) { return int(fault); };
    // The IRF6795M as read off its chart to 0.02 s: its last two readings
    // rise by a slope of ln(3.6/3.38)/ln 2 = 0.091, yet from 0.005 s to
    // 0.01 s by ln(3.38/2.673)/ln 2 = 0.34; its RθJA is 45, far above.
    auto irf = sampled(kIrf6795m, 1e-5, 0.01, 11);
    irf.back().zth = 3.38;
    irf.push_back({0.02, 3.6});
    QTest::newRow("IRF6795M read to 0.02 s, no Rth") << irf << none << f(CurveFault::NotFlat) << -1;
    QTest::newRow("IRF6795M read to 0.02 s, its RθJA") << irf << 45.0 << f(CurveFault::None) << -1;
    // 0.05 → 0.1: ln(2.95/2.9)/ln 2 = 0.025; 0.01 → 0.05: ln(1.45)/ln 5 = 0.23.
    QTest::newRow("last two flat, the decade before rising")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 2}, {0.05, 2.9}, {0.1, 2.95}} << none
        << f(CurveFault::NotFlat) << -1;
    // 0.1 → 1: ln(2.01/2)/ln 10 = 0.002.
    QTest::newRow("flat over the last decade")
        << std::vector<CurvePoint>{{1e-4, 0.5}, {1e-3, 1.5}, {1e-2, 1.98}, {0.1, 2}, {1, 2.01}}
        << none << f(CurveFault::None) << -1;
    // 0.01 → 0.1 at 1.5 × 10^0.1 = 1.888: 1.85 under it, 1.9 over.
    QTest::newRow("a decade just under the slope")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 1.5}, {0.1, 1.85}} << none
        << f(CurveFault::None) << -1;
    QTest::newRow("a decade just over the slope")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 1.5}, {0.1, 1.9}} << none
        << f(CurveFault::NotFlat) << -1;
    QTest::newRow("flat, but over less than a decade")
        << std::vector<CurvePoint>{{0.1, 2}, {0.2, 2}, {0.5, 2}, {0.9, 2}} << none
        << f(CurveFault::NotFlat) << -1;
    // 0.1 → 0.112, 0.05 decade apart, rises 2 % (a slope of 0.17 alone):
    // taken with 0.01, ln(2.04/2)/ln 11.2 = 0.008.
    QTest::newRow("a 2 % step between close points of a flat decade")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 2}, {0.1, 2}, {0.112, 2.04}, {1, 2.05}} << none
        << f(CurveFault::None) << -1;
    // 2.3 × 1.025 = 2.3575.
    QTest::newRow("a point above Rth") << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 2}, {0.1, 2.4}}
                                       << 2.3 << f(CurveFault::AboveRth) << 2;
    QTest::newRow("a point above Rth by its rounding")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 2}, {0.1, 2.35}} << 2.3 << f(CurveFault::None)
        << -1;
    QTest::newRow("a point read ten times high, the next falling")
        << std::vector<CurvePoint>{{1e-3, 1}, {1e-2, 23}, {0.1, 2.3}} << 2.3
        << f(CurveFault::AboveRth) << 1;
}

void TestFosterFit::whereTheCurveIsTakenAsFlatOrAboveRth() {
    QFETCH(std::vector<CurvePoint>, points);
    QFETCH(double, rth);
    QFETCH(int, fault);
    QFETCH(int, aboveAt);
    const std::optional<double> given = std::isnan(rth) ? std::nullopt : std::optional(rth);
    QCOMPARE(int(curveFault(points, given)), fault);
    if (!given)
        QCOMPARE(reachesFlatEnd(points), fault != int(CurveFault::NotFlat));
    const auto above = given ? firstPointAboveRth(points, *given) : std::nullopt;
    QCOMPARE(above ? int(*above) : -1, aboveAt);
    if (fault != int(CurveFault::None))
        QVERIFY(!fitFoster(points, given));
}

// 10,000 times evenly on a log scale from 1 µs to 10 s, or 9,000 crowded in
// the first decade and 1,000 over the others.
void TestFosterFit::manyPointsAreThinnedEvenlyOnLogTime_data() {
    QTest::addColumn<std::vector<double>>("times");
    QTest::addColumn<bool>("even");
    std::vector<double> even, crowded, few;
    for (int i = 0; i < 10000; ++i)
        even.push_back(1e-6 * std::pow(1e7, i / 9999.0));
    for (int i = 0; i < 9000; ++i)
        crowded.push_back(1e-6 * std::pow(10, i / 9000.0));
    for (int i = 0; i < 1000; ++i)
        crowded.push_back(1e-5 * std::pow(1e6, i / 999.0));
    for (int i = 0; i < 60; ++i)
        few.push_back(std::pow(2, i));
    QTest::newRow("10,000 even") << even << true;
    QTest::newRow("10,000 crowded at the start") << crowded << false;
    QTest::newRow("60, kept whole") << few << true;
}

void TestFosterFit::manyPointsAreThinnedEvenlyOnLogTime() {
    QFETCH(std::vector<double>, times);
    QFETCH(bool, even);
    std::vector<CurvePoint> points;
    for (const double t : times)
        points.push_back({t, t});
    const auto kept = thinnedPoints(points, kMostPoints);
    QVERIFY(kept.size() <= kMostPoints && kept.size() >= kFewestPoints);
    QCOMPARE(kept.front().t, times.front());
    QCOMPARE(kept.back().t, times.back());
    for (size_t i = 1; i < kept.size(); ++i)
        QVERIFY(kept[i].t > kept[i - 1].t);
    if (!even)
        return;
    // Each at the k-th of 59 equal steps of ln t, to within the points' own
    // spacing.
    QCOMPARE(kept.size(), kMostPoints);
    const double first = std::log(times.front()), step = (std::log(times.back()) - first) / 59;
    const double spacing = (std::log(times.back()) - first) / double(times.size() - 1);
    for (size_t k = 0; k < kept.size(); ++k)
        QVERIFY2(std::abs(std::log(kept[k].t) - (first + double(k) * step)) <= 0.51 * spacing,
                 qPrintable(QString("point %1 at %2").arg(k).arg(kept[k].t)));
}

// 10,000 points of three pairs (ΣR 2.5) from 1 µs to 10 s, flat over their
// last two decades (the slowest τ 30 ms), no Rth given.
void TestFosterFit::tenThousandPointsAreFitted() {
    const std::vector<Stage> three = {{0.25, 2e-5}, {0.75, 1e-3}, {1.5, 3e-2}};
    const auto points = sampled(three, 1e-6, 10, 10000);
    QCOMPARE(curveFault(points, std::nullopt), CurveFault::None);
    const auto fit = fitFoster(points, std::nullopt);
    QVERIFY(fit);
    report("three pairs, 10,000 points", *fit);
    QCOMPARE(fit->pointsFitted, kMostPoints);
    QVERIFY2(fit->largestDeviation < 0.01, qPrintable(QString::number(fit->largestDeviation)));
    QVERIFY2(std::abs(sumOf(fit->stages) / 2.5 - 1) < 0.01,
             qPrintable(QString::number(sumOf(fit->stages))));
    // Every point, those the pairs were not fitted to too, within the stated
    // deviation of the curve before its raise, and none above the curve.
    for (const CurvePoint& p : points) {
        const double z = zth(fit->stages, p.t), generated = zth(three, p.t);
        QVERIFY(z >= p.zth * (1 - 1e-12));
        QVERIFY(std::abs(z / (1 + fit->raise) / generated - 1) <= fit->largestDeviation + 1e-12);
    }
}

QTEST_APPLESS_MAIN(TestFosterFit)
#include "tst_foster_fit.moc"
