// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a curve read the same whether pasted into the field or read
// from a file: the header lines of a digitiser, the spaces of text copied
// from a PDF or a web page, quoted values, a separator at each line's end and
// a byte-order mark.
#include "engine/text_file.h"
#include "pulsed_load/network_fit.h"

#include <QtTest>

namespace {

// Every row's table holds these three points.
constexpr double kPoints[][2] = {{0.001, 0.5}, {0.01, 1.25}, {0.1, 2}};

} // namespace

class TestPointsReader : public QObject {
    Q_OBJECT
  private slots:
    void pastedAndFileReadAlike_data();
    void pastedAndFileReadAlike();
    void whatIsNoPointStaysRefused_data();
    void whatIsNoPointStaysRefused();
};

void TestPointsReader::pastedAndFileReadAlike_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("firstLine"); // the line of the first point, from 1
    QTest::newRow("a digitiser's header with a digit")
        << QByteArray("x,Curve1\n0.001,0.5\n0.01,1.25\n0.1,2\n") << 2;
    QTest::newRow("a header with a digit between semicolons")
        << QByteArray("tp;ZthJC (D=0)\n0,001;0,5\n0,01;1,25\n0,1;2\n") << 2;
    QTest::newRow("a comment naming a figure")
        << QByteArray("# IRLB8721 fig 11\n# tp, Zth\n0.001 0.5\n0.01 1.25\n0.1 2\n") << 3;
    QTest::newRow("no-break spaces") << QByteArray("0.001\xC2\xA0"
                                                   "0.5\n0.01\xC2\xA0\xC2\xA0"
                                                   "1.25\n\xC2\xA0"
                                                   "0.1\xC2\xA0"
                                                   "2\n")
                                     << 1;
    QTest::newRow("thin and narrow no-break spaces") << QByteArray("0.001\xE2\x80\x89"
                                                                   "0.5\n0.01\xE2\x80\xAF"
                                                                   "1.25\n0.1\xE3\x80\x80"
                                                                   "2\xE2\x80\x8B\n")
                                                     << 1;
    QTest::newRow("quoted values")
        << QByteArray("\"tp\",\"Zth\"\n\"0.001\",\"0.5\"\n\"0.01\",\"1.25\"\n\"0.1\",\"2\"\n") << 2;
    QTest::newRow("quoted decimal commas")
        << QByteArray("\"0,001\";\"0,5\"\n\"0,01\";\"1,25\"\n\"0,1\";\"2\"\n") << 1;
    QTest::newRow("a semicolon at each line's end")
        << QByteArray("0,001;0,5;\n0,01;1,25;\n0,1;2;\n") << 1;
    QTest::newRow("a semicolon after comma-separated values")
        << QByteArray("0.001,0.5;\r\n0.01,1.25;\r\n0.1,2;\r\n") << 1;
    QTest::newRow("a comma at each line's end")
        << QByteArray("0.001,0.5,\n0.01,1.25,\n0.1,2,\n") << 1;
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                     "0.001;0.5\n0.01;1.25\n0.1;2\n")
                                       << 1;
    QTest::newRow("a byte-order mark before a header")
        << QByteArray("\xEF\xBB\xBFx,Curve1\n0.001,0.5\n0.01,1.25\n0.1,2\n") << 2;
}

void TestPointsReader::pastedAndFileReadAlike() {
    QFETCH(QByteArray, table);
    QFETCH(int, firstLine);
    const std::string pasted(table.constData(), size_t(table.size()));
    const std::optional<std::string> fromFile = calc::text_file::linesOf(pasted);
    QVERIFY(fromFile);
    const auto readPasted = calc::pulsed_load::readPoints(pasted);
    const auto readFile = calc::pulsed_load::readPoints(*fromFile);
    for (const auto* read : {&readPasted, &readFile}) {
        QCOMPARE(read->badLine, 0);
        QCOMPARE(read->points.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(read->points[i].t, kPoints[i][0]);
            QCOMPARE(read->points[i].zth, kPoints[i][1]);
        }
    }
    // The notices name the lines as the user sees them in the field.
    QCOMPARE(readPasted.lines.front(), firstLine);
    QCOMPARE(readFile.lines.front(), 1);
}

void TestPointsReader::whatIsNoPointStaysRefused_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("badLine");
    QTest::newRow("a header after the first point")
        << QByteArray("0.001,0.5\nx,Curve2\n0.1,2\n") << 2;
    QTest::newRow("a first line of a malformed number")
        << QByteArray("tp,Zth\n0.001.5,0.5\n0.01,1.25\n") << 2;
    QTest::newRow("quotes do not join two numbers")
        << QByteArray("\"0.001 0.5\" 3\n0.01,1.25\n") << 1;
    QTest::newRow("a no-break space inside a number") << QByteArray("0.001,0.5\n0.0\xC2\xA0"
                                                                    "1,1.25\n")
                                                      << 2;
}

void TestPointsReader::whatIsNoPointStaysRefused() {
    QFETCH(QByteArray, table);
    QFETCH(int, badLine);
    const std::string pasted(table.constData(), size_t(table.size()));
    QCOMPARE(calc::pulsed_load::readPoints(pasted).badLine, badLine);
}

QTEST_APPLESS_MAIN(TestPointsReader)
#include "tst_points_reader.moc"
