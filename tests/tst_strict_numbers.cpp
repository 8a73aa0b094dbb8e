// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators beyond the one-device windows, and the reader of a curve's
// points, take a field only when it is one whole number: what the one-device
// windows read as its leading number ("10.5.1" as 10.5) is refused there with
// the field's malformed-entry notice.
#include "board_copper/board_copper_controls.h"
#include "board_copper/board_copper_texts.h"
#include "common/quantity_checks.h"
#include "fake_face.h"
#include "numbers/field_check.h"
#include "numbers/number_rules.h"
#include "program/calculators.h"
#include "pulsed_load/network_fit.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"
#include "several_devices/shared_sink_controls.h"

#include <QtTest>

#include <optional>

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// What the one-device windows read as a leading number, and what a whole
// number is not.
const char* const kNotWhole[] = {"10.5.1", "1..5", "1-2", "1e5e3", "5e", "--5", "-", ".", "5e+"};

} // namespace

class TestStrictNumbers : public QObject {
    Q_OBJECT
  private slots:
    void wholeText_data();
    void wholeText();
    void calculatorsRefuseWhatIsNotANumber_data();
    void calculatorsRefuseWhatIsNotANumber();
    void calculatorsTakeAWholeNumber_data();
    void calculatorsTakeAWholeNumber();
    void pointsAreWholeNumbers_data();
    void pointsAreWholeNumbers();
};

void TestStrictNumbers::wholeText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << QByteArray("42") << true << 42.0;
    QTest::newRow("decimal") << QByteArray("10.5") << true << 10.5;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("plus") << QByteArray("+7") << true << 7.0;
    QTest::newRow("minus point") << QByteArray("-.25") << true << -0.25;
    QTest::newRow("exponent") << QByteArray("1.5E3") << true << 1500.0;
    QTest::newRow("exponent lower case signed") << QByteArray("2e-3") << true << 0.002;
    QTest::newRow("exponent plus") << QByteArray("2E+2") << true << 200.0;
    QTest::newRow("too small is zero") << QByteArray("1E-400") << true << 0.0;
    for (const char* text : kNotWhole)
        QTest::addRow("refused %s", text) << QByteArray(text) << false << 0.0;
    QTest::newRow("refused empty") << QByteArray("") << false << 0.0;
    QTest::newRow("refused exponent alone") << QByteArray("E5") << false << 0.0;
    QTest::newRow("refused point exponent") << QByteArray(".E5") << false << 0.0;
    QTest::newRow("refused space") << QByteArray("1 ") << false << 0.0;
    QTest::newRow("refused unit") << QByteArray("5W") << false << 0.0;
    QTest::newRow("refused too large") << QByteArray("1E400") << false << 0.0;
}

void TestStrictNumbers::wholeText() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    const std::optional<double> read =
        calc::wholeTextToNumber(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(read.has_value(), accepted);
    if (accepted)
        QCOMPARE(*read, value);
}

namespace {

struct Case {
    const char* name;
    const calc::Blueprint* calculator;
    const char* example;
    const char* field;
    const char* command;
    QString notice;
};

std::vector<Case> cases() {
    namespace bc = calc::controls::board_copper;
    namespace pl = calc::controls::pulsed;
    namespace ss = calc::controls::shared_sink;
    namespace bt = calc::board_copper_text;
    namespace pt = calc::notice::pulsed;
    const QString suffix = q(calc::kMalformedSuffix);
    return {
        {"several devices Pd", &calc::kSharedSink, ss::kExampleAmplifier.data(),
         ss::kDevices[0].pd.data(), ss::kSize.data(),
         "Errore di inserimento dati per la potenza dissipata (Pd) del dispositivo 1." + suffix},
        {"several devices Ta", &calc::kSharedSink, ss::kExampleAmplifier.data(), ss::kTa.data(),
         ss::kSize.data(), q(calc::checks::quantity::kTa.malformed) + suffix},
        {"pulsed Ppk", &calc::kPulsedLoad, pl::kExampleMosfet.data(), pl::kPpk.data(),
         "PeakTemperature", q(pt::kMalformedPpk) + suffix},
        {"pulsed R1", &calc::kPulsedLoad, pl::kExampleMosfet.data(), "Stage1R", "PeakTemperature",
         "Errore di inserimento dati per la resistenza R1 della rete di Foster." + suffix},
        {"board copper Pd", &calc::kBoardCopper, bc::kExampleRegulator.data(), bc::kPd.data(),
         bc::kTjOnCopper.data(), q(bt::kPdCheck.malformed) + suffix},
        {"board copper Rjc", &calc::kBoardCopper, bc::kExampleRegulator.data(), bc::kRjc.data(),
         bc::kTjOnCopper.data(), q(bt::kMalformedRjc) + suffix},
    };
}

} // namespace

Q_DECLARE_METATYPE(const calc::Blueprint*)

void TestStrictNumbers::calculatorsRefuseWhatIsNotANumber_data() {
    QTest::addColumn<const calc::Blueprint*>("calculator");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice");
    for (const Case& c : cases())
        for (const char* text : kNotWhole)
            QTest::addRow("%s \"%s\"", c.name, text)
                << c.calculator << c.example << c.field << text << c.command << c.notice;
}

void TestStrictNumbers::calculatorsRefuseWhatIsNotANumber() {
    QFETCH(const calc::Blueprint*, calculator);
    QFETCH(QString, example);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, notice);
    FakeFace face(*calculator);
    face.calculator.optionActivated(example.toStdString());
    face.type(field.toStdString(), typed.toStdString());
    face.log.clear();
    face.calculator.commandPressed(command.toStdString());
    QCOMPARE(face.notices().size(), size_t(1));
    QCOMPARE(q(face.notices().front()), notice);
}

void TestStrictNumbers::calculatorsTakeAWholeNumber_data() {
    QTest::addColumn<const calc::Blueprint*>("calculator");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("command");
    for (const Case& c : cases())
        QTest::addRow("%s", c.name) << c.calculator << c.example << c.field << c.command;
}

// The example's own number, written another whole way, is still taken.
void TestStrictNumbers::calculatorsTakeAWholeNumber() {
    QFETCH(const calc::Blueprint*, calculator);
    QFETCH(QString, example);
    QFETCH(QString, field);
    QFETCH(QString, command);
    FakeFace face(*calculator);
    face.calculator.optionActivated(example.toStdString());
    const std::string name = field.toStdString();
    const std::string text = face.fields.at(name);
    QVERIFY(!text.empty());
    face.type(name, "+" + text + "E0");
    face.log.clear();
    face.calculator.commandPressed(command.toStdString());
    QCOMPARE(face.notices().size(), size_t(0));
    QVERIFY(face.calculator.currentRecord());
}

void TestStrictNumbers::pointsAreWholeNumbers_data() {
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("badLine");
    QTest::newRow("whole") << "0.001,0.5\n0.01,1\n" << 0;
    QTest::newRow("a time of two points") << "0.001.5,0.5\n0.01,1\n" << 1;
    QTest::newRow("a Zth of two points") << "0.001,0.5\n0.01,1.0.5\n" << 2;
    QTest::newRow("a Zth with a trailing exponent") << "0.001;0,5\n0,01;1e\n" << 2;
    QTest::newRow("a lone minus") << "0.001 -\n" << 1;
}

void TestStrictNumbers::pointsAreWholeNumbers() {
    QFETCH(QString, points);
    QFETCH(int, badLine);
    QCOMPARE(calc::pulsed_load::readPoints(points.toStdString()).badLine, badLine);
}

QTEST_APPLESS_MAIN(TestStrictNumbers)
#include "tst_strict_numbers.moc"
