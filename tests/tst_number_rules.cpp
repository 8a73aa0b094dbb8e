// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_rules.h"

#include <QtTest>

#include <cmath>
#include <limits>

using calc::oneDecimalText;
using calc::textToNumber;
using calc::wholeNumberText;

class TestNumberRules : public QObject {
    Q_OBJECT

  private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void refusesOverflow_data();
    void refusesOverflow();
    void readsAnyLength();
    void wholeNumber_data();
    void wholeNumber();
    void wholeNumberRefusesWhatItCannotHold_data();
    void wholeNumberRefusesWhatItCannotHold();
    void oneDecimal_data();
    void oneDecimal();
    void oneDecimalRefusesNonFinite();
};

void TestNumberRules::readsLeadingNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal") << QByteArray("1.23") << 1.23;
    QTest::newRow("exponent negative") << QByteArray("1E-5") << 0.00001;
    QTest::newRow("exponent") << QByteArray("5E3") << 5000.0;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("minus sign") << QByteArray("-7.25") << -7.25;
    QTest::newRow("minus point") << QByteArray("-.5") << -0.5;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("inner minus stops") << QByteArray("12-3") << 12.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("lone plus") << QByteArray("+") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone e") << QByteArray("e") << 0.0;
    QTest::newRow("e then digits") << QByteArray("e5") << 0.0;
    QTest::newRow("double minus") << QByteArray("--5") << 0.0;
    QTest::newRow("dangling exponent") << QByteArray("1e") << 1.0;
    QTest::newRow("dangling exponent sign") << QByteArray("1e+") << 1.0;
    QTest::newRow("small exponent") << QByteArray("1e-3") << 0.001;
    QTest::newRow("exponent plus") << QByteArray("1E+2") << 100.0;
    QTest::newRow("second exponent stops") << QByteArray("1e5e5") << 100000.0;
    QTest::newRow("incomplete exponent") << QByteArray("5E") << 5.0;
    QTest::newRow("correctly rounded") << QByteArray("0.1") << 0.1;
    QTest::newRow("many digits") << QByteArray("39.700000000000000000000001") << 39.7;
    QTest::newRow("underflow is zero") << QByteArray("1e-400") << 0.0;
    QTest::newRow("underflow long mantissa") << QByteArray("0.000001e-320") << 0.0;
    QTest::newRow("subnormal kept")
        << QByteArray("4.9e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
    QTest::newRow("zeros before overflow exponent") << QByteArray("0.0000e999") << 0.0;
    QTest::newRow("huge exponent of small mantissa") << QByteArray("0.00001e310") << 1e305;
}

void TestNumberRules::readsLeadingNumber() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const std::optional<double> value = textToNumber(text.toStdString());
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TestNumberRules::refusesOverflow_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("1E999") << QByteArray("1E999");
    QTest::newRow("-2e308") << QByteArray("-2e308");
    QTest::newRow("just above max") << QByteArray("1.8e308");
    QTest::newRow("310 digits") << QByteArray(310, '9');
    QTest::newRow("point after many digits") << QByteArray(QByteArray(320, '1') + ".5");
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999");
}

void TestNumberRules::refusesOverflow() {
    QFETCH(QByteArray, text);
    QVERIFY(!textToNumber(text.toStdString()).has_value());
}

void TestNumberRules::readsAnyLength() {
    // Longer than any 16-bit count: still read to the end of its number.
    std::string text = "1." + std::string(70000, '0') + "1";
    QCOMPARE(textToNumber(text).value(), 1.0);
    text = std::string(70000, '0') + "25";
    QCOMPARE(textToNumber(text).value(), 25.0);
}

void TestNumberRules::wholeNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact") << 175.0 << "175";
    QTest::newRow("down") << 52.52 << "53";
    QTest::newRow("up") << 73.16 << "73";
    QTest::newRow("half to even down") << 52.5 << "52";
    QTest::newRow("half to even up") << 53.5 << "54";
    QTest::newRow("negative half") << -2.5 << "-2";
    QTest::newRow("negative half odd") << -3.5 << "-4";
    QTest::newRow("negative") << -40.4 << "-40";
    QTest::newRow("small negative is zero") << -0.4 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("half") << 0.5 << "0";
    QTest::newRow("just below half") << 0.49999999999999994 << "0";
    QTest::newRow("upper limit") << 32767.0 << "32767";
    QTest::newRow("rounds to upper limit") << 32767.4 << "32767";
    QTest::newRow("lower limit") << -32768.0 << "-32768";
    QTest::newRow("half to even at lower limit") << -32768.5 << "-32768";
    QTest::newRow("Tj just above 200") << 200.4 << "200";
}

void TestNumberRules::wholeNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(wholeNumberText(value).value_or("<none>")), expected);
}

void TestNumberRules::wholeNumberRefusesWhatItCannotHold_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("above") << 32767.5; // rounds to the even 32768
    QTest::newRow("below") << -32768.6;
    QTest::newRow("far above") << 1e300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestNumberRules::wholeNumberRefusesWhatItCannotHold() {
    QFETCH(double, value);
    QVERIFY(!wholeNumberText(value).has_value());
}

void TestNumberRules::oneDecimal_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2N3055") << 12.5 << "."
                            << "12.5";
    QTest::newRow("2N3055 comma") << 12.5 << ","
                                  << "12,5";
    QTest::newRow("TBA800") << 30.604651162790699 << "."
                            << "30.6";
    QTest::newRow("TBA800 comma") << 30.604651162790699 << ","
                                  << "30,6";
    QTest::newRow("powers 2N3055") << 12.478 << "."
                                   << "12.5";
    QTest::newRow("whole gets a decimal") << 10.0 << "."
                                          << "10.0";
    QTest::newRow("leading zero") << 0.4 << "."
                                  << "0.4";
    QTest::newRow("rounds to zero") << 0.04 << "."
                                    << "0.0";
    QTest::newRow("exact tie away from zero") << 0.25 << "."
                                              << "0.3";
    QTest::newRow("exact tie 12.75") << 12.75 << "."
                                     << "12.8";
    QTest::newRow("negative exact tie") << -0.25 << "."
                                        << "-0.3";
    QTest::newRow("not a tie in binary") << 0.15 << "."
                                         << "0.1"; // 0.1499999...
    QTest::newRow("not a tie in binary above") << 0.35 << "."
                                               << "0.3"; // 0.34999...
    QTest::newRow("carry") << 9.96 << "."
                           << "10.0";
    QTest::newRow("negative") << -3.14 << "."
                              << "-3.1";
    QTest::newRow("no negative zero") << -0.04 << "."
                                      << "0.0";
    QTest::newRow("multi-byte separator") << 1.5 << "٫"
                                          << "1٫5";
    QTest::newRow("large") << 123456789.25 << "."
                           << "123456789.3";
    QTest::newRow("very large") << 1e20 << "."
                                << "100000000000000000000.0";
}

void TestNumberRules::oneDecimal() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const auto text = oneDecimalText(value, separator.toStdString());
    QCOMPARE(QString::fromStdString(text.value_or("<none>")), expected);
}

void TestNumberRules::oneDecimalRefusesNonFinite() {
    QVERIFY(!oneDecimalText(std::numeric_limits<double>::infinity()).has_value());
    QVERIFY(!oneDecimalText(std::numeric_limits<double>::quiet_NaN()).has_value());
    // The largest double still shows, digit by digit.
    const auto largest = oneDecimalText(std::numeric_limits<double>::max());
    QVERIFY(largest.has_value());
    QCOMPARE(largest->size(), size_t(311));
    QVERIFY(largest->ends_with(".0"));
}

QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_number_rules.moc"
