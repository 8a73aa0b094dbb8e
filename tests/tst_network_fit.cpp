// SPDX-License-Identifier: GPL-3.0-or-later
// The pulsed-load window's network fitted to the points of a data sheet's
// curve: the points as a spreadsheet or a digitiser pastes them, the pairs
// written into the network's rows, the peak they give, and each refusal.
#include "engine/text_file.h"
#include "engine/texts.h"
#include "fake_face.h"
#include "program/calculators.h"
#include "pulsed_load/network_fit.h"
#include "pulsed_load/network_fit_texts.h"
#include "pulsed_load/pulse_examples.h"
#include "pulsed_load/pulsed_load_calculator.h"
#include "pulsed_load/pulsed_load_controls.h"

#include <QtTest>

namespace c = calc::controls::pulsed;
namespace text = calc::network_fit_text;

class TestNetworkFit : public QObject {
    Q_OBJECT

  private slots:
    void pastedPointsAreRead_data();
    void pastedPointsAreRead();
    void theExampleCurveGivesItsNetworkAndPeak();
    void refusalsAreSaid_data();
    void refusalsAreSaid();
    void tenThousandPastedPointsAreFitted();
    void aDipWithinTheToleranceIsFitted_data();
    void aDipWithinTheToleranceIsFitted();
    void aFileOfATableFillsThePoints_data();
    void aFileOfATableFillsThePoints();
    void aFitsRecordHoldsItsOwnData();
    void aPeakNamesTheFitOnlyWhileThePairsAreItsOwn_data();
    void aPeakNamesTheFitOnlyWhileThePairsAreItsOwn();
    void aRefusedFitClearsItsFigures();
    void theRecordStatesTheRaiseOnceAndTheRowsSum();
    void theRecordListsThePointsOneALine_data();
    void theRecordListsThePointsOneALine();
};

void TestNetworkFit::pastedPointsAreRead_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("badLine");
    QTest::newRow("comma and space") << "0.001, 0.5\n0.01, 1.25\n0.1, 2" << 0;
    QTest::newRow("spaces") << "0.001   0.5\n0.01 1.25\n0.1 2" << 0;
    QTest::newRow("semicolons, decimal commas") << "0,001;0,5\n0,01;1,25\n0,1;2" << 0;
    QTest::newRow("tabs, decimal commas") << "0,001\t0,5\n0,01\t1,25\n0,1\t2" << 0;
    QTest::newRow("tabs, decimal points") << "0.001\t0.5\n0.01\t1.25\n0.1\t2" << 0;
    QTest::newRow("a heading, blank lines, CR LF")
        << "tp [s];Zth [°C/W]\r\n\r\n0,001;0,5\r\n0,01;1,25\r\n0,1;2\r\n"
        << 0;
    QTest::newRow("exponents") << "1E-3, 0.5\n1e-2, 1.25\n1.0E-1, 2" << 0;
    QTest::newRow("three numbers on a line") << "0.001, 0.5\n0.01, 1.25, 3\n0.1, 2" << 2;
    QTest::newRow("a decimal comma among commas") << "0,001, 0,5\n0.01, 1.25\n0.1, 2" << 1;
    QTest::newRow("a word in place of a number") << "0.001, 0.5\n0.01, uno\n0.1, 2" << 2;
}

void TestNetworkFit::pastedPointsAreRead() {
    QFETCH(QString, pasted);
    QFETCH(int, badLine);
    const auto read = calc::pulsed_load::readPoints(pasted.toStdString());
    QCOMPARE(read.badLine, badLine);
    if (badLine)
        return;
    QCOMPARE(read.points.size(), size_t(3));
    const double expected[][2] = {{0.001, 0.5}, {0.01, 1.25}, {0.1, 2}};
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(read.points[i].t, expected[i][0]);
        QCOMPARE(read.points[i].zth, expected[i][1]);
    }
}

// The IRLB8721 example's curve and RθJC: a network of its own, whose peak is
// never below the table's, and above it by less than two degrees: the points
// rounded to three figures, and the raise that puts every point under the
// curve (the table's pairs sum to 2.33, above its RθJC).
void TestNetworkFit::theExampleCurveGivesItsNetworkAndPeak() {
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kPeak);
    const double tablePeak =
        QString::fromStdString(face.labels.at(std::string(c::kTjPeak))).toDouble();
    face.log.clear();
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const int pairs = QString::fromStdString(face.labels.at(std::string(c::kFitPairs))).toInt();
    QVERIFY(pairs >= 2 && pairs <= 8);
    for (int i = 0; i < c::kMostStages; ++i) {
        const bool used = i < pairs;
        QCOMPARE(face.fields.at(std::string(c::kStages[i].r)).empty(), !used);
        QCOMPARE(face.visible.contains(std::string(c::kStages[i].group)) &&
                     !face.visible.at(std::string(c::kStages[i].group)),
                 !used);
    }
    QVERIFY(QString::fromStdString(face.labels.at(std::string(c::kFitDeviation))).toDouble() < 2);
    QVERIFY(face.plot && face.plot->curves.size() == 2 && face.plot->curves[0].pointsOnly);
    face.calculator.commandPressed(c::kPeak);
    const double fittedPeak =
        QString::fromStdString(face.labels.at(std::string(c::kTjPeak))).toDouble();
    // Never cooler than the table, and warmer by no more than the fit's raise
    // of the pairs, about 1.2 % of the rise, and the displays' rounding.
    QVERIFY2(fittedPeak >= tablePeak && fittedPeak - tablePeak < 2,
             qPrintable(QString("%1 against %2").arg(fittedPeak).arg(tablePeak)));
    // The record says how the network was had.
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
}

void TestNetworkFit::refusalsAreSaid_data() {
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("rth");
    QTest::addColumn<bool>("normalised");
    QTest::addColumn<QString>("notice");
    const QString rising = "0.001, 0.5\n0.01, 1.25\n0.1, 2";
    QTest::newRow("nothing") << ""
                             << "2" << false << QString::fromUtf8(text::kTooFew.data());
    QTest::newRow("two points") << "0.001, 0.5\n0.01, 1.25"
                                << "2" << false << QString::fromUtf8(text::kTooFew.data());
    QTest::newRow("a line not a point")
        << "0.001, 0.5\nx\n0.01 1.25 2"
        << "2" << false << QString::fromStdString(calc::fillFormula(text::kBadLine, {"3"}));
    QTest::newRow("times falling")
        << "0.01, 0.5\n0.001, 1.25\n0.1, 2"
        << "2" << false << QString::fromUtf8(text::kTimesNotRising.data());
    QTest::newRow("a falling curve")
        << "0.001, 0.5\n0.01, 0.25\n0.1, 2"
        << "2" << false << QString::fromStdString(calc::fillFormula(text::kFalling, {"1"}));
    // 2.296 stands 1.5 % below 2.331, more than a digitiser's reading error.
    QTest::newRow("a dip beyond the tolerance")
        << "0.001, 1\n0.01, 2\n0.1, 2.331\n1, 2.296\n10, 2.34"
        << "2.3" << false << QString::fromStdString(calc::fillFormula(text::kFalling, {"1"}));
    QTest::newRow("a Zth of 0") << "0.001, 0\n0.01, 1.25\n0.1, 2"
                                << "2" << false << QString::fromUtf8(text::kNotPositive.data());
    QTest::newRow("still rising, no Rth")
        << rising << "" << false << QString::fromUtf8(text::kNotFlatForADecade.data());
    // The last two rise by ln(2.95/2.9)/ln 2 = 0.025, the decade before by
    // ln(2.9/2)/ln 5 = 0.23.
    QTest::newRow("last two flat, no Rth")
        << "0.001, 1\n0.01, 2\n0.05, 2.9\n0.1, 2.95"
        << "" << false << QString::fromUtf8(text::kNotFlatForADecade.data());
    // 2 above 1.5 × 1.025; the heading puts the third point on line 4.
    QTest::newRow("a point above Rth max")
        << "tp, Zth\n" + rising << "1.5" << false
        << QString::fromStdString(calc::fillFormula(text::kAboveRth, {"4", "2", "0.1", "1.5"}));
    QString tooMany;
    for (int i = 0; i < 10001; ++i)
        tooMany += QString("%1 %2\n").arg(1e-6 * std::pow(10, i / 1000.0)).arg(1 + i / 10000.0);
    QTest::newRow("10,001 points")
        << tooMany << "3" << false
        << QString::fromStdString(calc::fillFormula(text::kTooManyPoints, {"10000"}));
    QTest::newRow("normalised, no Rth")
        << "0.001, 0.2\n0.01, 0.6\n0.1, 1"
        << "" << true << QString::fromUtf8(text::kNormalisedNeedsRth.data());
    QTest::newRow("normalised above 1")
        << "0.001, 0.2\n0.01, 0.6\n0.1, 1.1"
        << "2" << true
        << QString::fromStdString(calc::fillFormula(text::kAboveOneAt, {"3", "1.1", "0.1"}));
    QTest::newRow("Rth not a number")
        << rising << "2,5x" << false << QString::fromUtf8(text::kMalformedRth.data());
    QTest::newRow("Rth of 0") << rising << "0" << false
                              << QString::fromUtf8(text::kRthNotPositive.data());
    QTest::newRow("no network within 10 %")
        << "1e-6, 0.001\n1e-5, 0.001\n1e-4, 1\n1e-3, 1\n1e-2, 1000\n1e-1, 1000\n1, 1000"
        << "" << false << QString::fromStdString(calc::fillFormula(text::kNoFit, {"8"}));
    // Points still rising steeply at their end, to 2.508: with ΣR held to
    // 2.449 the network must bend flat below them; held to 2.508 it follows.
    QTest::newRow("Rth max below points still rising")
        << "3.49e-05 0.003617\n0.000152 0.01574\n0.000663 0.068\n0.00289 0.2849\n"
           "0.0126 1.05\n0.055 2.508"
        << "2.449" << false
        << QString::fromStdString(
               calc::fillFormula(text::kRthBelowPoints, {"2.449", "2.508", "8"}));
}

void TestNetworkFit::refusalsAreSaid() {
    QFETCH(QString, points);
    QFETCH(QString, rth);
    QFETCH(bool, normalised);
    QFETCH(QString, notice);
    FakeFace face(calc::kPulsedLoad);
    face.type(c::kCurvePoints, points.toStdString());
    face.type(c::kRthMax, rth.toStdString());
    face.type(c::kNormalised, normalised ? "1" : "");
    face.log.clear();
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{notice.toStdString()});
    // The network's rows are left as they were.
    const auto r1 = face.fields.find(c::kStages[0].r);
    QVERIFY(r1 == face.fields.end() || r1->second.empty());
}

// A digitiser's table of 10,000 points of three pairs (ΣR 2.5) from 1 µs to
// 10 s, flat over their last two decades, without Rth: the pairs come back,
// every point within the deviation shown and under the curve, and the plot
// shows the first and the last point among those fitted.
void TestNetworkFit::tenThousandPastedPointsAreFitted() {
    const double r[] = {0.25, 0.75, 1.5}, tau[] = {2e-5, 1e-3, 3e-2};
    const auto generated = [&](double t) {
        double z = 0;
        for (int j = 0; j < 3; ++j)
            z += r[j] * (1 - std::exp(-t / tau[j]));
        return z;
    };
    std::vector<std::pair<double, double>> points;
    std::string pasted = "t;Zth\n";
    for (int i = 0; i < 10000; ++i) {
        const double t = 1e-6 * std::pow(1e7, i / 9999.0);
        const QString line = QString("%1;%2\n").arg(t, 0, 'g', 9).arg(generated(t), 0, 'g', 9);
        pasted += line.toStdString();
        points.push_back(
            {line.section(';', 0, 0).toDouble(), line.section(';', 1, 1).trimmed().toDouble()});
    }
    FakeFace face(calc::kPulsedLoad);
    face.type(c::kCurvePoints, pasted);
    face.type(c::kRthMax, "");
    face.type(c::kNormalised, "");
    face.log.clear();
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const auto label = [&](std::string_view name) {
        return QString::fromStdString(face.labels.at(std::string(name))).toDouble();
    };
    const int pairs = int(label(c::kFitPairs));
    const double deviation = label(c::kFitDeviation) / 100, raise = label(c::kFitRaise) / 100;
    QVERIFY2(deviation < 0.01, qPrintable(QString::number(deviation)));
    std::vector<std::pair<double, double>> stages;
    double sum = 0;
    for (int i = 0; i < pairs; ++i) {
        const auto field = [&](std::string_view name) {
            return QString::fromStdString(face.fields.at(std::string(name))).toDouble();
        };
        stages.push_back({field(c::kStages[i].r), field(c::kStages[i].tau)});
        sum += stages.back().first;
    }
    QVERIFY2(std::abs(sum / 2.5 - 1) < 0.01, qPrintable(QString::number(sum)));
    // The pairs are written to six figures: a part in 10^5 of slack.
    for (const auto& [t, z] : points) {
        double fitted = 0;
        for (const auto& [ri, taui] : stages)
            fitted += ri * (1 - std::exp(-t / taui));
        QVERIFY2(fitted >= z * (1 - 1e-5) && fitted <= z * (1 + deviation) * (1 + raise) + 1e-5 * z,
                 qPrintable(QString("%1 s: %2 against %3").arg(t).arg(fitted).arg(z)));
    }
    QVERIFY(face.plot && face.plot->curves.size() == 2);
    const auto& shown = face.plot->curves[0].points;
    QVERIFY(shown.size() <= 60 && shown.size() >= 3);
    QCOMPARE(shown.front().x, points.front().first);
    QCOMPARE(shown.front().y, points.front().second);
    QCOMPARE(shown.back().x, points.back().first);
    QCOMPARE(shown.back().y, points.back().second);
    // The record says how many of the points the pairs were fitted to.
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    QVERIFY(std::find(formulas.begin(), formulas.end(),
                      calc::fillFormula(text::kThinnedLine, {"10000", "60"})) != formulas.end());
}

// A digitised flat end may dip by a reading error (under 1 %): the curve is
// fitted over the highest Zth so far, so that it passes under no point, the
// one before the dip included.
void TestNetworkFit::aDipWithinTheToleranceIsFitted_data() {
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("rth");
    const QString irlb = "1e-06 0.00321\n1e-05 0.0306\n0.0001 0.21\n0.001 0.789\n"
                         "0.01 1.99\n0.0215 2.26\n0.0464 2.331\n0.1 2.32";
    // 2.32 is 0.47 % below 2.331.
    QTest::newRow("the IRLB8721's end dipping, with Rth") << irlb << "2.3";
    QTest::newRow("the IRLB8721's end dipping, flat for a decade without Rth")
        << irlb + "\n0.5 2.33\n1 2.325"
        << "";
    // 1.98 is 0.99 % below 2.
    QTest::newRow("a dip just within 1 %") << "0.001, 0.5\n0.01, 1.5\n0.1, 2\n0.2, 1.98\n1, 2.1"
                                           << "2.1";
}

void TestNetworkFit::aDipWithinTheToleranceIsFitted() {
    QFETCH(QString, points);
    QFETCH(QString, rth);
    FakeFace face(calc::kPulsedLoad);
    face.type(c::kCurvePoints, points.toStdString());
    face.type(c::kRthMax, rth.toStdString());
    face.log.clear();
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const int pairs = QString::fromStdString(face.labels.at(std::string(c::kFitPairs))).toInt();
    QVERIFY(pairs >= 1);
    const auto read = calc::pulsed_load::readPoints(points.toStdString());
    double highest = 0;
    for (const auto& point : read.points) {
        highest = std::max(highest, point.zth);
        double fitted = 0;
        for (int i = 0; i < pairs; ++i) {
            const auto field = [&](std::string_view name) {
                return QString::fromStdString(face.fields.at(std::string(name))).toDouble();
            };
            fitted += field(c::kStages[i].r) * (1 - std::exp(-point.t / field(c::kStages[i].tau)));
        }
        // The pairs are written to six figures: a part in 10^5 of slack.
        QVERIFY2(fitted >= highest * (1 - 1e-5),
                 qPrintable(QString("%1 s: %2 below %3").arg(point.t).arg(fitted).arg(highest)));
    }
}

// A file of a table, as a spreadsheet or a digitiser saves it: the field
// takes its lines (an empty expectation: the file is refused by a notice that
// names it, and the field keeps what it held).
void TestNetworkFit::aFileOfATableFillsThePoints_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    const QString points = "0.001;0.5\n0.01;1.25\n0.1;2\n";
    QTest::newRow("LF") << QByteArray("0.001;0.5\n0.01;1.25\n0.1;2\n") << points;
    QTest::newRow("CR LF, no last line end")
        << QByteArray("0.001;0.5\r\n0.01;1.25\r\n0.1;2") << points;
    QTest::newRow("lone CR") << QByteArray("0.001;0.5\r0.01;1.25\r0.1;2\r") << points;
    QTest::newRow("byte-order mark, header, blank lines at the end")
        << QByteArray("\xEF\xBB\xBFtp [s];Zth [\xC2\xB0"
                      "C/W]\n0.001;0.5\n0.01;1.25\n0.1;2\n\n \n")
        << points;
    QTest::newRow("header in Latin-1") << QByteArray("tp;Zth [\xB0"
                                                     "C/W]\n0.001;0.5\n0.01;1.25\n0.1;2\n")
                                       << points;
    QTest::newRow("signs and points before digits")
        << QByteArray("x,y\n.001, .5\n+0.01, 1.25\n") << QString(".001, .5\n+0.01, 1.25\n");
    // Lines after the first number are kept as they are: the fit's check
    // then names the line that is not a point.
    QTest::newRow("a word among the points")
        << QByteArray("0.001;0.5\nnota\n0.1;2\n") << QString("0.001;0.5\nnota\n0.1;2\n");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("only a header") << QByteArray("tp;Zth\n\n") << QString();
    QTest::newRow("UTF-16") << QByteArray("0\x00.\x00"
                                          "1\x00;\x00"
                                          "2\x00\n\x00",
                                          12)
                            << QString();
    QTest::newRow("Latin-1 among the points") << QByteArray("0.001;0.5\n0.01;1.25 \xB0"
                                                            "C\n")
                                              << QString();
    QTest::newRow("larger than a table")
        << QByteArray(int(calc::text_file::kMostLinesBytes) + 1, '1') << QString();
}

void TestNetworkFit::aFileOfATableFillsThePoints() {
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    FakeFace face(calc::kPulsedLoad);
    face.type(c::kCurvePoints, "1, 2");
    face.log.clear();
    face.calculator.fileOpened(c::kCurvePoints, "curva.csv", file.toStdString());
    if (field.isEmpty()) {
        QCOMPARE(face.notices(), std::vector<std::string>{calc::fillFormula(
                                     calc::text::lines_file::kUnreadable, {"curva.csv"})});
        QCOMPARE(face.fields.at(std::string(c::kCurvePoints)), "1, 2");
        return;
    }
    QCOMPARE(face.notices(), std::vector<std::string>{});
    QCOMPARE(QString::fromStdString(face.fields.at(std::string(c::kCurvePoints))), field);
    QCOMPARE(QString::fromStdString(face.calculator.design().at(std::string(c::kCurvePoints))),
             field);
}

namespace {

const calc::RecordLine* lineOf(const std::vector<calc::RecordLine>& lines,
                               std::string_view symbol) {
    for (const calc::RecordLine& line : lines)
        if (line.symbol == symbol)
            return &line;
    return nullptr;
}

// The numbers of a text, in order, with a point or a comma as separator.
std::vector<double> numbersIn(const std::string& line) {
    std::vector<double> numbers;
    const QRegularExpression number("[0-9]+(?:[.,][0-9]+)?(?:E[-+]?[0-9]+)?");
    auto it = number.globalMatch(QString::fromStdString(line));
    while (it.hasNext())
        numbers.push_back(it.next().captured().replace(',', '.').toDouble());
    return numbers;
}

} // namespace

// After a peak on the example's pairs, a fit replaces the pairs: the
// temperatures of the old pairs go, and the record holds the points, Rth max,
// the pairs written and the fit's figures.
void TestNetworkFit::aFitsRecordHoldsItsOwnData() {
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kPeak);
    QVERIFY(!face.labels.at(std::string(c::kTjPeak)).empty());
    face.calculator.commandPressed(c::kFit);
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    QVERIFY(!record->changedSince);
    for (const char* symbol : {"Rth", "Zeff", "Tj picco", "Tc", "Margine", "D"})
        QVERIFY2(!lineOf(record->results, symbol), symbol);
    QVERIFY(face.labels.at(std::string(c::kTjPeak)).empty());
    QVERIFY(lineOf(record->inputs, text::kPointsSymbol));
    QVERIFY(lineOf(record->inputs, text::kRthMaxSymbol));
    const calc::RecordLine* pairs = lineOf(record->results, text::kPairsSymbol);
    QVERIFY(pairs);
    const int n = std::stoi(pairs->value);
    for (int i = 0; i < n; ++i) {
        const std::string number = std::to_string(i + 1);
        const calc::RecordLine* r = lineOf(record->inputs, "R" + number);
        const calc::RecordLine* tau = lineOf(record->inputs, "τ" + number);
        QVERIFY(r && tau);
        QCOMPARE(r->value, face.fields.at(std::string(c::kStages[i].r)));
        QCOMPARE(tau->value, face.fields.at(std::string(c::kStages[i].tau)));
    }
    QVERIFY(lineOf(record->results, text::kDeviationSymbol));
    QVERIFY(lineOf(record->results, text::kRaiseSymbol));
    face.type(c::kStages[0].r, "0.01");
    QVERIFY(face.calculator.currentRecord()->changedSince);
}

void TestNetworkFit::aPeakNamesTheFitOnlyWhileThePairsAreItsOwn_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("emptyPoints");
    QTest::addColumn<bool>("fitNamed");
    QTest::newRow("pairs as fitted") << ""
                                     << "" << false << true;
    QTest::newRow("Ta changed, pairs as fitted") << c::kTa.data() << "45" << false << true;
    QTest::newRow("a pair edited") << c::kStages[0].r.data() << "0.01" << false << false;
    QTest::newRow("a pair edited, points emptied")
        << c::kStages[1].tau.data() << "0.0001" << true << false;
    QTest::newRow("points emptied") << ""
                                    << "" << true << false;
    QTest::newRow("Rth max changed") << c::kRthMax.data() << "2.4" << false << false;
}

void TestNetworkFit::aPeakNamesTheFitOnlyWhileThePairsAreItsOwn() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, emptyPoints);
    QFETCH(bool, fitNamed);
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kFit);
    if (!field.isEmpty())
        face.type(field.toStdString(), typed.toStdString());
    if (emptyPoints)
        face.type(c::kCurvePoints, "");
    face.calculator.commandPressed(c::kPeak);
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    for (std::string_view symbol : {text::kPairsSymbol, text::kDeviationSymbol, text::kRaiseSymbol})
        QCOMPARE(lineOf(record->results, symbol) != nullptr, fitNamed);
    QCOMPARE(face.labels[std::string(c::kFitPairs)].empty(), !fitNamed);
    QVERIFY(lineOf(record->results, "Tj picco"));
}

// A refused fit, as a refused peak, leaves none of the displays it fills.
void TestNetworkFit::aRefusedFitClearsItsFigures() {
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kFit);
    QVERIFY(!face.labels.at(std::string(c::kFitPairs)).empty());
    face.type(c::kRthMax, "-1");
    face.log.clear();
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{std::string(text::kRthNotPositive)});
    for (calc::Name display : {c::kFitPairs, c::kFitDeviation, c::kFitRaise})
        QVERIFY(face.labels.at(std::string(display)).empty());
    QVERIFY(!face.calculator.currentRecord());
}

// The example's curve needs a raise: its percentage and its factor are one
// figure, the display shows the same, and the sum of the R the record states
// is that of the pairs it lists.
void TestNetworkFit::theRecordStatesTheRaiseOnceAndTheRowsSum() {
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleMosfet);
    face.calculator.commandPressed(c::kFit);
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& formulas = record->calculation.formulas;
    const auto raised = std::find_if(formulas.begin(), formulas.end(), [](const std::string& f) {
        return f.find("ogni R ×") != std::string::npos;
    });
    QVERIFY(raised != formulas.end());
    const std::vector<double> raise = numbersIn(*raised);
    QCOMPARE(raise.size(), size_t(2));
    QVERIFY2(std::fabs(1 + raise[0] / 100 - raise[1]) < 1e-12, raised->c_str());
    const double shown = numbersIn(face.labels.at(std::string(c::kFitRaise))).at(0);
    QCOMPARE(shown, raise[0]);

    double rows = 0;
    for (const calc::RecordLine& line : record->inputs)
        if (line.symbol.size() == 2 && line.symbol[0] == 'R')
            rows += numbersIn(line.value).at(0);
    const auto sum = std::find_if(formulas.begin(), formulas.end(), [](const std::string& f) {
        return f.starts_with("Somma delle R");
    });
    QVERIFY(sum != formulas.end());
    const double stated = numbersIn(sum->substr(sum->find('='))).at(0);
    QVERIFY2(std::fabs(stated - rows) <= 1e-5 * rows,
             qPrintable(QString("%1 against %2").arg(stated).arg(rows)));
}

// The points as pasted, one a row of the record under the symbol's row, each
// with its spaces made one; the copied text the same, one a line.
void TestNetworkFit::theRecordListsThePointsOneALine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("spaces") << "0.001 0.5\n0.01 1.25\n0.1 2\n0.5 2.1"
                            << QStringList{"0.001 0.5", "0.01 1.25", "0.1 2", "0.5 2.1"};
    QTest::newRow("a heading, blank lines, CR LF, tabs")
        << "tp [s];Zth [°C/W]\r\n\r\n0,001;0,5\r\n 0,01\t\t1,25 \r\n0,1;2\r\n0,5;2,1\r\n\r\n"
        << QStringList{"tp [s];Zth [°C/W]", "0,001;0,5", "0,01 1,25", "0,1;2", "0,5;2,1"};
}

void TestNetworkFit::theRecordListsThePointsOneALine() {
    QFETCH(QString, pasted);
    QFETCH(QStringList, rows);
    FakeFace face(calc::kPulsedLoad);
    face.type(c::kCurvePoints, pasted.toStdString());
    face.type(c::kRthMax, "2.2");
    face.calculator.commandPressed(c::kFit);
    QCOMPARE(face.notices(), std::vector<std::string>{});
    const auto record = face.calculator.currentRecord();
    QVERIFY(record);
    const auto& inputs = record->inputs;
    const auto first = std::find_if(inputs.begin(), inputs.end(), [](const calc::RecordLine& l) {
        return l.symbol == text::kPointsSymbol;
    });
    QVERIFY(first != inputs.end() && inputs.end() - first > rows.size());
    QVERIFY(!first->description.empty());
    std::string copied = std::string(text::kPointsSymbol) + " ";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const calc::RecordLine& line = first[i];
        QCOMPARE(QString::fromStdString(line.value), rows[i]);
        if (i > 0)
            QVERIFY(line.symbol.empty() && line.description.empty() && line.unit.empty());
        copied += rows[i].toStdString() + "\n";
    }
    QCOMPARE(first[rows.size()].symbol, std::string(text::kRthMaxSymbol));
    const std::string text = calc::copiedText(*record);
    QVERIFY2(text.find(copied) != std::string::npos, text.c_str());
}

QTEST_APPLESS_MAIN(TestNetworkFit)
#include "tst_network_fit.moc"
