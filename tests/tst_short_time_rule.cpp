// SPDX-License-Identifier: GPL-3.0-or-later
// Below the earliest time a data sheet covers, the device's Zth is taken on
// from there with the curve's own log-log slope, never more than ½. Here
// against heat diffusing into real layers, computed apart: a die on an
// isothermal base by its exact series, and stacks of two layers by inverting
// their exact impedance (a pair of transmission lines) numerically. The data
// sheet is a Foster fit of their curve from its first point on, as a maker
// prints it.
#include "pulsed/foster_fit.h"
#include "pulsed/pulse_design.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

using namespace calc::pulsed;

namespace {

using Real = long double;
using Complex = std::complex<Real>;
const Real kPi = 3.141592653589793238462643383279502884L;

// A slab heated at its face on an isothermal base, per unit of its Rth, with
// its slowest time constant 1: 1 − Σ 8/(m²π²)·e^(−m²t), m odd.
Real slabZth(Real t) {
    Real sum = 0;
    for (int m = 1; m < 40001; m += 2)
        sum += 8 / (Real(m) * m * kPi * kPi) * std::exp(-Real(m) * m * t);
    return 1 - sum;
}

// A layer of resistance r and diffusion time θ (L²/α) in front of an
// impedance `load`, in the Laplace domain: a transmission line.
Complex layerIn(Real r, Real theta, Complex s, Complex load) {
    const Complex q = std::sqrt(s * theta);
    const Complex t = std::tanh(q);
    return (load + r / q * t) / (q / r * t * load + Real(1));
}

// f(t) from F(s) by the fixed Talbot contour (Abate and Valkó), 24 nodes:
// about ten good digits in a long double.
Real talbot(const std::function<Complex(Complex)>& transform, Real t) {
    const int m = 24;
    const Real r = 2 * Real(m) / (5 * t);
    Real sum = Real(0.5) * std::real(transform(Complex(r)) * std::exp(r * t));
    for (int k = 1; k < m; ++k) {
        const Real theta = Real(k) * kPi / Real(m);
        const Real cot = std::cos(theta) / std::sin(theta);
        const Complex s(r * theta * cot, r * theta);
        const Complex sigma(1, theta + (theta * cot - 1) * cot);
        sum += std::real(std::exp(t * s) * transform(s) * sigma);
    }
    return r / Real(m) * sum;
}

struct Stack {
    Real r1, theta1, r2, theta2;
    Real zth(Real t) const {
        return talbot(
            [this](Complex s) {
                const Complex base = layerIn(r2, theta2, s, Complex(0));
                return layerIn(r1, theta1, s, base) / s;
            },
            t);
    }
};

} // namespace

class TestShortTimeRule : public QObject {
    Q_OBJECT

  private slots:
    void neverBelowDiffusionIntoLayers_data();
    void neverBelowDiffusionIntoLayers();
};

void TestShortTimeRule::neverBelowDiffusionIntoLayers_data() {
    QTest::addColumn<int>("stack"); // 0: the slab alone
    QTest::addColumn<double>("firstPoint");
    // Whether the rule stays above diffusion: where the curve's slope only
    // falls with time before the first point. A die on a better conductor,
    // read from long after the die has filled, is not: its slope dips there
    // and rises again as the heat spreads into the tab, and going back with
    // the slope of the tab misses the die. The notice says what the rule
    // assumes, and does not call it conservative.
    QTest::addColumn<bool>("holds");
    // The slab's curve read from a twenty-fifth of its slowest τ, from it, and
    // from five times it; stacks of a die on a better and on a worse layer.
    QTest::newRow("slab from 0.04 tau") << 0 << 0.04 << true;
    QTest::newRow("slab from tau") << 0 << 1.0 << true;
    QTest::newRow("slab from 5 tau") << 0 << 5.0 << true;
    QTest::newRow("die on copper, from 0.01") << 1 << 0.01 << true;
    QTest::newRow("die on copper, from 1") << 1 << 1.0 << false;
    QTest::newRow("die on solder, from 0.01") << 2 << 0.01 << true;
    QTest::newRow("die on solder, from 0.3") << 2 << 0.3 << true;
}

void TestShortTimeRule::neverBelowDiffusionIntoLayers() {
    QFETCH(int, stack);
    QFETCH(double, firstPoint);
    QFETCH(bool, holds);
    // Silicon on a copper tab (the tab conducts better, slower to fill), or on
    // a thick solder layer (worse): R in °C/W, θ in s.
    const Stack stacks[] = {{}, {0.2L, 0.01L, 0.3L, 3.0L}, {0.2L, 0.01L, 2.0L, 0.5L}};
    const auto exact = [&](Real t) { return stack == 0 ? slabZth(t) : stacks[stack].zth(t); };
    // The data: 30 points over four decades from the first one, and Rth.
    std::vector<CurvePoint> points;
    for (int k = 0; k < 30; ++k) {
        const double t = firstPoint * std::pow(10.0, 4.0 * k / 29);
        // The inversion's last digits wobble where the curve is flat: a reading
        // never falls.
        const double z = double(exact(t));
        points.push_back({t, points.empty() ? z : std::max(z, points.back().zth)});
    }
    const double rth = stack == 0 ? 1.0 : double(stacks[stack].r1 + stacks[stack].r2);
    QCOMPARE(int(curveFault(points, rth)), int(CurveFault::None));
    const auto fit = fitFoster(points, rth);
    QVERIFY(fit);
    const LoadPath path = loadPath(fit->stages, std::nullopt, firstPoint);
    QVERIFY(path.rule.from >= firstPoint);
    double worst = 1e300;
    for (double below : {0.5, 0.1, 0.01, 1e-3, 1e-4}) {
        const double t = path.rule.from * below;
        const double shown = deviceRise(path, {t, std::nullopt});
        worst = std::min(worst, shown / double(exact(Real(t))));
    }
    qInfo("from %g: the rule over diffusion at worst %.3f; slope %.3f", path.rule.from, worst,
          path.rule.slope);
    // Never below diffusion by more than the fit's own deviation at the points.
    const bool above = worst >= 1 - fit->largestDeviation - 1e-6;
    QVERIFY2(above == holds, qPrintable(QString::number(worst)));
}

QTEST_APPLESS_MAIN(TestShortTimeRule)
#include "tst_short_time_rule.moc"
