// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_rules.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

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
    void oneDecimalRoundsAsPrintf();
    void derivedNumber_data();
    void derivedNumber();
    void derivedNumberInExponentForm();
    void derivedNumberRoundsAsPrintf();
    void roundedDown_data();
    void roundedDown();
    void roundedDownNeverExceedsItsValue();
    void tenths_data();
    void tenths();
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

// Values of every size, and whole numbers whose last digits are ties: the C
// library's printf rounds each double by its exact value, halfway to even.
static std::vector<double> valuesOfEverySize() {
    std::mt19937_64 random(20260104);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-320, 300);
    std::uniform_int_distribution<long long> whole(1, 99999999);
    std::vector<double> values;
    for (int i = 0; i < 50000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random) % 12));
        values.push_back(double(whole(random) * 10 + 5));
        values.push_back(double(whole(random) * 10 + 5) / 100); // ties but for the binary
    }
    return values;
}

static std::string printed(const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Where the value is no exact tie of tenths, the tenth as printf rounds it.
void TestNumberRules::oneDecimalRoundsAsPrintf() {
    for (double value : valuesOfEverySize()) {
        if (!std::isfinite(value))
            continue;
        for (double signedValue : {value, -value}) {
            const double twentieths = signedValue * 20;
            if (twentieths == std::trunc(twentieths) && std::fmod(twentieths, 2.0) != 0)
                continue; // exact ties go away from zero
            std::string expected = printed("%.1f", signedValue);
            if (expected == "-0.0")
                expected = "0.0";
            QCOMPARE(oneDecimalText(signedValue, ".").value_or("<none>"), expected);
        }
    }
}

// Six figures as printf's "%.5e" rounds them, without the zeros after the
// last figure.
void TestNumberRules::derivedNumberRoundsAsPrintf() {
    for (double value : valuesOfEverySize()) {
        if (!std::isfinite(value) || value == 0)
            continue;
        std::string expected = printed("%.5e", value);
        const auto e = expected.find('e');
        std::string mantissa = expected.substr(0, e);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        expected = mantissa + "E" + std::to_string(std::stoi(expected.substr(e + 1)));
        QCOMPARE(calc::derivedNumber(value, ".", true), expected);
    }
}

// Derived numbers to six significant digits, below one as above it; the
// form follows the number after its rounding.
void TestNumberRules::derivedNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("hundredths") << 0.0209373456 << "."
                                << "0.0209373";
    QTest::newRow("hundredths, comma") << 0.0209373456 << ","
                                       << "0,0209373";
    QTest::newRow("tenths") << 0.123456789 << "."
                            << "0.123457";
    QTest::newRow("thousandths") << 0.00123456789 << "."
                                 << "0.00123457";
    QTest::newRow("a thousandth") << 0.001 << "."
                                  << "0.001";
    QTest::newRow("carries up to a thousandth") << 0.0009999996 << "."
                                                << "0.001";
    QTest::newRow("just below a thousandth") << 0.000999999 << "."
                                             << "9.99999E-4";
    QTest::newRow("negative below one") << -0.0456789123 << "."
                                        << "-0.0456789";
    QTest::newRow("carries up to one") << 0.9999996 << "."
                                       << "1";
    QTest::newRow("trailing zeros dropped") << 0.25 << "."
                                            << "0.25";
    QTest::newRow("decimals and their binary noise") << 59.599999999999994 << "."
                                                     << "59.6";
    QTest::newRow("tens") << 60.90312 << "."
                          << "60.9031";
    QTest::newRow("six whole digits") << 123456.7 << "."
                                      << "123457";
    QTest::newRow("more whole digits than six") << 123456789.0 << "."
                                                << "123457000";
    QTest::newRow("just below a billion") << 999999400.0 << "."
                                          << "999999000";
    QTest::newRow("carries up to a billion") << 999999999.6 << "."
                                             << "1E9";
    QTest::newRow("huge") << 1.5e302 << ","
                          << "1,5E302";
    QTest::newRow("small negative") << -1.23e-5 << "."
                                    << "-1.23E-5";
    QTest::newRow("subnormal") << 5e-324 << "."
                               << "4.94066E-324";
    QTest::newRow("multi-byte separator") << 1.5 << "٫"
                                          << "1٫5";
    QTest::newRow("zero") << 0.0 << "."
                          << "0";
    QTest::newRow("negative zero") << -0.0 << "."
                                   << "0";
    QTest::newRow("infinite") << infinity << "."
                              << "∞";
    QTest::newRow("minus infinite") << -infinity << "."
                                    << "-∞";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "."
                                  << "?";
}

void TestNumberRules::derivedNumber() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(calc::derivedNumber(value, separator.toStdString())), expected);
}

// The exponent form asked for, whatever the size: as the numbers of one axis
// stand beside each other.
void TestNumberRules::derivedNumberInExponentForm() {
    QCOMPARE(calc::derivedNumber(1e6, ".", true), std::string("1E6"));
    QCOMPARE(calc::derivedNumber(0.01, ",", true), std::string("1E-2"));
    QCOMPARE(calc::derivedNumber(1, ".", true), std::string("1E0"));
    QCOMPARE(calc::derivedNumber(-1234.5678, ",", true), std::string("-1,23457E3"));
    QCOMPARE(calc::derivedNumber(1e6, ".", false), std::string("1000000"));
}

// A largest allowed value, three figures, never above it.
void TestNumberRules::roundedDown_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("below one") << 0.989 << ","
                               << "0,989";
    QTest::newRow("would round up to 1.7") << 1.6956 << ","
                                           << "1,69";
    QTest::newRow("would round up to 5.2") << 5.154 << "."
                                           << "5.15";
    QTest::newRow("a division that is exact in decimals") << 84.5 / 50 << "."
                                                          << "1.69";
    QTest::newRow("just below a round number") << 1.6999999999 << "."
                                               << "1.69";
    QTest::newRow("just below a power of ten") << 9.9999 << "."
                                               << "9.99";
    // 59.6 / 20 computed from typed decimals: 2.9799999999999995.
    QTest::newRow("three figures but for the arithmetic") << (150 - 20 * 2.52 - 40) / 20 << "."
                                                          << "2.98";
    QTest::newRow("a hundredth but for the arithmetic")
        << (40.05 - 1 * (0.01 + 0.01) - 40) / 1 << "."
        << "0.03";
    QTest::newRow("sum not exact in binary") << 0.1 + 0.2 << "."
                                             << "0.3";
    QTest::newRow("whole") << 9.0 << "."
                           << "9";
    QTest::newRow("tens") << 12.345 << "."
                          << "12.3";
    QTest::newRow("hundreds") << 123.9 << "."
                              << "123";
    QTest::newRow("thousands keep their place") << 1234.5 << "."
                                                << "1230";
    QTest::newRow("small") << 0.0012345 << "."
                           << "0.00123";
    QTest::newRow("smaller, in exponent form") << 0.00012345 << "."
                                               << "1.23E-4";
    QTest::newRow("huge") << 1.5e302 << ","
                          << "1,5E302";
    QTest::newRow("subnormal") << 5e-324 << "."
                               << "4.94E-324";
}

void TestNumberRules::roundedDown() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    double shown = -1;
    const auto text = calc::roundedDownText(value, separator.toStdString(), &shown);
    QCOMPARE(QString::fromStdString(text.value_or("<none>")), expected);
    QVERIFY(shown <= value * (1 + calc::kArithmeticNoise));
    QCOMPARE(shown, textToNumber(QString(expected).replace(separator, ".").toStdString()).value());
}

// Whatever the value, the text read back is never above it and loses less
// than one part in a hundred; nothing for what is not a positive number.
void TestNumberRules::roundedDownNeverExceedsItsValue() {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (!(value > 0) || !std::isfinite(value))
            continue;
        const auto text = calc::roundedDownText(value, ".");
        QVERIFY(text);
        const double back = textToNumber(*text).value();
        QVERIFY2(back <= value * (1 + calc::kArithmeticNoise) && back >= value * 0.99 - 1e-323,
                 text->c_str());
    }
    for (double refused : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()})
        QVERIFY(!calc::roundedDownText(refused, "."));
}

// Temperatures up, margins down, in tenths; the noise of the arithmetic is
// no tenth.
void TestNumberRules::tenths_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::newRow("exact") << 136.2 << "136,2"
                           << "136,2";
    QTest::newRow("arithmetic noise above") << 1.1 * 3 << "3,3"
                                            << "3,3"; // 3.3000000000000003
    QTest::newRow("arithmetic noise below") << 0.7 * 3 << "2,1"
                                            << "2,1"; // 2.0999999999999996
    QTest::newRow("between tenths") << 140.01 << "140,1"
                                    << "140,0";
    QTest::newRow("negative") << -0.31 << "-0,3"
                              << "-0,4";
    QTest::newRow("zero") << 0.0 << "0,0"
                          << "0,0";
    QTest::newRow("edge of the range") << 32767.9 << "32767,9"
                                       << "32767,9";
    QTest::newRow("beyond the range") << 32768.0 << "none"
                                      << "none";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "none"
                              << "none";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "none"
                                  << "none";
}

void TestNumberRules::tenths() {
    QFETCH(double, value);
    QFETCH(QString, up);
    QFETCH(QString, down);
    auto text = [](std::optional<long long> tenths) {
        return tenths ? QString::fromStdString(calc::tenthsText(*tenths, ",")) : QString("none");
    };
    QCOMPARE(text(calc::tenthsUp(value)), up);
    QCOMPARE(text(calc::tenthsDown(value)), down);
}

QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_number_rules.moc"
