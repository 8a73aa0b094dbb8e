// SPDX-License-Identifier: GPL-3.0-or-later
// Under a decimal-comma C locale (as a Qt application sets it from the
// environment), field texts still read with the point.
#include "commands_fixture.h"
#include "numbers/check_entry.h"
#include "numbers/number_rules.h"

#include <QtTest>

#include <clocale>
#include <cstdlib>

class TestLocale : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void readsWithThePoint();
    void sizingUnderItalianLocale();
};

void TestLocale::initTestCase() {
    const char* set = std::setlocale(LC_ALL, "it_IT.UTF-8");
    QVERIFY2(set, "it_IT.UTF-8 is not available: generate it (LOCPATH) before this test");
    // Prove the locale is really in force: the C library now reads a comma.
    QCOMPARE(std::strtod("1,5", nullptr), 1.5);
    QCOMPARE(std::strtod("1.5", nullptr), 1.0);
}

void TestLocale::readsWithThePoint() {
    QCOMPARE(calc::textToNumber("1.5").value(), 1.5);
    QCOMPARE(calc::textToNumber("39.7").value(), 39.7);
    QCOMPARE(calc::textToNumber("1,5").value(), 1.0);
    QCOMPARE(calc::textToNumber("-2.5e-1").value(), -0.25);
    QCOMPARE(QString::fromStdString(calc::oneDecimalText(12.5).value()), QString("12.5"));
    QCOMPARE(QString::fromStdString(calc::wholeNumberText(-1234.5).value()), QString("-1234"));
}

void TestLocale::sizingUnderItalianLocale() {
    FakeWindow window;
    window.separator = ",";
    window.fields = example2N3055("sizeR");
    calc::sizeFromResistances(window);
    QCOMPARE(window.labels["Label19"], std::string("12,5"));
    QCOMPARE(window.fields["Text8"], std::string("175"));
    QCOMPARE(window.labels["Label27"], std::string("190"));
}

QTEST_APPLESS_MAIN(TestLocale)
#include "tst_locale.moc"
