// SPDX-License-Identifier: GPL-3.0-or-later
// The pulsed-load window's network fitted to the points of a data sheet's
// curve: the points as a spreadsheet or a digitiser pastes them, the pairs
// written into the network's rows, the peak they give, and each refusal.
#include "calculators.h"
#include "fake_face.h"
#include "network_fit.h"
#include "network_fit_texts.h"
#include "pulse_examples.h"
#include "pulsed_load_calculator.h"
#include "pulsed_load_controls.h"
#include "text_file.h"
#include "texts.h"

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
    void aFileOfATableFillsThePoints_data();
    void aFileOfATableFillsThePoints();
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
    QTest::newRow("a falling curve") << "0.001, 0.5\n0.01, 0.25\n0.1, 2"
                                     << "2" << false << QString::fromUtf8(text::kFalling.data());
    QTest::newRow("a Zth of 0") << "0.001, 0\n0.01, 1.25\n0.1, 2"
                                << "2" << false << QString::fromUtf8(text::kNotPositive.data());
    QTest::newRow("still rising, no Rth")
        << rising << "" << false << QString::fromUtf8(text::kNotFlat.data());
    QTest::newRow("normalised, no Rth")
        << "0.001, 0.2\n0.01, 0.6\n0.1, 1"
        << "" << true << QString::fromUtf8(text::kNormalisedNeedsRth.data());
    QTest::newRow("normalised above 1") << "0.001, 0.2\n0.01, 0.6\n0.1, 1.1"
                                        << "2" << true << QString::fromUtf8(text::kAboveOne.data());
    QTest::newRow("Rth not a number")
        << rising << "2,5x" << false << QString::fromUtf8(text::kMalformedRth.data());
    QTest::newRow("Rth of 0") << rising << "0" << false
                              << QString::fromUtf8(text::kRthNotPositive.data());
    QTest::newRow("no network within 10 %")
        << "1e-6, 0.001\n1e-5, 0.001\n1e-4, 1\n1e-3, 1\n1e-2, 1000\n1e-1, 1000\n1, 1000"
        << "" << false << QString::fromUtf8(text::kNoFit.data());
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

QTEST_APPLESS_MAIN(TestNetworkFit)
#include "tst_network_fit.moc"
