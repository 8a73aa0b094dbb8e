// SPDX-License-Identifier: GPL-3.0-or-later
// The losses calculator audited through its window against a reference of
// its own, in long double: random devices of every kind, typed as a user
// types them, some on the edge of their runaway, and every number shown
// weighed against the loop solved apart. Pd, its parts, Tj and Tc may only
// read high; the margin, Rsa max and the runaway's Rth limit only low; a
// runaway is declared exactly where the reference finds no operating point
// up to the data's reach; the sink sized keeps the junction within Tj max
// and stable.
#include "engine/calculation.h"
#include "fake_face.h"
#include "losses/losses_calculator.h"
#include "losses/losses_controls.h"
#include "losses/losses_texts.h"
#include "numbers/number_rules.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

namespace c = calc::controls::losses;
namespace text = calc::losses_text;
using Real = long double;

namespace {

// The losses as the data sheet's numbers make them, part by part.
struct Parts {
    Real conduction = 0, switching = 0, capacitance = 0, reverse = 0;
    Real sum() const { return conduction + switching + capacitance + reverse; }
};

// Rds(on) over its 25 °C value: level, exp(k·(Tj − 25)), or a normalised
// curve joined by straight lines, level before its first point and on with
// its last segment's slope (never falling) after its last.
struct Factor {
    Real rate = 0;
    std::vector<std::pair<Real, Real>> curve;

    Real at(Real tj) const {
        if (curve.empty())
            return std::exp(rate * (tj - 25));
        if (tj <= curve.front().first)
            return curve.front().second;
        for (size_t i = 1; i < curve.size(); ++i)
            if (tj <= curve[i].first)
                return curve[i - 1].second + segmentSlope(i) * (tj - curve[i - 1].first);
        return curve.back().second + tailSlope() * (tj - curve.back().first);
    }
    // The steeper side at a point of the curve.
    Real slope(Real tj) const {
        if (curve.empty())
            return rate * std::exp(rate * (tj - 25));
        Real steepest = 0;
        for (size_t i = 1; i < curve.size(); ++i)
            if (tj >= curve[i - 1].first && tj <= curve[i].first)
                steepest = std::max(steepest, segmentSlope(i));
        return tj >= curve.back().first ? std::max(steepest, tailSlope()) : steepest;
    }
    Real segmentSlope(size_t i) const {
        return (curve[i].second - curve[i - 1].second) / (curve[i].first - curve[i - 1].first);
    }
    Real tailSlope() const { return std::max<Real>(0, segmentSlope(curve.size() - 1)); }
};

struct Law {
    Real conducting = 0; // W at a factor of 1
    Factor resistance;
    Real forward = 0, switching = 0, capacitance = 0;
    Real blocking = 0, leakageRate = 0, leakageFrom = 25; // W at TR, per °C

    Parts at(Real tj) const {
        Parts p;
        p.conduction = forward + (conducting > 0 ? conducting * resistance.at(tj) : 0);
        p.switching = switching;
        p.capacitance = capacitance;
        p.reverse = blocking > 0 ? blocking * std::exp(leakageRate * (tj - leakageFrom)) : 0;
        return p;
    }
    Real power(Real tj) const { return at(tj).sum(); }
    Real slope(Real tj) const {
        Real s = conducting > 0 ? conducting * resistance.slope(tj) : 0;
        if (blocking > 0)
            s += blocking * leakageRate * std::exp(leakageRate * (tj - leakageFrom));
        return s;
    }
    // Past the data only straight lines: the loop may close however hot.
    bool straightTail() const {
        return blocking == 0 && (conducting == 0 || !resistance.curve.empty());
    }
};

constexpr Real kStep = 0.01L;

// The hot end of a bracket [a, b] of the path's line meeting the losses,
// g(a) > 0 ≥ g(b), shrunk to nothing.
template <class G> Real bisect(G g, Real a, Real b) {
    for (int i = 0; i < 200; ++i) {
        const Real m = (a + b) / 2;
        (g(m) <= 0 ? b : a) = m;
    }
    return b;
}

// The smallest of g on [a, b], by golden sections, and where.
template <class G> std::pair<Real, Real> lowest(G g, Real a, Real b) {
    const Real r = (std::sqrt(5.0L) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const Real x1 = b - r * (b - a), x2 = a + r * (b - a);
        (g(x1) < g(x2) ? b : a) = (g(x1) < g(x2) ? x2 : x1);
    }
    return {(a + b) / 2, g((a + b) / 2)};
}

// The lowest Tj ≥ Ta with Ta + Rth·P(Tj) = Tj, up to `reach`, and past it
// for losses that go on by a straight line.
std::optional<Real> lowestRoot(const Law& law, Real ta, Real rth, Real reach) {
    const auto g = [&](Real tj) { return ta + rth * law.power(tj) - tj; };
    if (g(ta) <= 0)
        return ta;
    Real before = ta, gBefore = g(ta), gTwoBefore = INFINITY;
    for (Real tj = ta + kStep;; tj += kStep) {
        tj = std::min(tj, reach);
        const Real here = g(tj);
        if (here <= 0)
            return bisect(g, before, tj);
        // A dip between the samples that may touch the line.
        if (gBefore <= gTwoBefore && gBefore <= here) {
            const auto [where, least] = lowest(g, std::max(ta, before - kStep), tj);
            if (least <= 0)
                return bisect(g, std::max(ta, before - kStep), where);
        }
        if (tj >= reach)
            break;
        gTwoBefore = gBefore;
        gBefore = here;
        before = tj;
    }
    if (!law.straightTail())
        return std::nullopt;
    const Real gain = rth * law.slope(reach);
    if (gain >= 1)
        return std::nullopt;
    return reach + g(reach) / (1 - gain);
}

// The largest Rth with an operating point: the highest (Tj − Ta) / P(Tj)
// from Ta to `reach` (for a straight tail, `pastReach`, on to 1 / its
// slope), and where.
std::pair<Real, Real> largestRth(const Law& law, Real ta, Real reach, bool pastReach = true) {
    const auto q = [&](Real tj) { return -(tj - ta) / law.power(tj); };
    Real best = ta, bestQ = 0;
    for (Real tj = ta + kStep; tj <= reach; tj += kStep)
        if (q(tj) < bestQ)
            bestQ = q(tj), best = tj;
    if (q(reach) < bestQ)
        bestQ = q(reach), best = reach;
    auto [where, least] = lowest(q, std::max(ta, best - kStep), std::min(reach, best + kStep));
    if (least > bestQ)
        least = bestQ, where = best;
    Real rth = -least;
    if (pastReach && law.straightTail() && law.slope(reach) > 0)
        rth = std::max(rth, 1 / law.slope(reach));
    return {rth, where};
}

// The losses at their largest from Ta to Tj max.
Real worstPower(const Law& law, Real ta, Real tjMax) {
    Real worst = std::max(law.power(ta), law.power(tjMax));
    for (Real tj = ta; tj <= tjMax; tj += kStep)
        worst = std::max(worst, law.power(tj));
    for (const auto& [tj, f] : law.resistance.curve)
        if (tj >= ta && tj <= tjMax)
            worst = std::max(worst, law.power(tj));
    return worst;
}

// A user's typing: each field's text, and the number it stands for.
struct Typing {
    std::vector<std::pair<std::string, std::string>> fields;
    Real type(calc::Name field, Real value, int digits) {
        const std::string typed = QString::number(double(value), 'g', digits).toStdString();
        fields.push_back({std::string(field), typed});
        return std::strtold(typed.c_str(), nullptr);
    }
    void text(calc::Name field, const std::string& typed) {
        fields.push_back({std::string(field), typed});
    }
};

enum class Kind { Switching, Conducting, Diode, Linear };
enum class Growth { Curve, Hot, PerDegree, Doubling, None };

struct Device {
    Typing typing;
    Law law;
    Real ta = 0, tjMax = 0, rth = 0, rjc = 0, rcs = 0, reach = 0;
    bool sink = false, rjcTyped = false;
    std::optional<Real> curveEnd;
};

class Maker {
  public:
    explicit Maker(unsigned seed) : random_(seed) {}
    Real uniform(Real low, Real high) {
        return low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int among(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    Device device(Kind kind, Growth growth) {
        Device d;
        Typing& t = d.typing;
        d.ta = t.type(c::kTa, std::round(uniform(-40, 85) * 100) / 100, 6);
        const Real tjMax = chance(0.5) ? std::round(uniform(d.ta + 30, 200) * 100) / 100
                                       : (d.ta < 90 ? 125 + 25 * among(0, 2) : 200);
        d.tjMax = t.type(c::kTjMax, tjMax, 6);
        Real named = std::max(d.ta, d.tjMax);
        if (kind == Kind::Switching || kind == Kind::Conducting)
            named = std::max(named, mosfet(kind, growth, d));
        else if (kind == Kind::Diode)
            named = std::max(named, diode(growth, d));
        else
            linear(d);
        d.reach = named + 100;
        return d;
    }

    // The path: on a sink (Rjc, Rcs, Rsa) or in free air (Rja, with Rjc for
    // Tc now and then), for the Rth asked.
    void path(Device& d, Real rth, bool sink) {
        d.sink = sink;
        if (sink) {
            d.rjc = d.typing.type(c::kRjc, uniform(0.1, 3), 2);
            d.rcs = d.typing.type(c::kRcs, uniform(0, 1), 2);
            const Real rsa = d.typing.type(c::kRsa, std::max<Real>(rth - d.rjc - d.rcs, 0.01), 10);
            d.rth = d.rjc + d.rcs + rsa;
            d.rjcTyped = true;
            return;
        }
        if (chance(0.5)) {
            d.rjc = d.typing.type(c::kRjc, uniform(0.1, 3), 2);
            d.rjcTyped = true;
        }
        d.rth = d.typing.type(c::kRja, rth, 10);
    }

  private:
    // Returns the highest temperature its data name.
    Real mosfet(Kind kind, Growth growth, Device& d) {
        Typing& t = d.typing;
        Real named = 25;
        const Real rds = t.type(c::kRds25, uniform(1, 200), 3) * 1e-3L;
        if (kind == Kind::Conducting) {
            t.text(c::kDevice, "mosfet_conducting");
            const Real irms = t.type(c::kCurrentRms, uniform(0.5, 40), 3);
            d.law.conducting = irms * irms * rds;
        } else {
            t.text(c::kDevice, "mosfet_switching");
            const Real i = t.type(c::kCurrentOn, uniform(1, 30), 3);
            const Real ripple = chance(0.7) ? t.type(c::kRipple, uniform(0, 0.8) * i, 3) : 0;
            const Real duty = t.type(c::kDuty, uniform(0.05, 0.95), 2);
            const Real v = t.type(c::kVoltage, uniform(5, 400), 3);
            const Real fsw = t.type(c::kFrequency, uniform(20, 1000), 3) * 1e3L;
            d.law.conducting = duty * (i * i + ripple * ripple / 12) * rds;
            const Real peak = i + ripple / 2;
            if (chance(0.5)) {
                const Real e = t.type(c::kEnergy, uniform(1, 500), 3) * 1e-6L;
                const Real vt = t.type(c::kTestVoltage, uniform(10, 400), 3);
                const Real it = t.type(c::kTestCurrent, uniform(1, 50), 3);
                d.law.switching = e * (v / vt) * (peak / it) * fsw;
            } else {
                const Real tr = t.type(c::kRise, uniform(1, 100), 3) * 1e-9L;
                const Real tf = t.type(c::kFall, uniform(1, 100), 3) * 1e-9L;
                d.law.switching = 0.5L * v * peak * (tr + tf) * fsw;
            }
            const int capacitance = among(0, 2);
            if (capacitance == 1)
                d.law.capacitance = t.type(c::kEoss, uniform(0.1, 50), 3) * 1e-6L * fsw;
            else if (capacitance == 2)
                d.law.capacitance =
                    0.5L * t.type(c::kCoer, uniform(10, 2000), 3) * 1e-12L * v * v * fsw;
        }
        const Real ratio = uniform(1.3, 2.3); // at 125 °C
        if (growth == Growth::Hot) {
            const Real hotTj = t.type(c::kHotTj, std::round(uniform(100, 175)), 4);
            const Real hot =
                t.type(c::kRdsHot, rds * 1e3L * std::pow(ratio, (hotTj - 25) / 100), 4);
            d.law.resistance.rate = std::log(hot / (rds * 1e3L)) / (hotTj - 25);
            return hotTj;
        }
        // A normalised curve of 2 to 20 points, from cold up to 125–175 °C,
        // bent as the data sheets' are and never falling.
        const int n = among(2, 20);
        const Real first = n == 2 ? 25 : std::vector<Real>{-55, -50, -40, 0, 25}[among(0, 4)];
        const Real last = std::round(uniform(125, 175));
        const Real k = std::log(ratio) / 100;
        std::string lines;
        const char* separators[] = {";", "\t", " "};
        const char* separator = separators[among(0, 2)];
        Real previousTj = -INFINITY, previousFactor = 0;
        for (int i = 0; i < n; ++i) {
            Real tj = first + (last - first) * i / (n - 1);
            if (i > 0 && i < n - 1)
                tj += uniform(-0.3, 0.3) * (last - first) / (n - 1);
            tj = std::round(tj * 10) / 10;
            if (tj <= previousTj)
                continue;
            Real factor = std::exp(k * (tj - 25)) * uniform(0.98, 1.02);
            factor = std::max(std::round(factor * 1000) / 1000, previousFactor + 0.001L);
            const std::string tjText = QString::number(double(tj), 'g', 6).toStdString();
            const std::string fText = QString::number(double(factor), 'g', 6).toStdString();
            lines += tjText + separator + fText + "\n";
            d.law.resistance.curve.push_back(
                {std::strtold(tjText.c_str(), nullptr), std::strtold(fText.c_str(), nullptr)});
            previousTj = tj;
            previousFactor = factor;
        }
        t.text(c::kRdsCurve, lines);
        d.curveEnd = d.law.resistance.curve.back().first;
        named = std::max(named, *d.curveEnd);
        return named;
    }

    Real diode(Growth growth, Device& d) {
        Typing& t = d.typing;
        t.text(c::kDevice, "diode");
        const Real mean = t.type(c::kMeanCurrent, uniform(0.5, 20), 3);
        Real rms = mean, delta = 1;
        bool deltaTyped = false;
        if (chance(0.4)) {
            rms = t.type(c::kDiodeRms, mean * uniform(1, 2), 3);
        } else if (chance(0.6)) {
            delta = t.type(c::kConducting, uniform(0.1, 1), 2);
            rms = mean / std::sqrt(delta);
            deltaTyped = true;
        }
        const Real v0 = t.type(c::kThreshold, uniform(0.2, 0.8), 3);
        const Real rd = t.type(c::kSlope, uniform(0, 50), 3) * 1e-3L;
        d.law.forward = v0 * mean + rd * rms * rms;
        if (growth == Growth::None)
            return 25;
        const Real vr = t.type(c::kReverseVoltage, uniform(5, 100), 3);
        Real blocking = deltaTyped ? 1 - delta : 1;
        if (chance(0.5))
            blocking = t.type(c::kBlocking, uniform(0.1, 1), 2);
        const Real ir = t.type(c::kLeakage, uniform(0.05, 300), 3) * 1e-3L;
        const Real tr = t.type(c::kLeakageTj, std::round(uniform(25, 150)), 4);
        if (growth == Growth::PerDegree)
            d.law.leakageRate = t.type(c::kLeakageGrowth, uniform(3, 10), 3) / 100;
        else
            d.law.leakageRate = std::log(2.0L) / t.type(c::kLeakageDoubling, uniform(7, 20), 3);
        d.law.blocking = vr * ir * blocking;
        d.law.leakageFrom = tr;
        return tr;
    }

    void linear(Device& d) {
        Typing& t = d.typing;
        t.text(c::kDevice, "linear");
        const Real vin = t.type(c::kVin, uniform(5, 40), 3);
        const Real vout = t.type(c::kVout, vin * uniform(0.1, 0.95), 3);
        const Real iout = t.type(c::kLoad, uniform(0.01, 3), 3);
        const Real iq = chance(0.7) ? t.type(c::kGround, uniform(0, 10), 3) * 1e-3L : 0;
        d.law.forward = (vin - vout) * iout + vin * iq;
    }

    std::mt19937 random_;
};

// A number as shown, read exactly as its decimals say.
Real shown(const FakeFace& face, calc::Name display) {
    const auto it = face.labels.find(display);
    return it == face.labels.end() || it->second.empty()
               ? NAN
               : std::strtold(it->second.c_str(), nullptr);
}

std::string label(const FakeFace& face, calc::Name display) {
    const auto it = face.labels.find(display);
    return it == face.labels.end() ? std::string() : it->second;
}

bool has(const std::vector<std::string>& notices, const std::string& notice) {
    return std::find(notices.begin(), notices.end(), notice) != notices.end();
}

// The loop's words for the gain shown: calm below 0.5, felt below 0.8, near
// the runaway from there.
std::string loopWords(double gain, const std::string& number) {
    const std::string_view words =
        gain < 0.5 ? text::kLoopCalm : (gain < 0.8 ? text::kLoopFelt : text::kLoopNear);
    return calc::fillFormula(words, {number});
}

// The worst of each comparison over a row's cases: how close to its truth a
// number came from the safe side (a ratio of 1 is exact).
struct Worst {
    double pd = 1, tj = 0, rsa = 1, limit = 1, aboveRule = 0;
    int runaways = 0;
    QString rsaWhere;
};

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Growth)

class TestLossesAudit : public QObject {
    Q_OBJECT

  private slots:
    void everyNumberShownErrsOnTheSafeSide_data();
    void everyNumberShownErrsOnTheSafeSide();

  private:
    void checkWorkingTj(const Device& d, Worst& worst, const QString& why);
    void checkSizing(const Device& d, Worst& worst, const QString& why);
};

void TestLossesAudit::everyNumberShownErrsOnTheSafeSide_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Growth>("growth");
    QTest::addColumn<bool>("nearRunaway");
    QTest::addColumn<unsigned>("seed");
    const struct {
        const char* name;
        Kind kind;
        Growth growth;
    } devices[] = {
        {"MOSFET switching, curve", Kind::Switching, Growth::Curve},
        {"MOSFET switching, hot value", Kind::Switching, Growth::Hot},
        {"MOSFET conducting, curve", Kind::Conducting, Growth::Curve},
        {"MOSFET conducting, hot value", Kind::Conducting, Growth::Hot},
        {"diode, forward only", Kind::Diode, Growth::None},
        {"Schottky, growth per degree", Kind::Diode, Growth::PerDegree},
        {"Schottky, doubling", Kind::Diode, Growth::Doubling},
        {"linear regulator", Kind::Linear, Growth::None},
    };
    unsigned seed = 4501;
    for (const auto& device : devices) {
        QTest::newRow(device.name) << device.kind << device.growth << false << seed++;
        // Only losses that grow faster than a straight line run away.
        if (device.growth == Growth::Hot || device.growth == Growth::PerDegree ||
            device.growth == Growth::Doubling)
            QTest::addRow("%s, near runaway", device.name)
                << device.kind << device.growth << true << seed++;
    }
}

void TestLossesAudit::everyNumberShownErrsOnTheSafeSide() {
    QFETCH(Kind, kind);
    QFETCH(Growth, growth);
    QFETCH(bool, nearRunaway);
    QFETCH(unsigned, seed);
    Maker make(seed);
    Worst worst;
    int cases = 0;
    for (int run = 0; run < 400 && cases < 60; ++run) {
        Device d = make.device(kind, growth);
        const bool sink = make.chance(0.5);
        if (nearRunaway) {
            // Rth within 0.1 % of the largest that settles: the same as the
            // losses within 0.1 % of the runaway's, either side.
            const auto [limit, where] = largestRth(d.law, d.ta, d.reach);
            if (where > d.reach - 1 || (sink && limit < 4))
                continue;
            const Real side = make.chance(0.5) ? 1 : -1;
            make.path(d, limit * (1 + side * make.uniform(2e-4, 1e-3)), sink);
            if (std::fabs(d.rth / limit - 1) > 1e-3L)
                continue;
        } else {
            // Rth for a junction from a few degrees to far past Ta.
            make.path(d, make.uniform(3, 160) / d.law.power(d.ta), sink);
        }
        ++cases;
        const QString why = QString("seed %1, case %2").arg(seed).arg(run);
        checkWorkingTj(d, worst, why);
        if (QTest::currentTestFailed())
            return;
        if (d.sink)
            checkSizing(d, worst, why);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(cases >= 20);
    qInfo(
        "%s: %d cases, %d running away; worst Pd shown / true %.6f, Tj shown - true %.4f, Rsa max by the rule "
        "/ shown %.6f (%s), Rth limit true / shown %.6f; Rsa max shown / by the rule %.6f",
        QTest::currentDataTag(), cases, worst.runaways, worst.pd, worst.tj, worst.rsa,
        qPrintable(worst.rsaWhere), worst.limit, worst.aboveRule);
}

void TestLossesAudit::checkWorkingTj(const Device& d, Worst& worst, const QString& why) {
    FakeFace face(calc::kLosses);
    for (const auto& [field, typed] : d.typing.fields)
        face.type(field, typed);
    face.log.clear();
    face.calculator.commandPressed(c::kWorkingTj);
    const std::vector<std::string> notices = face.notices();
    const auto truth = lowestRoot(d.law, d.ta, d.rth, d.reach);
    QString data;
    for (const auto& [field, typed] : d.typing.fields)
        data += QString::fromStdString(field + "=" + typed + " ");
    const QByteArray context = (why + ": " + data).toUtf8();
    if (!truth) {
        // A runaway: said so, with an Rth limit on the safe side, on which
        // the loop solved apart does settle.
        QVERIFY2(label(face, c::kTj).empty(), context);
        QCOMPARE(label(face, c::kLoop), calc::language::shown(text::kLoopNone));
        const Real limit = largestRth(d.law, d.ta, d.reach).first - (d.sink ? d.rjc + d.rcs : 0);
        // Up to the reach its notice names: past it only straight lines,
        // whose loop may yet close thousands of degrees up.
        const Real withinReach =
            largestRth(d.law, d.ta, d.reach, false).first - (d.sink ? d.rjc + d.rcs : 0);
        const std::string limitText = label(face, c::kRthLimit);
        ++worst.runaways;
        if (limitText.empty()) {
            QVERIFY2(d.sink && withinReach <= 0.1L, context);
            QVERIFY2(has(notices, calc::fillFormula(text::kRunawayAnyPath,
                                                    {calc::derivedNumber(double(d.reach))})),
                     context);
            return;
        }
        const double rsa = shown(face, c::kRthLimit);
        QVERIFY2(rsa <= limit, context);
        QVERIFY2(
            has(notices, calc::fillFormula(text::kRunaway, {calc::derivedNumber(double(d.reach)),
                                                            limitText, d.sink ? "Rsa" : "Rja"})),
            context);
        const Real onLimit =
            (d.sink ? d.rjc + d.rcs : 0) + std::strtold(limitText.c_str(), nullptr);
        QVERIFY2(lowestRoot(d.law, d.ta, onLimit, d.reach), context);
        worst.limit = std::max(worst.limit, double(limit / rsa));
        return;
    }
    const Real tj = *truth;
    // A junction hotter than any number the window shows is refused.
    if (tj > 1e4L && has(notices, calc::language::shown(text::kOutOfRange))) {
        QVERIFY2(label(face, c::kTj).empty() && label(face, c::kPd).empty(), context);
        return;
    }
    const Parts parts = d.law.at(tj);
    QVERIFY2(!label(face, c::kTj).empty(),
             (context + " true Tj " + QByteArray::number(double(tj), 'g', 12) + " notices " +
              (notices.empty() ? "" : notices.back().c_str()))
                 .constData());
    QVERIFY2(label(face, c::kRthLimit).empty(), context);
    // Each part and their sum never below the truth; Tj, Tc likewise; the
    // margin never above it. The arithmetic's own noise is allowed for.
    constexpr Real noise = 1e-12L;
    const std::pair<calc::Name, Real> high[] = {
        {c::kConduction, parts.conduction},
        {c::kSwitching, parts.switching},
        {c::kCapacitance, parts.capacitance},
        {c::kReverse, parts.reverse},
        {c::kPd, parts.sum()},
        {c::kTj, tj},
    };
    for (const auto& [display, value] : high)
        QVERIFY2(shown(face, display) >= value - noise * std::fabs(value) - 1e-300L,
                 (context + " " + display.data()).constData());
    if (d.rjcTyped)
        QVERIFY2(shown(face, c::kTc) >= tj - d.rjc * parts.sum() - noise * std::fabs(tj), context);
    else
        QVERIFY2(label(face, c::kTc).empty(), context);
    QVERIFY2(shown(face, c::kMargin) <= d.tjMax - tj + noise * std::fabs(tj), context);
    // Rounded up, not further: Pd to its third figure, Tj to its tenth.
    QVERIFY2(shown(face, c::kPd) <= parts.sum() * 1.0101L, context);
    QVERIFY2(shown(face, c::kTj) <= tj + 0.1L + 1e-6L * std::fabs(tj), context);
    worst.pd = std::max(worst.pd, double(shown(face, c::kPd) / parts.sum()));
    worst.tj = std::max(worst.tj, double(shown(face, c::kTj) - tj));
    // The loop's gain never below the truth's, its words as the gain says.
    const Real gain = d.rth * d.law.slope(tj);
    QVERIFY2(gain <= 1 + 1e-9L, context);
    const std::string loop = label(face, c::kLoop);
    const std::string number = loop.substr(0, loop.find(':'));
    const double shownGain = QString::fromStdString(number).toDouble();
    QVERIFY2(shownGain >= gain - noise, context);
    QVERIFY2(shownGain <= gain + 0.01L + 1e-9L, context);
    QCOMPARE(loop, loopWords(shownGain, number));
    // What the data leave open said so: Tj past Tj max, past the curve.
    if (tj > d.tjMax)
        QVERIFY2(
            has(notices, calc::fillFormula(text::kTjAboveMax, {label(face, c::kMargin).substr(1)})),
            context);
    if (d.curveEnd && tj > *d.curveEnd)
        QVERIFY2(has(notices, calc::fillFormula(text::kBeyondCurve,
                                                {calc::derivedNumber(double(*d.curveEnd))})),
                 context);
}

void TestLossesAudit::checkSizing(const Device& d, Worst& worst, const QString& why) {
    FakeFace face(calc::kLosses);
    for (const auto& [field, typed] : d.typing.fields)
        face.type(field, typed);
    face.log.clear();
    face.calculator.commandPressed(c::kSize);
    QString data;
    for (const auto& [field, typed] : d.typing.fields)
        data += QString::fromStdString(field + "=" + typed + " ");
    const QByteArray context = ("sizing, " + why + ": " + data).toUtf8();
    // The largest Rsa on which the junction settles within Tj max: the
    // highest (Tj − Ta) / P(Tj) up to Tj max. The sizing's own rule, with
    // the worst losses up to Tj max, may only read lower.
    const Real rsaMax = largestRth(d.law, d.ta, d.tjMax).first - d.rjc - d.rcs;
    const Real byRule = (d.tjMax - d.ta) / worstPower(d.law, d.ta, d.tjMax) - d.rjc - d.rcs;
    const std::string rsaText = label(face, c::kRsaMax);
    if (rsaText.empty()) {
        // No sink is enough, or so little one that no figure of it is safe.
        QVERIFY2(byRule < 0.01L, context);
        return;
    }
    const double rsa = shown(face, c::kRsaMax);
    QVERIFY2(rsa <= rsaMax, context);
    QVERIFY2(rsa > 0, context);
    if (byRule / rsa > worst.rsa)
        worst.rsaWhere = QString("%1 shown for %2 by the rule, %3 at most")
                             .arg(rsa)
                             .arg(double(byRule))
                             .arg(double(rsaMax));
    worst.rsa = std::max(worst.rsa, double(byRule / rsa));
    worst.aboveRule = std::max(worst.aboveRule, double(rsa / byRule));
    // On that sink the loop solved apart settles within Tj max, stable, and
    // the window's Tj is no cooler than it.
    const Real rth = d.rjc + d.rcs + std::strtold(rsaText.c_str(), nullptr);
    const auto tj = lowestRoot(d.law, d.ta, rth, d.reach);
    QVERIFY2(tj, context);
    QVERIFY2(*tj <= d.tjMax, context);
    QVERIFY2(rth * d.law.slope(*tj) < 1, context);
    QVERIFY2(shown(face, c::kTj) >= *tj - 1e-12L * std::fabs(*tj), context);
    QVERIFY2(shown(face, c::kTj) <= d.tjMax,
             (context + " Tj " + label(face, c::kTj).c_str() + " Rsa max " + rsaText.c_str() +
              " true Tj " + QByteArray::number(double(*tj), 'g', 17))
                 .constData());
    QVERIFY2(shown(face, c::kMargin) >= 0, context);
    QVERIFY2(shown(face, c::kMargin) <= d.tjMax - *tj + 1e-9L, context);
    QVERIFY2(shown(face, c::kPd) >= d.law.power(*tj) * (1 - 1e-12L), context);
}

QTEST_GUILESS_MAIN(TestLossesAudit)
#include "tst_losses_audit.moc"
