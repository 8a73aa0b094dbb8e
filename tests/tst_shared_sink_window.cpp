// SPDX-License-Identifier: GPL-3.0-or-later
// The window of several devices on one heat sink, through the core: its
// examples and both commands with results computed by hand, the rows added
// and taken away, the marks of a result, its refusals and its record.
#include "blueprint.h"
#include "controls.h"
#include "fake_face.h"
#include "record.h"

#include <QtTest>

namespace c = calc::controls::shared_sink;

namespace {

QString label(const FakeFace& face, std::string_view name) {
    const auto it = face.labels.find(name);
    return it == face.labels.end() ? QString() : QString::fromStdString(it->second);
}

QStringList notices(const FakeFace& face, size_t from = 0) {
    QStringList found;
    for (size_t i = from; i < face.log.size(); ++i)
        if (face.log[i].starts_with("notice "))
            found << QString::fromStdString(face.log[i].substr(7));
    return found;
}

bool shown(const FakeFace& face, std::string_view group) {
    const auto it = face.visible.find(group);
    return it == face.visible.end() || it->second;
}

} // namespace

class TestSharedSinkWindow : public QObject {
    Q_OBJECT

  private slots:
    void examples_data();
    void examples();
    void oneDeviceGivesTheVerificationWindowsNumbers_data();
    void oneDeviceGivesTheVerificationWindowsNumbers();
    void rowsAreAddedAndTakenAway();
    void aDeviceTakenAwayNoLongerCounts();
    void anExampleShowsTheRowsItFills();
    void noSinkIsGoodEnough();
    void everyHotJunctionHasItsNotice();
    void aChangedFieldClearsTheMarks();
    void theRecordNamesEachDevice();
};

// TIP41C and TIP42C (10 W, Rjc 1.92, Rcs 1, Tj max 150) and LM317T (3 W,
// Rjc 5, Rcs 1, Tj max 125) at Ta 40: Ts max 120.8, 120.8 and 107, so the
// regulator limits; P 23 W, Rsa max 67 / 23 = 2.91; on it Ts 107, the pair's
// Tc 117 and Tj 136.2, the regulator's Tc 110 and Tj 125. On Rsa 2: Ts 86,
// Tc 96 and Tj 115.2, 89 and 104. The 2N3055 and MJ2955 pair (25 W, 1.52,
// 0.5, 175) tie at Ts max 124.5: the first limits; Rsa max 84.5 / 50 = 1.69.
void TestSharedSinkWindow::examples_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected"); // "display=value"
    QTest::newRow("amplifier sized")
        << "ExampleAmplifier"
        << "SizeSink"
        << QStringList{
               "RsaMaxDisplay=2.9", "TsDisplay=107",    "Device1Tc=117",
               "Device1Tj=136",     "Device1Margin=14", "Device2Tj=136",
               "Device3Tc=110",     "Device3Tj=125",    "Device3Margin=0",
               "Device1Limiting=",  "Device2Limiting=", "Device3Limiting=limita il dissipatore"};
    QTest::newRow("amplifier checked")
        << "ExampleAmplifier"
        << "CheckSink" << QStringList{"RsaMaxDisplay=", "TsDisplay=86",     "Device1Tc=96",
                                      "Device1Tj=115",  "Device1Margin=35", "Device3Tc=89",
                                      "Device3Tj=104",  "Device3Margin=21", "Device3Limiting="};
    QTest::newRow("pair sized, a tie") << "ExamplePair"
                                       << "SizeSink"
                                       << QStringList{"RsaMaxDisplay=1.7",
                                                      "Device1Tc=137",
                                                      "Device1Tj=175",
                                                      "Device1Margin=0",
                                                      "Device2Tj=175",
                                                      "Device2Margin=0",
                                                      "Device1Limiting=limita il dissipatore",
                                                      "Device2Limiting=",
                                                      "Device3Tc="};
    QTest::newRow("pair checked") << "ExamplePair"
                                  << "CheckSink" << QStringList{"TsDisplay=115", "Device3Tj="};
}

void TestSharedSinkWindow::examples() {
    QFETCH(QString, example);
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(example.toStdString());
    face.calculator.commandPressed(command.toStdString());
    QCOMPARE(notices(face), QStringList());
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        QCOMPARE(label(face, name.toStdString()) + " (" + name + ")",
                 pair.section('=', 1) + " (" + name + ")");
    }
    QVERIFY(face.circuit.has_value());
}

void TestSharedSinkWindow::oneDeviceGivesTheVerificationWindowsNumbers_data() {
    QTest::addColumn<QStringList>("data"); // Rsa, Pd, Ta, Rjc, Rcs
    QTest::newRow("2N3055") << QStringList{"5", "10", "40", "1.5", "1"};
    QTest::newRow("TBA800") << QStringList{"15", "1.72", "25", "12", "1"};
    QTest::newRow("large sink, high power") << QStringList{"0.3", "50", "35", "0.7", "0.2"};
    QTest::newRow("hot ambient") << QStringList{"1.2", "20", "60", "1", "0.4"};
}

void TestSharedSinkWindow::oneDeviceGivesTheVerificationWindowsNumbers() {
    QFETCH(QStringList, data);
    namespace v = calc::controls::verification;
    FakeFace verification(calc::kVerification);
    const calc::Name fields[] = {v::kRsa, v::kPd, v::kTa, v::kRjc, v::kRcs};
    for (int i = 0; i < 5; ++i)
        verification.type(fields[i], data[i].toStdString());
    verification.calculator.commandPressed(v::kCalculate);

    FakeFace several(calc::kSharedSink);
    several.type(c::kRsa, data[0].toStdString());
    several.type(c::kPd[0], data[1].toStdString());
    several.type(c::kTa, data[2].toStdString());
    several.type(c::kRjc[0], data[3].toStdString());
    several.type(c::kRcs[0], data[4].toStdString());
    several.type(c::kTjMax[0], "200");
    for (int i = 1; i < c::kDevicesAtStart; ++i) // the rows' Rcs alone is no device
        QCOMPARE(several.fields[std::string(c::kRcs[i])], std::string("1"));
    several.calculator.commandPressed(c::kCheck);

    QVERIFY(!label(verification, v::kTj).isEmpty());
    QCOMPARE(label(several, c::kTj[0]), label(verification, v::kTj));
    QCOMPARE(label(several, c::kTc[0]), label(verification, v::kTc));
}

void TestSharedSinkWindow::rowsAreAddedAndTakenAway() {
    FakeFace face(calc::kSharedSink);
    QVERIFY(shown(face, c::kDevice[2]));
    QVERIFY(!shown(face, c::kDevice[3]) && !shown(face, c::kDeviceResults[3]));
    QCOMPARE(face.fields[std::string(c::kRcs[3])], std::string());

    face.calculator.commandPressed(c::kAddDevice);
    QVERIFY(shown(face, c::kDevice[3]) && shown(face, c::kDeviceResults[3]));
    QCOMPARE(face.fields[std::string(c::kRcs[3])], std::string("1")); // as the rows at start
    for (int i = 0; i < 10; ++i)                                      // more than there is room for
        face.calculator.commandPressed(c::kAddDevice);
    QVERIFY(shown(face, c::kDevice[c::kMostDevices - 1]));
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], false);

    for (int i = 0; i < 10; ++i) // the first row always stays
        face.calculator.commandPressed(c::kRemoveDevice);
    QVERIFY(shown(face, c::kDevice[0]));
    QVERIFY(!shown(face, c::kDevice[1]));
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], false);
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], true);
}

void TestSharedSinkWindow::aDeviceTakenAwayNoLongerCounts() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kRemoveDevice); // the regulator goes
    QCOMPARE(face.fields[std::string(c::kPd[2])], std::string());
    face.calculator.commandPressed(c::kSize);
    // The pair alone: Ts max 120.8, P 20, Rsa max 80.8 / 20 = 4.04.
    QCOMPARE(label(face, c::kRsaMax), QString("4.0"));
    QCOMPARE(label(face, c::kLimiting[0]), QString("limita il dissipatore"));
}

void TestSharedSinkWindow::anExampleShowsTheRowsItFills() {
    FakeFace face(calc::kSharedSink);
    face.calculator.commandPressed(c::kRemoveDevice);
    face.calculator.commandPressed(c::kRemoveDevice);
    QVERIFY(!shown(face, c::kDevice[2]));
    face.calculator.optionActivated(c::kExampleAmplifier);
    QVERIFY(shown(face, c::kDevice[1]) && shown(face, c::kDevice[2]));
    QVERIFY(shown(face, c::kDeviceResults[2]));
}

// The 2N3055 at 120 W: its own path, 120 × 2.02 = 242.4 °C above the sink,
// already puts its junction 40 + 242.4 - 175 = 107.4 °C above its Tj max.
void TestSharedSinkWindow::noSinkIsGoodEnough() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.calculator.commandPressed(c::kSize);
    face.type(c::kPd[0], "120");
    const size_t before = face.log.size();
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(notices(face, before),
             QStringList{"Nessun dissipatore è abbastanza buono: il dispositivo 1 (2N3055), "
                         "anche con il dissipatore alla temperatura ambiente Ta, supera la sua "
                         "Tj max di 107 °C. Diminuisci la potenza dissipata o scegli un "
                         "dispositivo con Rjc e Rcs minori."});
    QCOMPARE(label(face, c::kRsaMax), QString());
    QCOMPARE(label(face, c::kTj[1]), QString());
    QVERIFY(!face.circuit);
    QVERIFY(!face.calculator.recordOrNotice()); // nothing to copy from a refusal
}

// On Rsa 1.5 with 145 W: Ts 257.5; the 2N3055's Tj 500 (325 too hot), the
// MJ2955's 307.5 (133 too hot), and both above 200 °C.
void TestSharedSinkWindow::everyHotJunctionHasItsNotice() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.type(c::kPd[0], "120");
    face.calculator.commandPressed(c::kCheck);
    QCOMPARE(notices(face),
             (QStringList{"Il dispositivo 1 (2N3055) supera la sua Tj max di 325 °C: con questo "
                          "dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore "
                          "più grande)",
                          "Il dispositivo 2 (MJ2955) supera la sua Tj max di 133 °C: con questo "
                          "dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore "
                          "più grande)",
                          "Non esiste ancora un dispositivo che sopporti temperature della "
                          "giunzione maggiori di 200 °C. Per abbassare Tj: diminuisci Rsa! "
                          "(dissipatore più grande)"}));
    QCOMPARE(label(face, c::kMargin[0]), QString("-325"));
    QVERIFY(face.circuit.has_value()); // the temperatures stand, with their warnings
}

void TestSharedSinkWindow::aChangedFieldClearsTheMarks() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(label(face, c::kLimiting[2]), QString("limita il dissipatore"));
    face.type(c::kTa, "41");
    QCOMPARE(label(face, c::kLimiting[2]), QString());
    QVERIFY(!face.circuit);
}

void TestSharedSinkWindow::theRecordNamesEachDevice() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kSize);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    const QString text = QString::fromStdString(calc::copiedText(*record));
    for (const char* line : {"Più dispositivi su un dissipatore\nDati:\nTa 40 [°C]\nNome1 TIP41C\n",
                             "\nPd3 3 [W]\n", "\nTj max3 125 [°C]\n", "\nRsa max 2.9 [°C / W]\n",
                             "\nTj1 136 [°C]\n", "\nDispositivo 3 limita il dissipatore\n"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
    QVERIFY(!text.contains("Nome4")); // rows not shown are no data
    QCOMPARE(record->calculation.circuit.branches.size(), size_t(3));
    QCOMPARE(record->calculation.circuit.branches[2].device, std::string("3 (LM317T)"));
}

QTEST_APPLESS_MAIN(TestSharedSinkWindow)
#include "tst_shared_sink_window.moc"
