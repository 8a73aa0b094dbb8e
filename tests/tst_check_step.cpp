// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_window.h"
#include "numbers/check_entry.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"

#include <QtTest>

using namespace calc;

namespace {
const std::string kSuffix =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
}

class TestCheckStep : public QObject {
    Q_OBJECT

  private slots:
    void checkEntry_data();
    void checkEntry();
    void checkEntryLeavesTextAlone();
    void checkEntryGivesTheNumberItRead();
    void checkEntryAnyLength();
    void fieldsAreCheckedInOrder_data();
    void fieldsAreCheckedInOrder();
    void acceptedFieldsBecomeNumbers();
};

void TestCheckStep::checkEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedNotice"); // "" none, "missing" or "malformed"

    QTest::newRow("empty") << ""
                           << "missing";
    QTest::newRow("one blank") << " "
                               << "malformed";
    QTest::newRow("trailing blank") << "1 "
                                    << "malformed";
    QTest::newRow("comma") << "1,5"
                           << "malformed";
    QTest::newRow("part number") << "2N3055"
                                 << "malformed";
    QTest::newRow("D exponent") << "1D3"
                                << "malformed";
    QTest::newRow("lower d") << "1d3"
                             << "malformed";
    QTest::newRow("degree sign") << "12°"
                                 << "malformed";
    QTest::newRow("tab") << "1\t"
                         << "malformed";
    QTest::newRow("no-break space") << "1\u00a05"
                                    << "malformed";
    QTest::newRow("arabic-indic digit") << "\u0665"
                                        << "malformed";
    QTest::newRow("full-width digit") << "\uff15"
                                      << "malformed";
    QTest::newRow("overflow") << "1E999"
                              << "malformed";
    QTest::newRow("negative overflow") << "-2e308"
                                       << "malformed";
    QTest::newRow("overflow after refused char") << "1E999x"
                                                 << "malformed";
    QTest::newRow("underflow accepted") << "1e-400"
                                        << "";
    QTest::newRow("minus") << "-"
                           << "";
    QTest::newRow("plus") << "+"
                          << "";
    QTest::newRow("point") << "."
                           << "";
    QTest::newRow("e") << "e"
                       << "";
    QTest::newRow("double minus") << "--5"
                                  << "";
    QTest::newRow("dangling exponent") << "1e"
                                       << "";
    QTest::newRow("two points") << "1.2.3"
                                << "";
    QTest::newRow("two exponents") << "1e5e5"
                                   << "";
    QTest::newRow("every accepted sign") << "0123456789.eE-+"
                                         << "";
}

void TestCheckStep::checkEntry() {
    QFETCH(QString, text);
    QFETCH(QString, expectedNotice);

    FakeWindow window;
    const EntryVerdict verdict = CheckEntry(text.toStdString(), "missing", "malformed", window);

    QCOMPARE(verdict.rejected, !expectedNotice.isEmpty());
    if (!verdict.rejected)
        QCOMPARE(verdict.value, textToNumber(text.toStdString()).value());
    const std::vector<std::string> expected =
        expectedNotice.isEmpty() ? std::vector<std::string>{}
                                 : std::vector<std::string>{expectedNotice.toStdString()};
    QCOMPARE(window.notices(), expected);
}

void TestCheckStep::checkEntryLeavesTextAlone() {
    FakeWindow window;
    window.fields["Text1"] = "2N3055";
    CheckEntry(window.fields["Text1"], "missing", "malformed", window);
    QCOMPARE(window.fields["Text1"], std::string("2N3055"));
    QVERIFY(window.log.size() == 1); // a notice, and no write
}

void TestCheckStep::checkEntryGivesTheNumberItRead() {
    FakeWindow window;
    QVERIFY(CheckEntry("", "missing", "malformed", window).rejected);
    const EntryVerdict accepted = CheckEntry("1.2.3", "missing", "malformed", window);
    QVERIFY(!accepted.rejected);
    QCOMPARE(accepted.value, 1.2);
    QCOMPARE(window.notices(), std::vector<std::string>{"missing"});
}

void TestCheckStep::checkEntryAnyLength() {
    FakeWindow window;
    std::string text(100000, '1');
    QVERIFY(CheckEntry(text, "missing", "malformed", window).rejected); // far beyond a double
    text = "0." + std::string(100000, '1');
    QVERIFY(!CheckEntry(text, "missing", "malformed", window).rejected);
    text += "x";
    QVERIFY(CheckEntry(text, "missing", "malformed", window).rejected);
    QCOMPARE(window.notices().size(), size_t(2));
}

namespace {
constexpr FieldCheck kChecks[] = {
    {"TextA", "missing A", "malformed A"},
    {"TextB", "missing B", "malformed B"},
    {"TextC", "missing C", "malformed C"},
};
}

void TestCheckStep::fieldsAreCheckedInOrder_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("readsBeforeStop");

    QTest::newRow("first and third empty") << ""
                                           << "1"
                                           << ""
                                           << "missing A" << 1;
    QTest::newRow("second malformed third empty") << "1"
                                                  << "x"
                                                  << ""
                                                  << "malformed B" << 2;
    QTest::newRow("third missing") << "1"
                                   << "2"
                                   << ""
                                   << "missing C" << 3;
    QTest::newRow("third malformed") << "1"
                                     << "2"
                                     << "3,5"
                                     << "malformed C" << 3;
}

void TestCheckStep::fieldsAreCheckedInOrder() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, notice);
    QFETCH(int, readsBeforeStop);

    FakeWindow window;
    window.fields = {
        {"TextA", a.toStdString()}, {"TextB", b.toStdString()}, {"TextC", c.toStdString()}};
    CheckedFields checked;
    QVERIFY(!checkFields(window, kChecks, checked));

    std::string expected = notice.toStdString();
    if (notice.startsWith("malformed"))
        expected += kSuffix;
    QCOMPARE(window.notices(), std::vector<std::string>{expected});
    QCOMPARE(int(window.reads.size()), readsBeforeStop);
}

void TestCheckStep::acceptedFieldsBecomeNumbers() {
    FakeWindow window;
    window.fields = {{"TextA", "+7"}, {"TextB", "1.2.3"}, {"TextC", "-"}};
    CheckedFields checked;
    QVERIFY(checkFields(window, kChecks, checked));
    QVERIFY(window.log.empty());
    QCOMPARE(checked["TextA"], 7.0);
    QCOMPARE(checked["TextB"], 1.2);
    QCOMPARE(checked["TextC"], 0.0);
    // Each as typed, for the formulas: the part that was read.
    QCOMPARE(checked.typed("TextA"), std::string("+7"));
    QCOMPARE(checked.typed("TextB"), std::string("1.2"));
    QCOMPARE(checked.typed("TextC"), std::string("0"));
}

QTEST_APPLESS_MAIN(TestCheckStep)
#include "tst_check_step.moc"
