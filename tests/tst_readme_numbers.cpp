// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the README publishes for the examples, each as the window
// shows it, to the digit: a row plays the example and its commands, reads
// one control, and finds the README's line that prints the same digits.
#include "fake_face.h"
#include "program/calculators.h"

#include <QtTest>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One step a user takes: an option, a command, or a field typed ("Text8=150").
using Steps = std::vector<std::string>;

const calc::Blueprint* blueprintNamed(const QString& name) {
    if (name == "Form2")
        return &calc::kResistanceSizing;
    if (name == "Form4")
        return &calc::kVerification;
    if (name == "Form5")
        return &calc::kSharedSink;
    if (name == "Form6")
        return &calc::kPulsedLoad;
    if (name == "Form7")
        return &calc::kBoardCopper;
    if (name == "Form8")
        return &calc::kLosses;
    return nullptr;
}

std::string readme() {
    std::ifstream file(CALVENTO_README);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestReadmeNumbers : public QObject {
    Q_OBJECT

  private slots:
    void shownAsPublished_data();
    void shownAsPublished();
};

void TestReadmeNumbers::shownAsPublished_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("published");

    const Steps sized = {"Option1", "Command1"};
    const Steps recalculated = {"Option1", "Command1", "Text8=150", "Command2"};
    QTest::newRow("2N3055, Rsa") << "Form2" << sized << "Label19"
                                 << "12.5"
                                 << "3. Rsa = 15 - 1.5 - 1 = 12.5 °C/W";
    QTest::newRow("2N3055, Tc") << "Form2" << sized << "Text8"
                                << "175"
                                << "Tc = 40 + (12.5 + 1) x 10 = 175 °C";
    QTest::newRow("2N3055, Tj") << "Form2" << sized << "Label27"
                                << "190"
                                << "Tj = 175 + 1.5 x 10 = 190 °C";
    QTest::newRow("2N3055 at Tc 150, Rsa") << "Form2" << recalculated << "Label19"
                                           << "10.0"
                                           << "   10.0 °C/W, and Tj";
    QTest::newRow("2N3055 at Tc 150, Tj") << "Form2" << recalculated << "Label27"
                                          << "165"
                                          << "Tj = 150 + 1.5 x 10 = 165 °C";
    const Steps verified = {"Option1", "Text1=5", "Command1"};
    QTest::newRow("2N3055 on 5 °C/W, Tc") << "Form4" << verified << "Label7"
                                          << "100"
                                          << "Tc = 40 + (1 + 5) x 10 = 100 °C";
    QTest::newRow("2N3055 on 5 °C/W, Tj") << "Form4" << verified << "Label27"
                                          << "115"
                                          << "Tj = 100 + 1.5 x 10 = 115 °C";
    QTest::newRow("TIP41C pair and LM317T, Rsa max")
        << "Form5" << Steps{"ExampleAmplifier", "SizeSink"} << "RsaMaxDisplay"
        << "2.91"
        << "the regulator limits the sink to 2.91 °C/W";
    const Steps irlb = {"ExampleMosfet", "PeakTemperature"};
    QTest::newRow("IRLB8721, Tj peak") << "Form6" << irlb << "TjPeakDisplay"
                                       << "173.9"
                                       << "| IRLB8721, Tj picco | 173.9 °C (Tj max 175) |";
    QTest::newRow("IRLB8721, Ppk max")
        << "Form6" << Steps{"ExampleMosfet", "PeakPowerMax"} << "PpkMaxDisplay"
        << "115"
        << "| IRLB8721, Ppk max | 115 W |";
    QTest::newRow("IRLB8721, Rsa max")
        << "Form6" << Steps{"ExampleMosfet", "SizeSink"} << "RsaMaxDisplay"
        << "2.1"
        << "| IRLB8721, Rsa max | 2.1 °C/W |";
    QTest::newRow("IRF6795M, Tj peak")
        << "Form6" << Steps{"ExampleBoard", "PeakTemperature"} << "TjPeakDisplay"
        << "143.6"
        << "| IRF6795M, Tj picco | 143.6 °C (Tj max 150) |";
    QTest::newRow("IRF6795M, Ppk max")
        << "Form6" << Steps{"ExampleBoard", "PeakPowerMax"} << "PpkMaxDisplay"
        << "12.7"
        << "| IRF6795M, Ppk max | 12.7 W |";
    const Steps ldo = {"ExampleRegulator", "TjOnCopper"};
    const Steps fdd = {"ExampleMosfet", "TjOnCopper"};
    const char* ldoLine = "| 81.2, 121.1, 106.7 °C, margin 3.9 |";
    const char* fddLine = "| 60.2, 160.4, 158.2 °C, margin 14.6 |";
    QTest::newRow("LDO in SOT-223, Rja") << "Form7" << ldo << "RjaDisplay"
                                         << "81.2" << ldoLine;
    QTest::newRow("LDO in SOT-223, Tj") << "Form7" << ldo << "TjDisplay"
                                        << "121.1" << ldoLine;
    QTest::newRow("LDO in SOT-223, Tc") << "Form7" << ldo << "TcDisplay"
                                        << "106.7" << ldoLine;
    QTest::newRow("LDO in SOT-223, margin") << "Form7" << ldo << "MarginDisplay"
                                            << "3.9" << ldoLine;
    QTest::newRow("FDD2572 in DPAK, Rja") << "Form7" << fdd << "RjaDisplay"
                                          << "60.2" << fddLine;
    QTest::newRow("FDD2572 in DPAK, Tj") << "Form7" << fdd << "TjDisplay"
                                         << "160.4" << fddLine;
    QTest::newRow("FDD2572 in DPAK, Tc") << "Form7" << fdd << "TcDisplay"
                                         << "158.2" << fddLine;
    QTest::newRow("FDD2572 in DPAK, margin") << "Form7" << fdd << "MarginDisplay"
                                             << "14.6" << fddLine;
    const Steps buck = {"ExampleBuck", "WorkingTj"};
    const char* buckLine = "| Tj 82.4 °C, Pcond 0.757 W, Psw 1.14 W, Pd 1.91 W, gain 0.06 |";
    QTest::newRow("IRFZ44N in a buck, Tj") << "Form8" << buck << "TjDisplay"
                                           << "82.4" << buckLine;
    QTest::newRow("IRFZ44N in a buck, Pcond") << "Form8" << buck << "ConductionDisplay"
                                              << "0.757" << buckLine;
    QTest::newRow("IRFZ44N in a buck, Pd") << "Form8" << buck << "PdDisplay"
                                           << "1.91" << buckLine;
    const Steps worked = {"DeviceChoice=mosfet_conducting",
                          "CurrentRmsField=15",
                          "Rds25Field=50",
                          "HotTjField=120",
                          "RdsHotField=87.5",
                          "TaField=50",
                          "TjMaxField=175",
                          "RjaField=4",
                          "WorkingTj"};
    const char* workedLine = "| Tj 137.1 °C, Pd 21.8 W; it runs away from 13.48 W |";
    QTest::newRow("worked case, Tj") << "Form8" << worked << "TjDisplay"
                                     << "137.1" << workedLine;
    QTest::newRow("worked case, Pd") << "Form8" << worked << "PdDisplay"
                                     << "21.8" << workedLine;
    const Steps schottky = {"ExampleSchottky", "WorkingTj"};
    const char* schottkyLine =
        "| Tj 100.6 °C, Prev 0.311 W, Pd 3.27 W; runaway from Rsa 14, Rsa limit 13.9 |";
    QTest::newRow("STPS10L40C, Tj") << "Form8" << schottky << "TjDisplay"
                                    << "100.6" << schottkyLine;
    QTest::newRow("STPS10L40C, Pd") << "Form8" << schottky << "PdDisplay"
                                    << "3.27" << schottkyLine;
    QTest::newRow("STPS10L40C, Rsa limit")
        << "Form8" << Steps{"ExampleSchottky", "RsaField=14", "WorkingTj"} << "RthLimitDisplay"
        << "13.9" << schottkyLine;
}

void TestReadmeNumbers::shownAsPublished() {
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, published);
    static const std::string text = readme();
    QVERIFY2(text.find(published.toStdString()) != std::string::npos,
             qPrintable("the README no longer prints: " + published));
    QVERIFY2(published.contains(shown), "the row's README line holds its number");

    const calc::Blueprint* blueprint = blueprintNamed(form);
    QVERIFY(blueprint);
    FakeFace face(*blueprint);
    for (const std::string& step : steps) {
        const auto typed = step.find('=');
        if (typed != std::string::npos)
            face.type(step.substr(0, typed), step.substr(typed + 1));
        else if (step.rfind("Command", 0) == 0 || step == "PeakTemperature" ||
                 step == "PeakPowerMax" || step == "SizeSink" || step == "TjOnCopper" ||
                 step == "WorkingTj")
            face.calculator.commandPressed(step);
        else
            face.calculator.optionActivated(step);
    }
    const std::string name = control.toStdString();
    const std::string value = face.labels.count(name) ? face.labels[name] : face.fields[name];
    QCOMPARE(QString::fromStdString(value), shown);
}

QTEST_APPLESS_MAIN(TestReadmeNumbers)
#include "tst_readme_numbers.moc"
