// SPDX-License-Identifier: GPL-3.0-or-later
// A surface-mount device on the board's copper: every published curve through
// its points and falling, points left out of a fit predicted, the three
// commands on the safe side, and each refusal; a package of several makers
// read by the envelope of their curves, each curve still chosen alone, and
// the designs of before opening on the curve they named.
#include "board_copper/board_copper_calculator.h"
#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_texts.h"
#include "board_copper/board_estimate.h"
#include "board_copper/copper_curves.h"
#include "board_copper/copper_model.h"
#include "fake_face.h"
#include "files/design_file.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <QtTest>

#include <cmath>

namespace c = calc::controls::board_copper;
namespace text = calc::board_copper_text;
using calc::board_copper::CopperModel;
using calc::board_copper::CopperPoint;
using calc::board_copper::PackageEnvelope;
using calc::board_copper::PublishedCurve;
using calc::board_copper::RjaEnvelope;

namespace {

double shown(const FakeFace& face, calc::Name display) {
    return QString::fromStdString(face.labels.at(std::string(display))).toDouble();
}

// The window with a curve and its fields typed.
struct Typed {
    QString curve, area, pd, ta, tjMax, rjc;
};

void typeInto(FakeFace& face, const Typed& typed) {
    face.type(c::kCurve, typed.curve.toStdString());
    face.type(c::kArea, typed.area.toStdString());
    face.type(c::kPd, typed.pd.toStdString());
    face.type(c::kTa, typed.ta.toStdString());
    face.type(c::kTjMax, typed.tjMax.toStdString());
    face.type(c::kRjc, typed.rjc.toStdString());
    face.log.clear();
}

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestBoardCopper : public QObject {
    Q_OBJECT

  private slots:
    void everyCurvePassesItsPointsAndFalls();
    void pointsLeftOutArePredicted();
    void theExamplesGiveTheHandsNumbers();
    void theLeastAreaKeepsTjWithinTjMax_data();
    void theLeastAreaKeepsTjWithinTjMax();
    void theMostPowerKeepsTjWithinTjMax();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void anAreaPastTheCurveIsReadAtItsEnd();
    void aHugeTjMaxLeavesAMarginOfANumber();
    void theEnvelopeHoldsEveryCitedPoint();
    void theEnvelopeReadsTheHighestCurve_data();
    void theEnvelopeReadsTheHighestCurve();
    void eachMakersCurveIsChosenAlone_data();
    void eachMakersCurveIsChosenAlone();
    void theListShowsEachEnvelopeBeforeItsCurves();
    void anOldDesignOpensOnItsCurve_data();
    void anOldDesignOpensOnItsCurve();
};

void TestBoardCopper::everyCurvePassesItsPointsAndFalls() {
    for (const PublishedCurve& curve : calc::board_copper::publishedCurves()) {
        const CopperModel model(curve);
        for (const CopperPoint& p : curve.points)
            QVERIFY2(std::abs(model.rja(p.area) / p.rja - 1) < 1e-12, curve.key.data());
        double before = model.rja(model.least());
        for (int i = 1; i <= 1000; ++i) {
            const double area = model.least() + (model.most() - model.least()) * i / 1000;
            const double now = model.rja(area);
            QVERIFY2(now < before, curve.key.data());
            before = now;
            // Read backwards, the area comes back.
            const auto back = model.areaFor(now);
            QVERIFY(back && std::abs(*back - area) <= 1e-6 * std::max(1.0, area));
        }
    }
}

// NXP's curve from 0, 300 and 600 mm² alone gives its published 150 and
// 450 mm² within 0.5 %; and a published equation's own points come back from
// three of them.
void TestBoardCopper::pointsLeftOutArePredicted() {
    const CopperPoint used[] = {{0, 47.77}, {300, 40.95}, {600, 38.96}};
    const CopperModel nxp(used);
    QVERIFY(std::abs(nxp.rja(150) / 42.90 - 1) < 0.005);
    QVERIFY(std::abs(nxp.rja(450) / 39.85 - 1) < 0.005);
    const PublishedCurve* d2pak = calc::board_copper::curveOf("d2pak-fairchild");
    QVERIFY(d2pak && d2pak->c);
    const CopperPoint three[] = {d2pak->points[0], d2pak->points[2], d2pak->points[5]};
    const CopperModel fitted(three);
    QVERIFY(std::abs(*fitted.c() / *d2pak->c - 1) < 1e-6);
    for (const CopperPoint& p : d2pak->points)
        QVERIFY(std::abs(fitted.rja(p.area) / p.rja - 1) < 1e-9);
}

// The two examples, computed by hand in their comments.
void TestBoardCopper::theExamplesGiveTheHandsNumbers() {
    FakeFace face(calc::kBoardCopper);
    face.calculator.optionActivated(c::kExampleRegulator);
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(face.labels.at(std::string(c::kRja)), "81.2");
    QCOMPARE(face.labels.at(std::string(c::kTj)), "121.1");
    QCOMPARE(face.labels.at(std::string(c::kTc)), "106.7");
    QCOMPARE(face.labels.at(std::string(c::kMargin)), "3.9");
    QVERIFY(face.plot && face.calculator.currentRecord());
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.labels.at(std::string(c::kRja)), "60.2");
    QCOMPARE(face.labels.at(std::string(c::kTj)), "160.4");
    QCOMPARE(face.labels.at(std::string(c::kTc)), "158.2");
    QCOMPARE(face.labels.at(std::string(c::kMargin)), "14.6");
}

void TestBoardCopper::theLeastAreaKeepsTjWithinTjMax_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("area");   // A min shown
    QTest::addColumn<QString>("notice"); // the start of the one notice, or none
    QTest::newRow("SOT-223 within the curve")
        << Typed{"sot223-infineon", "", "0.875", "50", "125", "16.5"} << "249"
        << "";
    QTest::newRow("D2PAK, a published equation")
        << Typed{"d2pak-fairchild", "", "3", "40", "175", ""} << "524"
        << "";
    QTest::newRow("two points, the line between")
        << Typed{"so8ep-onsemi", "", "1", "25", "125", "10"} << "438"
        << "";
    QTest::newRow("Tj max with a hundredth")
        << Typed{"pqfn24-nxp", "", "2", "40", "122.35", ""} << "285"
        << "";
    // Tj max with hundredths, as a user found: the limit comes from Tj max
    // down to its tenth, or Tj rounded up would read above it.
    QTest::newRow("D2PAK, Tj max 187.39")
        << Typed{"d2pak-fairchild", "", "1.75", "59.8", "187.39", ""} << "108"
        << "";
    QTest::newRow("DPAK, Tj max 102.79")
        << Typed{"dpak-fairchild", "", "1.4", "10.8", "102.79", "2"} << "304"
        << "";
    QTest::newRow("the smallest pad suffices, a whole mm² up")
        << Typed{"so8-powerpad-ti", "", "0.1", "25", "150", ""} << "33"
        << QString::fromUtf8(text::kSmallestSuffices.data()).left(20);
    QTest::newRow("the smallest pad suffices")
        << Typed{"sot223-infineon", "", "0.1", "25", "150", ""} << "0"
        << QString::fromUtf8(text::kSmallestSuffices.data()).left(20);
    QTest::newRow("no area enough") << Typed{"sot23-fairchild", "", "1", "25", "150", ""} << ""
                                    << QString::fromUtf8(text::kNoAreaEnough.data()).left(20);
}

// A min is a whole mm² (or the curve's end), Tj there is within Tj max, and
// a mm² less would not do.
void TestBoardCopper::theLeastAreaKeepsTjWithinTjMax() {
    QFETCH(Typed, typed);
    QFETCH(QString, area);
    QFETCH(QString, notice);
    FakeFace face(calc::kBoardCopper);
    typeInto(face, typed);
    face.calculator.commandPressed(c::kLeastCopper);
    const auto notices = face.notices();
    QCOMPARE(notices.size(), size_t(notice.isEmpty() ? 0 : 1));
    if (!notice.isEmpty())
        QVERIFY(QString::fromStdString(notices[0]).startsWith(notice));
    QCOMPARE(QString::fromStdString(face.labels.at(std::string(c::kAreaMin))), area);
    if (area.isEmpty()) {
        QVERIFY(shown(face, c::kTj) > typed.tjMax.toDouble());
        return;
    }
    QVERIFY(shown(face, c::kTj) <= typed.tjMax.toDouble());
    // Tc from the Tj shown, as its line in the record reads, rounded up.
    if (!typed.rjc.isEmpty())
        QCOMPARE(shown(face, c::kTc),
                 std::ceil((shown(face, c::kTj) - typed.pd.toDouble() * typed.rjc.toDouble()) * 10 -
                           1e-9) /
                     10);
    QCOMPARE(shown(face, c::kMargin),
             std::floor((typed.tjMax.toDouble() - shown(face, c::kTj)) * 10 + 1e-9) / 10);
    if (!notice.isEmpty())
        return;
    // A mm² less, through the window: Tj passes Tj max.
    face.type(c::kArea, std::to_string(area.toInt() - 1));
    face.calculator.commandPressed(c::kTjOnCopper);
    QVERIFY(shown(face, c::kTj) > typed.tjMax.toDouble());
}

void TestBoardCopper::theMostPowerKeepsTjWithinTjMax() {
    FakeFace face(calc::kBoardCopper);
    typeInto(face, {"dpak-fairchild", "400", "", "40", "175", "1.11"});
    face.calculator.commandPressed(c::kMostPower);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    // (175 − 40) / 60.2 = 2.2425…, down to 2.24 W; Tj = 40 + 2.24 × 60.2.
    QCOMPARE(face.labels.at(std::string(c::kPdMax)), "2.24");
    QCOMPARE(face.labels.at(std::string(c::kTj)), "174.9");
    QVERIFY(shown(face, c::kTj) <= 175);
    // Tj max within a tenth of Ta: no power at all, and said so.
    typeInto(face, {"dpak-fairchild", "400", "", "50", "50.01", ""});
    face.calculator.commandPressed(c::kMostPower);
    QCOMPARE(face.notices(), std::vector<std::string>{std::string(text::kNoPowerAllowed)});
    QCOMPARE(face.labels.at(std::string(c::kPdMax)), "");
}

void TestBoardCopper::refusalsSayWhy_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("notice");
    const auto t = [](std::string_view text) {
        return QString::fromUtf8(text.data(), text.size());
    };
    QTest::newRow("no curve") << Typed{"", "300", "1", "25", "125", ""} << t(text::kNoCurve);
    QTest::newRow("a curve of another version")
        << Typed{"to220-nowhere", "300", "1", "25", "125", ""} << t(text::kNoCurve);
    QTest::newRow("no area") << Typed{"sot223-infineon", "", "1", "25", "125", ""}
                             << t(text::kAreaCheck.missing);
    QTest::newRow("negative area")
        << Typed{"sot223-infineon", "-1", "1", "25", "125", ""} << t(text::kAreaNegative);
    QTest::newRow("negative power")
        << Typed{"sot223-infineon", "300", "-1", "25", "125", ""} << t(text::kPdNegative);
    QTest::newRow("Tj max at Ta") << Typed{"sot223-infineon", "300", "1", "125", "125", ""}
                                  << t(text::kTaNotBelowTj);
    QTest::newRow("negative Rjc") << Typed{"sot223-infineon", "300", "1", "25", "125", "-2"}
                                  << t(text::kRjcNegative);
    QTest::newRow("Rjc not a number") << Typed{"sot223-infineon", "300", "1", "25", "125", "x"}
                                      << t(text::kMalformedRjc) + t(calc::kMalformedSuffix);
    QTest::newRow("area below the curve")
        << Typed{"sot23-fairchild", "0.5", "0.1", "25", "150", ""}
        << QString::fromStdString(calc::fillFormula(text::kAreaBelowCurve, {"0.5", "0.64516"}));
}

void TestBoardCopper::refusalsSayWhy() {
    QFETCH(Typed, typed);
    QFETCH(QString, notice);
    FakeFace face(calc::kBoardCopper);
    typeInto(face, typed);
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{notice.toStdString()});
    QCOMPARE(face.labels.at(std::string(c::kTj)), "");
    QVERIFY(!face.calculator.currentRecord());
}

// Past the curve's largest area: a notice, and Rja of that area, which more
// copper would only lower.
void TestBoardCopper::anAreaPastTheCurveIsReadAtItsEnd() {
    FakeFace face(calc::kBoardCopper);
    typeInto(face, {"sot223-infineon", "900", "1", "25", "125", ""});
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(),
             std::vector<std::string>{calc::fillFormula(text::kAreaAboveCurve, {"900", "600"})});
    QCOMPARE(face.labels.at(std::string(c::kRja)), "68.0");
    QCOMPARE(face.labels.at(std::string(c::kTj)), "93.0");
    QVERIFY(face.calculator.currentRecord());
}

// A Tj max of 1E300 leaves a margin too large for tenths (the fuzzer found
// its rounding overflow): it is shown as the program writes any number.
void TestBoardCopper::aHugeTjMaxLeavesAMarginOfANumber() {
    FakeFace face(calc::kBoardCopper);
    typeInto(face, {"sot223-infineon", "300", "1", "25", "1E300", ""});
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.labels.at(std::string(c::kTj)), "106.2");
    QCOMPARE(face.labels.at(std::string(c::kMargin)), "1E300");
    face.calculator.commandPressed(c::kLeastCopper);
    QCOMPARE(face.labels.at(std::string(c::kAreaMin)), "0");
}

// No published point of a package lies above its envelope, and the envelope
// falls as the area grows.
void TestBoardCopper::theEnvelopeHoldsEveryCitedPoint() {
    for (const PackageEnvelope& package : calc::board_copper::packageEnvelopes()) {
        const auto curves = calc::board_copper::curvesNamed(package.key);
        QVERIFY(curves.size() >= 2);
        const RjaEnvelope envelope(curves, {});
        for (const PublishedCurve* curve : curves)
            for (const CopperPoint& p : curve->points) {
                if (p.area < envelope.least())
                    continue;
                QVERIFY2(envelope.publishedRja(p.area) >= p.rja * (1 - 1e-12),
                         qPrintable(QString("%1 at %2 mm²").arg(curve->key.data()).arg(p.area)));
                QVERIFY(envelope.rja(p.area) >= p.rja * (1 - 1e-12));
            }
        double before = envelope.rja(envelope.least());
        for (int i = 1; i <= 500; ++i) {
            const double area = envelope.least() + (envelope.most() - envelope.least()) * i / 500;
            QVERIFY2(envelope.rja(area) <= before, package.key.data());
            before = envelope.rja(area);
        }
    }
}

void TestBoardCopper::theEnvelopeReadsTheHighestCurve_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("rja"); // shown, by hand from the sources
    // onsemi NTMFS4943N's 137.2 and 49.1 °C/W lie above NTMFS4937N's 135
    // and 48 and Fairchild's 81 and 38.
    QTest::newRow("5 × 6 mm, the minimum pad") << "power56-envelope"
                                               << "0"
                                               << "137.2";
    QTest::newRow("5 × 6 mm, 1 in²") << "power56-envelope"
                                     << "645.16"
                                     << "49.1";
    // Fairchild's equation at 0.3 in²: 33.32 + 23.84 / 0.568 = 75.29, above
    // Texas Instruments' 60.
    QTest::newRow("DPAK at 0.3 in², Fairchild's") << "dpak-envelope"
                                                  << "193.548"
                                                  << "75.3";
    // At 1 in²: 33.32 + 23.84 / 1.268 = 52.12, above 47.
    QTest::newRow("DPAK at 1 in²") << "dpak-envelope"
                                   << "645.16"
                                   << "52.2";
    // Past Texas Instruments' largest area, 1 in², its 47 °C/W still
    // counts: Fairchild's equation at 1000 mm² gives 46.43.
    QTest::newRow("DPAK beyond a table's end") << "dpak-envelope"
                                               << "1000"
                                               << "47.0";
}

void TestBoardCopper::theEnvelopeReadsTheHighestCurve() {
    QFETCH(QString, curve);
    QFETCH(QString, area);
    QFETCH(QString, rja);
    FakeFace face(calc::kBoardCopper);
    typeInto(face, {curve, area, "1", "25", "300", ""});
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(QString::fromStdString(face.labels.at(std::string(c::kRja))), rja);
    // The record says it is an envelope, and the source shown is a maker's.
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    QVERIFY(formulas.front().starts_with(text::kEnvelope.substr(0, 20)));
    QVERIFY(std::any_of(formulas.begin(), formulas.end(), [](const std::string& line) {
        return line.starts_with(text::kEnvelopeAt.substr(0, 12));
    }));
    QVERIFY(!face.labels.at(std::string(c::kSource)).empty());
}

void TestBoardCopper::eachMakersCurveIsChosenAlone_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("area");
    QTest::addColumn<double>("rja"); // the published point
    for (const PackageEnvelope& package : calc::board_copper::packageEnvelopes())
        for (std::string_view key : package.keys)
            for (const CopperPoint& p : calc::board_copper::curveOf(key)->points) {
                const QString area = QString::number(p.area, 'g', 17);
                QTest::newRow(qPrintable(QString::fromUtf8(key.data(), key.size()) + " at " + area))
                    << QString::fromUtf8(key.data(), key.size()) << area << p.rja;
            }
}

// Chosen alone, a maker's curve reads its own published points, and its
// record says what the envelope of its package gives there.
void TestBoardCopper::eachMakersCurveIsChosenAlone() {
    QFETCH(QString, curve);
    QFETCH(QString, area);
    QFETCH(double, rja);
    FakeFace face(calc::kBoardCopper);
    typeInto(face, {curve, area, "1", "25", "300", ""});
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(shown(face, c::kRja), std::ceil(rja * 10 - 1e-9) / 10);
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    QVERIFY(std::none_of(formulas.begin(), formulas.end(), [](const std::string& line) {
        return line.starts_with(text::kEnvelope.substr(0, 20));
    }));
    const auto oneMaker = std::find_if(formulas.begin(), formulas.end(), [](const std::string& l) {
        return l.starts_with(text::kOneMaker.substr(0, 20));
    });
    QVERIFY(oneMaker != formulas.end() || area.toDouble() < 7.935468);
}

// In the window's list each envelope comes right before its package's
// first curve, and every curve keeps its entry.
void TestBoardCopper::theListShowsEachEnvelopeBeforeItsCurves() {
    const auto& row = calc::kBoardCopper.inputs.front();
    QCOMPARE(row.control, c::kCurve);
    std::vector<std::string_view> keys;
    for (const calc::ChoiceItem& item : row.items)
        keys.push_back(item.key);
    QCOMPARE(keys.size(), calc::board_copper::publishedCurves().size() +
                              calc::board_copper::packageEnvelopes().size());
    for (const PackageEnvelope& package : calc::board_copper::packageEnvelopes()) {
        const auto at = std::find(keys.begin(), keys.end(), package.key);
        QVERIFY(at != keys.end() && at + 1 != keys.end());
        QCOMPARE(*(at + 1), package.keys.front());
    }
    QCOMPARE(keys.front(), std::string_view("sot223-infineon"));
}

void TestBoardCopper::anOldDesignOpensOnItsCurve_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("rja");
    // Fairchild's own points: 81 °C/W on the minimum pad (note 1b); its
    // equation for DPAK at 400 mm², 60.17, shown 60.2.
    QTest::newRow("Power56 of Fairchild") << "power56-fairchild"
                                          << "0"
                                          << "81.0";
    QTest::newRow("DPAK of Fairchild") << "dpak-fairchild"
                                       << "400"
                                       << "60.2";
    QTest::newRow("a new envelope") << "power56-envelope"
                                    << "0"
                                    << "137.2";
}

// A design file of before, naming one maker's curve, opens on that curve
// and reads it, not the envelope of its package.
void TestBoardCopper::anOldDesignOpensOnItsCurve() {
    QFETCH(QString, curve);
    QFETCH(QString, area);
    QFETCH(QString, rja);
    const std::string file = R"({
  "format": "calvento-design",
  "version": 2,
  "program": "Calvento 1.0.0",
  "calculator": "board_copper",
  "fields": {
    "Contenitore": ")" + curve.toStdString() +
                             R"(",
    "A": ")" + area.toStdString() +
                             R"(",
    "Pd": "1",
    "Ta": "25",
    "Tj max": "300",
    "Rjc": "",
    "A scheda": "",
    "Spessore": "",
    "Rame": ""
  }
})";
    const auto opened = calc::design::read(file);
    QCOMPARE(opened.notice, std::string());
    QCOMPARE(opened.calculator, &calc::kBoardCopper);
    QCOMPARE(QString::fromStdString(opened.fields.at(std::string(c::kCurve))), curve);
    FakeFace face(calc::kBoardCopper);
    for (const auto& [name, value] : opened.fields)
        face.type(name, value);
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(QString::fromStdString(face.labels.at(std::string(c::kRja))), rja);
}

QTEST_APPLESS_MAIN(TestBoardCopper)
#include "tst_board_copper.moc"
