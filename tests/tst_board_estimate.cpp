// SPDX-License-Identifier: GPL-3.0-or-later
// A published curve carried over to another board by the board as a
// circular fin: the fin against its closed form, the estimate on the
// curve's own board, the published points left out of the fit within the
// band, the way each measure of the board moves Rja, and the window's
// commands on the band's high edge.
#include "board_copper/board_copper_calculator.h"
#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_texts.h"
#include "board_copper/board_estimate.h"
#include "board_copper/board_fin.h"
#include "board_copper/copper_curves.h"
#include "fake_face.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <QtTest>

#include <cmath>
#include <numbers>

namespace c = calc::controls::board_copper;
namespace text = calc::board_copper_text;
using namespace calc::board_copper;

namespace {

double shown(const FakeFace& face, calc::Name display) {
    return QString::fromStdString(face.labels.at(std::string(display))).toDouble();
}

const PublishedCurve& curveNamed(std::string_view key) {
    return *curveOf(key);
}

// The fin of one conduction all through, without copper, by its closed
// form: a ring from r1 to r2 with its edge giving off nothing (Incropera,
// the annular fin), and the face under the seat.
double closedForm(const Board& board, double seat) {
    using std::numbers::pi;
    const double kt = kBoardConductivity * board.thickness * 1e-3;
    const double m = std::sqrt(2 * kFaceCoefficient / kt);
    const double r1 = seat * 1e-3, r2 = std::sqrt(board.area / pi) * 1e-3;
    const auto i0 = [](double x) { return std::cyl_bessel_i(0.0, x); };
    const auto i1 = [](double x) { return std::cyl_bessel_i(1.0, x); };
    const auto k0 = [](double x) { return std::cyl_bessel_k(0.0, x); };
    const auto k1 = [](double x) { return std::cyl_bessel_k(1.0, x); };
    const double ring = 2 * pi * r1 * kt * m * (k1(m * r1) * i1(m * r2) - i1(m * r1) * k1(m * r2)) /
                        (k0(m * r1) * i1(m * r2) + i0(m * r1) * k1(m * r2));
    return 1 / (ring + kFaceCoefficient * pi * r1 * r1);
}

} // namespace

class TestBoardEstimate : public QObject {
    Q_OBJECT
  private slots:
    void theFinAgreesWithItsClosedForm_data();
    void theFinAgreesWithItsClosedForm();
    void onItsOwnBoardTheEstimateIsTheCurve();
    void pointsLeftOutOfTheFitLieWithinTheBand();
    void eachMeasureMovesRjaTheRightWay_data();
    void eachMeasureMovesRjaTheRightWay();
    void theCommandsUseTheBandsHighEdge();
    void theLeastAreaOnAnotherBoard();
    void theCopperStaysOnTheBoard_data();
    void theCopperStaysOnTheBoard();
    void aBoardTooSmallForThePackage();
    void refusalsOfABoard_data();
    void refusalsOfABoard();
    void theEnvelopesBandHoldsEveryCitedPoint();
    void anotherMakersPackageOnOneOunce_data();
    void anotherMakersPackageOnOneOunce();
};

void TestBoardEstimate::theFinAgreesWithItsClosedForm_data() {
    QTest::addColumn<double>("area");      // mm²
    QTest::addColumn<double>("thickness"); // mm
    QTest::addColumn<double>("seat");      // mm
    QTest::newRow("JEDEC board, a small seat") << 76.2 * 114.3 << 1.6 << 2.0;
    QTest::newRow("a small thin board") << 400.0 << 0.4 << 5.0;
    QTest::newRow("a large board, many fin lengths") << 1e6 << 1.6 << 3.0;
}

// Without copper the board is one fin from the seat out: the Runge–Kutta
// solution of its Riccati form meets the Bessel functions' closed form.
void TestBoardEstimate::theFinAgreesWithItsClosedForm() {
    QFETCH(double, area);
    QFETCH(double, thickness);
    QFETCH(double, seat);
    const Board board{area, thickness, 0};
    const double expected = closedForm(board, seat);
    const double computed = boardResistance(board, seat, 0, true);
    QVERIFY2(std::abs(computed / expected - 1) < 1e-6,
             qPrintable(QString("%1 against %2").arg(computed).arg(expected)));
}

// The curve's own board: the estimate's middle and high edge are the
// curve, and written out in the window it is the curve itself, with no band.
void TestBoardEstimate::onItsOwnBoardTheEstimateIsTheCurve() {
    for (const PublishedCurve& curve : publishedCurves()) {
        const RjaCurve estimate(curve, curve.board);
        for (const CopperPoint& p : curve.points) {
            const RjaBand band = estimate.band(p.area);
            QVERIFY2(std::abs(band.middle - p.rja) < 1e-9 * p.rja, curve.key.data());
            QVERIFY2(std::abs(band.high - p.rja) < 1e-9 * p.rja, curve.key.data());
            QVERIFY(band.low < band.middle);
        }
    }
    FakeFace face(calc::kBoardCopper);
    face.calculator.optionActivated(c::kExampleRegulator);
    face.type(c::kBoardArea, "64");
    face.type(c::kBoardThickness, "1.5");
    face.type(c::kCopperThickness, "35");
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(face.labels.at(std::string(c::kRja)), "81.2");
    QCOMPARE(face.labels.at(std::string(c::kBand)), "");
}

// Each curve of three points or more, its seat fitted on its two ends
// alone: the fin's Rja at every inner point lies within the band drawn
// around it, ± kBandShare of the board's part. The largest share found
// is what the band is made of.
void TestBoardEstimate::pointsLeftOutOfTheFitLieWithinTheBand() {
    double largest = 0;
    int checked = 0;
    for (const PublishedCurve& curve : publishedCurves()) {
        if (curve.points.size() < 3)
            continue;
        const CopperPoint ends[] = {curve.points.front(), curve.points.back()};
        const Seat seat = fittedSeat(ends, curve.board, curve.areaBeyondPad);
        for (size_t i = 1; i + 1 < curve.points.size(); ++i) {
            const CopperPoint& p = curve.points[i];
            const double board =
                boardResistance(curve.board, seat.radius, p.area, curve.areaBeyondPad);
            const double share = std::abs(seat.series + board - p.rja) / board;
            qInfo("%s at %.1f mm²: %.1f %% of the board's part", curve.key.data(), p.area,
                  share * 100);
            largest = std::max(largest, share);
            ++checked;
            QVERIFY2(share <= kBandShare, curve.key.data());
        }
    }
    QCOMPARE(checked, 19);
    qInfo("largest: %.1f %%", largest * 100);
}

void TestBoardEstimate::eachMeasureMovesRjaTheRightWay_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("area");      // one face, mm²
    QTest::addColumn<double>("thickness"); // mm
    QTest::addColumn<double>("copper");    // µm
    QTest::addColumn<int>("way");          // -1 lower Rja than the own board, +1 higher
    for (const PublishedCurve& curve : publishedCurves()) {
        const Board own = curve.board;
        const QString key = QString::fromUtf8(curve.key.data(), curve.key.size());
        const auto row = [&](const char* what, Board b, int way) {
            QTest::newRow(qPrintable(key + ", " + what))
                << key << b.area << b.thickness << b.copper << way;
        };
        row("a board four times larger", {own.area * 4, own.thickness, own.copper}, -1);
        row("a board half as large", {own.area / 2, own.thickness, own.copper}, +1);
        row("copper twice as thick", {own.area, own.thickness, own.copper * 2}, -1);
        row("copper half as thick", {own.area, own.thickness, own.copper / 2}, +1);
        row("FR4 twice as thick", {own.area, own.thickness * 2, own.copper}, -1);
    }
}

// Over the whole curve, on a log scale of the area: the estimate falls as
// the area grows (the least area found relies on it) and lies on the side
// of the curve that the board's change says.
void TestBoardEstimate::eachMeasureMovesRjaTheRightWay() {
    QFETCH(QString, curve);
    QFETCH(double, area);
    QFETCH(double, thickness);
    QFETCH(double, copper);
    QFETCH(int, way);
    const PublishedCurve& published = curveNamed(curve.toStdString());
    const RjaCurve estimate(published, Board{area, thickness, copper});
    const double least = std::max(estimate.least(), 1.0), most = estimate.most();
    double before = estimate.rja(estimate.least());
    for (int i = 0; i <= 200; ++i) {
        const double a = least * std::pow(most / least, i / 200.0);
        const RjaBand band = estimate.band(a);
        QVERIFY2(band.high <= before * (1 + 1e-9), qPrintable(QString("%1: %2 after %3")
                                                                  .arg(a)
                                                                  .arg(band.high, 0, 'g', 12)
                                                                  .arg(before, 0, 'g', 12)));
        before = band.high;
        const double curveRja = estimate.published().rja(a);
        // A board better in one measure and alike in the others cools no
        // worse than the curve's: not even its high edge is above it.
        if (way < 0)
            QVERIFY2(band.high <= curveRja * (1 + 1e-12), qPrintable(QString::number(a)));
        else
            QVERIFY2(band.middle >= curveRja * (1 - 1e-12), qPrintable(QString::number(a)));
    }
}

// The regulator's example on a board of 25 cm² with 70 µm copper: Rja
// shown is the band's high edge rounded up, the band is in its display,
// Tj follows from the Rja shown, and the record and the plot say it is an
// estimate.
void TestBoardEstimate::theCommandsUseTheBandsHighEdge() {
    FakeFace face(calc::kBoardCopper);
    face.calculator.optionActivated(c::kExampleRegulator);
    face.type(c::kBoardArea, "25");
    face.type(c::kCopperThickness, "70");
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const RjaCurve estimate(curveNamed("sot223-infineon"), Board{2500, 1.5, 70});
    const RjaBand band = estimate.band(300);
    const double rja = shown(face, c::kRja);
    QVERIFY(rja >= band.high && rja < band.high + 0.1);
    QString bandText = QString::fromStdString(face.labels.at(std::string(c::kBand)));
    QVERIFY(bandText.endsWith(" °C/W"));
    bandText.chop(5);
    QCOMPARE(bandText.section(" … ", 1).toDouble(), rja);
    QVERIFY(bandText.section(" … ", 0, 0).toDouble() <= band.low);
    // A smaller board than Infineon's 64 cm², even with thicker copper.
    QVERIFY(rja > 81.2);
    QCOMPARE(shown(face, c::kTj), std::ceil((50 + 0.875 * rja) * 10 - 1e-9) / 10);
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    QVERIFY(std::any_of(formulas.begin(), formulas.end(), [](const std::string& line) {
        return line.starts_with(text::kEstimateHolds.substr(0, 20));
    }));
    QVERIFY(face.plot);
    QCOMPARE(face.plot->curves.size(), size_t(5));
    QCOMPARE(face.plot->table.header.size(), size_t(4));
    // The fields emptied again: the curve itself, and no band.
    face.type(c::kBoardArea, "");
    face.type(c::kCopperThickness, "");
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.labels.at(std::string(c::kRja)), "81.2");
    QCOMPARE(face.labels.at(std::string(c::kBand)), "");
}

// On a board twice the JEDEC one, the D2PAK's least area: Tj within Tj
// max there, and a mm² less passes it.
void TestBoardEstimate::theLeastAreaOnAnotherBoard() {
    FakeFace face(calc::kBoardCopper);
    face.type(c::kCurve, "d2pak-fairchild");
    face.type(c::kPd, "3");
    face.type(c::kTa, "40");
    face.type(c::kTjMax, "175");
    face.type(c::kBoardArea, "175");
    face.calculator.commandPressed(c::kLeastCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const int area = QString::fromStdString(face.labels.at(std::string(c::kAreaMin))).toInt();
    QVERIFY(area > 0);
    QVERIFY(shown(face, c::kTj) <= 175);
    QVERIFY(!face.labels.at(std::string(c::kBand)).empty());
    // A larger board, alike in the rest: the record says it cools no worse.
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    QVERIFY(std::find(formulas.begin(), formulas.end(), text::kEstimateNoWorse) != formulas.end());
    face.type(c::kArea, std::to_string(area - 1));
    face.calculator.commandPressed(c::kTjOnCopper);
    QVERIFY(shown(face, c::kTj) > 175);
}

void TestBoardEstimate::theCopperStaysOnTheBoard_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("pd");
    QTest::addColumn<QString>("board"); // cm²
    QTest::newRow("SOT-223 on 4 cm²") << "sot223-infineon"
                                      << "0.6"
                                      << "4";
    QTest::newRow("DPAK on 4 cm²") << "dpak-fairchild"
                                   << "0.65"
                                   << "4";
    QTest::newRow("DPAK on 3 cm²") << "dpak-fairchild"
                                   << "0.5"
                                   << "3";
    QTest::newRow("SOT-223 on 1 cm², no area enough") << "sot223-infineon"
                                                      << "0.5"
                                                      << "1";
}

// The least area on a small board: one that lies on it, which "Calcola
// Tj" then takes; or, when none is enough, the notice at the most copper
// the board holds, never at more.
void TestBoardEstimate::theCopperStaysOnTheBoard() {
    QFETCH(QString, curve);
    QFETCH(QString, pd);
    QFETCH(QString, board);
    FakeFace face(calc::kBoardCopper);
    face.type(c::kCurve, curve.toStdString());
    face.type(c::kPd, pd.toStdString());
    face.type(c::kTa, "50");
    face.type(c::kTjMax, "150");
    face.type(c::kBoardArea, board.toStdString());
    face.log.clear();
    face.calculator.commandPressed(c::kLeastCopper);
    const PublishedCurve& published = curveNamed(curve.toStdString());
    const RjaCurve estimate(published, Board{board.toDouble() * 100, published.board.thickness,
                                             published.board.copper});
    QVERIFY(estimate.most() < published.points.back().area);
    QVERIFY(copperDisc(published, estimate.most()) <= board.toDouble() * 100);
    const std::string area = face.labels.at(std::string(c::kAreaMin));
    if (area.empty()) {
        QCOMPARE(face.notices().size(), size_t(1));
        QVERIFY(face.notices()[0].find(calc::derivedNumber(estimate.most()) + " mm²") !=
                std::string::npos);
        return;
    }
    QVERIFY(QString::fromStdString(area).toDouble() <= estimate.most());
    face.type(c::kArea, area);
    face.log.clear();
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QVERIFY(shown(face, c::kTj) <= 150);
}

// NXP's curve starts on a JEDEC board whose tracks spread the heat of its
// large package: its seat alone takes more than a board of 3 cm², and every
// command says so before it estimates anything.
void TestBoardEstimate::aBoardTooSmallForThePackage() {
    FakeFace face(calc::kBoardCopper);
    face.type(c::kCurve, "pqfn24-nxp");
    face.type(c::kArea, "0");
    face.type(c::kPd, "0.25");
    face.type(c::kTa, "50");
    face.type(c::kTjMax, "150");
    face.type(c::kBoardArea, "3");
    const double seat = copperDisc(curveNamed("pqfn24-nxp"), 0) / 100;
    QVERIFY(seat > 3);
    for (calc::Name command : {c::kTjOnCopper, c::kLeastCopper, c::kMostPower}) {
        face.log.clear();
        face.calculator.commandPressed(command);
        const auto notices = face.notices();
        QCOMPARE(notices.size(), size_t(1));
        QVERIFY2(notices[0].starts_with(text::kBoardTooSmall.substr(0, 9)), notices[0].c_str());
        QVERIFY(notices[0].find(calc::derivedNumber(std::ceil(seat * 10) / 10) + " cm²") !=
                std::string::npos);
        QCOMPARE(face.labels.at(std::string(c::kAreaMin)), "");
    }
}

void TestBoardEstimate::refusalsOfABoard_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    const auto t = [](std::string_view text) {
        return QString::fromUtf8(text.data(), text.size());
    };
    const QString area = QString::fromUtf8(c::kBoardArea.data());
    const QString copper = QString::fromUtf8(c::kCopperThickness.data());
    const QString fr4 = QString::fromUtf8(c::kBoardThickness.data());
    QTest::newRow("a board of no area") << area << "0" << t(text::kBoardOutOfRange);
    QTest::newRow("a board of 1E300 cm²") << area << "1E300" << t(text::kBoardOutOfRange);
    QTest::newRow("copper of 1 µm") << copper << "1" << t(text::kBoardOutOfRange);
    QTest::newRow("FR4 of 20 mm") << fr4 << "20" << t(text::kBoardOutOfRange);
    QTest::newRow("a board not a number")
        << area << "x" << t(text::kMalformedBoardArea) + t(calc::kMalformedSuffix);
    QTest::newRow("copper not a number")
        << copper << "1,5" << t(text::kMalformedCopperThickness) + t(calc::kMalformedSuffix);
    // 300 mm² beyond the SOT-223's seat on a board of 2 cm².
    QTest::newRow("a board smaller than its copper")
        << area << "2" << t(text::kBoardBelowCopper).left(9);
}

void TestBoardEstimate::refusalsOfABoard() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    FakeFace face(calc::kBoardCopper);
    face.calculator.optionActivated(c::kExampleRegulator);
    face.type(field.toStdString(), typed.toStdString());
    face.log.clear();
    face.calculator.commandPressed(c::kTjOnCopper);
    const auto notices = face.notices();
    QCOMPARE(notices.size(), size_t(1));
    QVERIFY2(QString::fromStdString(notices[0]).startsWith(notice), notices[0].c_str());
    QCOMPARE(face.labels.at(std::string(c::kTj)), "");
    QCOMPARE(face.labels.at(std::string(c::kBand)), "");
    QVERIFY(!face.calculator.currentRecord());
}

// Each curve's own board written out, as the other board of its package's
// envelope: no published point of the package lies above the band's high
// edge at its area, nor below its low edge.
void TestBoardEstimate::theEnvelopesBandHoldsEveryCitedPoint() {
    for (const PackageEnvelope& package : packageEnvelopes()) {
        const auto curves = curvesNamed(package.key);
        for (const PublishedCurve* curve : curves) {
            const TypedBoard own{curve->board.area, curve->board.thickness, curve->board.copper};
            const RjaEnvelope envelope(curves, own);
            for (const CopperPoint& p : curve->points) {
                if (p.area < envelope.least())
                    continue;
                const RjaBand band = envelope.band(p.area);
                QVERIFY2(band.high >= p.rja * (1 - 1e-12),
                         qPrintable(QString("%1 at %2 mm²: %3 above %4")
                                        .arg(curve->key.data())
                                        .arg(p.area)
                                        .arg(p.rja)
                                        .arg(band.high)));
                QVERIFY(band.low <= p.rja);
            }
        }
    }
}

void TestBoardEstimate::anotherMakersPackageOnOneOunce_data() {
    QTest::addColumn<QString>("curve");
    QTest::addColumn<bool>("envelope");
    QTest::newRow("the package's envelope") << "power56-envelope" << true;
    QTest::newRow("Fairchild's curve alone") << "power56-fairchild" << false;
}

// onsemi's NTMFS4937N, 5 × 6 mm, on its minimum pad of 1 oz copper: 135
// °C/W published. Fairchild's Power56 curve, of its own die on 2 oz copper,
// carried to 1 oz, read 95.3 with a band of 66.7 to 95.3; the package's
// envelope covers the published point, and Fairchild's curve alone says in
// its record what the envelope gives.
void TestBoardEstimate::anotherMakersPackageOnOneOunce() {
    QFETCH(QString, curve);
    QFETCH(bool, envelope);
    FakeFace face(calc::kBoardCopper);
    face.type(c::kCurve, curve.toStdString());
    face.type(c::kArea, "0");
    face.type(c::kPd, "1");
    face.type(c::kTa, "25");
    face.type(c::kTjMax, "300");
    face.type(c::kCopperThickness, "35");
    face.log.clear();
    face.calculator.commandPressed(c::kTjOnCopper);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const double rja = shown(face, c::kRja);
    QString bandText = QString::fromStdString(face.labels.at(std::string(c::kBand)));
    QVERIFY(bandText.endsWith(" °C/W"));
    bandText.chop(5);
    const double high = bandText.section(" … ", 1).toDouble();
    QCOMPARE(high, rja);
    qInfo("%s: Rja %.1f °C/W, band %s", qPrintable(curve), rja, qPrintable(bandText));
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    if (envelope) {
        QVERIFY(rja >= 135);
        QVERIFY(bandText.section(" … ", 0, 0).toDouble() < 135);
        QVERIFY(std::any_of(formulas.begin(), formulas.end(), [](const std::string& line) {
            return line.starts_with(text::kEnvelopeBand.substr(0, 12));
        }));
        return;
    }
    // Fairchild's die alone stays below onsemi's point; its record says
    // that the envelope reaches it.
    QVERIFY(rja < 135);
    const auto line = std::find_if(formulas.begin(), formulas.end(), [](const std::string& l) {
        return l.starts_with(text::kOneMaker.substr(0, 20));
    });
    QVERIFY(line != formulas.end());
    const std::string gives = " dà ";
    const auto at = line->find(gives);
    QVERIFY(at != std::string::npos);
    QVERIFY(std::stod(line->substr(at + gives.size())) >= 135);
}

QTEST_APPLESS_MAIN(TestBoardEstimate)
#include "tst_board_estimate.moc"
