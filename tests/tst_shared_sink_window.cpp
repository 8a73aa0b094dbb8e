// SPDX-License-Identifier: GPL-3.0-or-later
// The window of several devices on one heat sink, through the core: its
// examples and both commands with results computed by hand, the rows added
// and taken away, the marks of a result, its refusals and its record.
#include "common/controls.h"
#include "engine/blueprint.h"
#include "engine/record.h"
#include "fake_face.h"
#include "program/calculators.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"

#include <QtTest>

#include <array>

namespace c = calc::controls::shared_sink;

namespace {

// Device rows typed in order, each "Pd Rjc Rcs TjMax".
void typeRows(FakeFace& face, const QStringList& rows) {
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList f = rows[i].split(' ');
        const auto& device = c::kDevices[i];
        const std::array fields{device.pd, device.rjc, device.rcs, device.tjMax};
        for (size_t k = 0; k < fields.size(); ++k)
            face.type(fields[k], f[int(k)].toStdString());
    }
}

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
    void anExampleSetsTheWholeWindow_data();
    void anExampleSetsTheWholeWindow();
    void clearRestoresTheStartState();
    void rowCommandsKeepTheRecord_data();
    void rowCommandsKeepTheRecord();
    void noSinkIsGoodEnough_data();
    void noSinkIsGoodEnough();
    void everyHotJunctionHasItsNotice();
    void aSmallExcessIsVisible();
    void decimalsNotTheirBinaryNoise_data();
    void decimalsNotTheirBinaryNoise();
    void noTemperatureReadsAboveTjMax_data();
    void noTemperatureReadsAboveTjMax();
    void rowOrderAndOverflow_data();
    void rowOrderAndOverflow();
    void aChangedFieldClearsTheMarks();
    void theRecordNamesEachDevice();
    void resultsAreHeadedByTheNamesTyped_data();
    void resultsAreHeadedByTheNamesTyped();
    void theRecordListsTheRowsThatCounted();
    void theFormulasReadTrue();
};

// TIP41C and TIP42C (10 W, Rjc 1.92, Rcs 1, Tj max 150) and LM317T (3 W,
// Rjc 5, Rcs 1, Tj max 125) at Ta 40: Ts max 120.8, 120.8 and 107, so the
// regulator limits; P 23 W, Rsa max 67 / 23 = 2.913, shown 2.91. On a sink of
// 2.91: Ts 106.93, the pair's Tc 116.93 and Tj 136.13, the regulator's Tc
// 109.93 and Tj 124.93; each shown up to the tenth, each margin as Tj max
// less the Tj shown. On Rsa 2: Ts 86, Tc 96 and Tj 115.2, 89 and 104. The
// 2N3055 and MJ2955 pair (25 W, 1.52, 0.5, 175) tie at Ts max 124.5: the
// first limits; Rsa max 84.5 / 50 = 1.69, on which both reach 175.
void TestSharedSinkWindow::examples_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected"); // "display=value"
    QTest::newRow("amplifier sized")
        << "ExampleAmplifier"
        << "SizeSink"
        << QStringList{
               "RsaMaxDisplay=2.91", "TsDisplay=107.0",    "Device1Tc=117.0",
               "Device1Tj=136.2",    "Device1Margin=13.8", "Device2Tj=136.2",
               "Device3Tc=110.0",    "Device3Tj=125.0",    "Device3Margin=0.0",
               "Device1Limiting=",   "Device2Limiting=",   "Device3Limiting=limita il dissipatore"};
    QTest::newRow("amplifier checked")
        << "ExampleAmplifier"
        << "CheckSink" << QStringList{"RsaMaxDisplay=",  "TsDisplay=86.0",     "Device1Tc=96.0",
                                      "Device1Tj=115.2", "Device1Margin=34.8", "Device3Tc=89.0",
                                      "Device3Tj=104.0", "Device3Margin=21.0", "Device3Limiting="};
    QTest::newRow("pair sized, a tie")
        << "ExamplePair"
        << "SizeSink" << QStringList{"RsaMaxDisplay=1.69", "TsDisplay=124.5",
                                     "Device1Tc=137.0",    "Device1Tj=175.0",
                                     "Device1Margin=0.0",  "Device2Tj=175.0",
                                     "Device2Margin=0.0",  "Device1Limiting=limita il dissipatore",
                                     "Device2Limiting=",   "Device3Tc="};
    QTest::newRow("pair checked") << "ExamplePair"
                                  << "CheckSink" << QStringList{"TsDisplay=115.0", "Device3Tj="};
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

// One device on a known sink is the verification window's case: the same
// data give the same notices (here none: the verification window takes any
// sign and any power, and asks nothing of Ta) and the same Tc and Tj, each as
// its window shows them: there to the nearest degree, here up to the tenth.
void TestSharedSinkWindow::oneDeviceGivesTheVerificationWindowsNumbers_data() {
    QTest::addColumn<QStringList>("data");     // Rsa, Pd, Ta, Rjc, Rcs
    QTest::addColumn<QStringList>("verified"); // Tj, Tc in the verification window
    QTest::addColumn<QStringList>("several");  // Tj, Tc here
    QTest::newRow("2N3055") << QStringList{"5", "10", "40", "1.5", "1"} << QStringList{"115", "100"}
                            << QStringList{"115.0", "100.0"};
    // Tc 52.52, Tj 73.16; Ta 25 asks nothing.
    QTest::newRow("TBA800, Ta below 40") << QStringList{"15", "1.72", "25", "12", "1"}
                                         << QStringList{"73", "53"} << QStringList{"73.2", "52.6"};
    QTest::newRow("large sink, high power")
        << QStringList{"0.3", "50", "35", "0.7", "0.2"} << QStringList{"95", "60"}
        << QStringList{"95.0", "60.0"};
    QTest::newRow("hot ambient") << QStringList{"1.2", "20", "60", "1", "0.4"}
                                 << QStringList{"112", "92"} << QStringList{"112.0", "92.0"};
    QTest::newRow("no power") << QStringList{"5", "0", "40", "1.5", "1"} << QStringList{"40", "40"}
                              << QStringList{"40.0", "40.0"};
    // Tc 40 + 6 × -2 = 28, Tj 28 - 3 = 25.
    QTest::newRow("negative power") << QStringList{"5", "-2", "40", "1.5", "1"}
                                    << QStringList{"25", "28"} << QStringList{"25.0", "28.0"};
    QTest::newRow("negative Rjc") << QStringList{"5", "10", "40", "-1", "1"}
                                  << QStringList{"90", "100"} << QStringList{"90.0", "100.0"};
    QTest::newRow("negative Rsa") << QStringList{"-0.5", "10", "40", "1.5", "1"}
                                  << QStringList{"60", "45"} << QStringList{"60.0", "45.0"};
}

void TestSharedSinkWindow::oneDeviceGivesTheVerificationWindowsNumbers() {
    QFETCH(QStringList, data);
    QFETCH(QStringList, verified);
    QFETCH(QStringList, several);
    namespace v = calc::controls::verification;
    FakeFace verification(calc::kVerification);
    const calc::Name fields[] = {v::kRsa, v::kPd, v::kTa, v::kRjc, v::kRcs};
    for (int i = 0; i < 5; ++i)
        verification.type(fields[i], data[i].toStdString());
    verification.calculator.commandPressed(v::kCalculate);

    FakeFace violet(calc::kSharedSink);
    violet.type(c::kRsa, data[0].toStdString());
    violet.type(c::kDevices[0].pd, data[1].toStdString());
    violet.type(c::kTa, data[2].toStdString());
    violet.type(c::kDevices[0].rjc, data[3].toStdString());
    violet.type(c::kDevices[0].rcs, data[4].toStdString());
    violet.type(c::kDevices[0].tjMax, "200");
    for (int i = 1; i < c::kDevicesAtStart; ++i) // the rows' Rcs alone is no device
        QCOMPARE(violet.fields[std::string(c::kDevices[i].rcs)], std::string("1"));
    violet.calculator.commandPressed(c::kCheck);

    QCOMPARE(notices(violet), notices(verification));
    QCOMPARE((QStringList{label(verification, v::kTj), label(verification, v::kTc)}), verified);
    QCOMPARE((QStringList{label(violet, c::kDevices[0].tj), label(violet, c::kDevices[0].tc)}),
             several);
}

void TestSharedSinkWindow::rowsAreAddedAndTakenAway() {
    FakeFace face(calc::kSharedSink);
    QVERIFY(shown(face, c::kDevices[2].group));
    QVERIFY(!shown(face, c::kDevices[3].group) && !shown(face, c::kDevices[3].resultsGroup));
    QCOMPARE(face.fields[std::string(c::kDevices[3].rcs)], std::string());

    face.calculator.commandPressed(c::kAddDevice);
    QVERIFY(shown(face, c::kDevices[3].group) && shown(face, c::kDevices[3].resultsGroup));
    // Rcs 1, as the rows at start.
    QCOMPARE(face.fields[std::string(c::kDevices[3].rcs)], std::string("1"));
    for (int i = 0; i < 10; ++i) // more than there is room for
        face.calculator.commandPressed(c::kAddDevice);
    QVERIFY(shown(face, c::kDevices[c::kMostDevices - 1].group));
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], false);

    for (int i = 0; i < 10; ++i) // the first row always stays
        face.calculator.commandPressed(c::kRemoveDevice);
    QVERIFY(shown(face, c::kDevices[0].group));
    QVERIFY(!shown(face, c::kDevices[1].group));
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], false);
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], true);
}

void TestSharedSinkWindow::aDeviceTakenAwayNoLongerCounts() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kRemoveDevice); // the regulator goes
    QCOMPARE(face.fields[std::string(c::kDevices[2].pd)], std::string());
    face.calculator.commandPressed(c::kSize);
    // The pair alone: Ts max 120.8, P 20, Rsa max 80.8 / 20 = 4.04.
    QCOMPARE(label(face, c::kRsaMax), QString("4.04"));
    QCOMPARE(label(face, c::kDevices[0].limiting), QString("limita il dissipatore"));
}

// Rows 4 to 8 filled, then an example: exactly its own rows are shown and
// count, the others are emptied and hidden, and the row commands follow.
void TestSharedSinkWindow::anExampleSetsTheWholeWindow_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("rsaMax");
    QTest::newRow("amplifier") << "ExampleAmplifier" << 3 << "2.91";
    QTest::newRow("pair") << "ExamplePair" << 2 << "1.69";
}

void TestSharedSinkWindow::anExampleSetsTheWholeWindow() {
    QFETCH(QString, example);
    QFETCH(int, rows);
    QFETCH(QString, rsaMax);
    FakeFace face(calc::kSharedSink);
    for (int i = c::kDevicesAtStart; i < c::kMostDevices; ++i) {
        face.calculator.commandPressed(c::kAddDevice);
        for (calc::Name field : {c::kDevices[i].pd, c::kDevices[i].rjc, c::kDevices[i].tjMax})
            face.type(field, "1");
    }
    face.calculator.optionActivated(example.toStdString());
    for (int i = 0; i < c::kMostDevices; ++i) {
        QCOMPARE(shown(face, c::kDevices[i].group), i < rows);
        QCOMPARE(shown(face, c::kDevices[i].resultsGroup), i < rows);
        if (i >= rows)
            QCOMPARE(face.fields[std::string(c::kDevices[i].pd)], std::string());
    }
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], true);
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], true);
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(label(face, c::kRsaMax), rsaMax); // as from a fresh window

    // Down to one row, then the example again: its rows, and "Togli" with them.
    for (int i = 0; i < c::kMostDevices; ++i)
        face.calculator.commandPressed(c::kRemoveDevice);
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], false);
    face.calculator.optionActivated(example.toStdString());
    QVERIFY(shown(face, c::kDevices[rows - 1].group));
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], true);
}

// "Azzera" brings back the window as it opened: three rows, each with Rcs 1.
void TestSharedSinkWindow::clearRestoresTheStartState() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.calculator.commandPressed(c::kAddDevice);
    face.calculator.commandPressed(c::kAddDevice);
    face.type(c::kDevices[3].pd, "5");
    face.calculator.commandPressed(c::kSize);
    face.calculator.optionActivated(c::kClear);
    for (int i = 0; i < c::kMostDevices; ++i) {
        const bool atStart = i < c::kDevicesAtStart;
        QCOMPARE(shown(face, c::kDevices[i].group), atStart);
        QCOMPARE(face.fields[std::string(c::kDevices[i].rcs)], std::string(atStart ? "1" : ""));
        for (calc::Name field :
             {c::kDevices[i].name, c::kDevices[i].pd, c::kDevices[i].rjc, c::kDevices[i].tjMax})
            QCOMPARE(face.fields[std::string(field)], std::string());
        QCOMPARE(label(face, c::kDevices[i].tj), QString());
    }
    QCOMPARE(face.fields[std::string(c::kTa)], std::string());
    QCOMPARE(face.enabled[std::string(c::kAddDevice)], true);
    QCOMPARE(face.enabled[std::string(c::kRemoveDevice)], true);
    // Typing a device's numbers is then enough: Rcs is there.
    face.type(c::kTa, "40");
    face.type(c::kDevices[0].pd, "10");
    face.type(c::kDevices[0].rjc, "1.5");
    face.type(c::kDevices[0].tjMax, "150");
    const size_t before = face.log.size();
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(notices(face, before), QStringList());
    QCOMPARE(label(face, c::kRsaMax), QString("8.5")); // (150 - 10 × 2.5 - 40) / 10
}

// A row command changes the window, not the results: the record stays, and
// has changed only if a row that counted went with it.
void TestSharedSinkWindow::rowCommandsKeepTheRecord_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a row added") << QStringList{"AddDevice"} << false;
    QTest::newRow("a row added and taken away")
        << QStringList{"AddDevice", "RemoveDevice"} << false;
    QTest::newRow("a counted row taken away") << QStringList{"RemoveDevice"} << true;
}

void TestSharedSinkWindow::rowCommandsKeepTheRecord() {
    QFETCH(QStringList, commands);
    QFETCH(bool, changed);
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kSize);
    for (const QString& command : commands)
        face.calculator.commandPressed(command.toStdString());
    const auto record = face.calculator.recordOrNotice();
    QCOMPARE(notices(face), QStringList());
    QVERIFY(record);
    QCOMPARE(record->changedSince, changed);
    QVERIFY(QString::fromStdString(calc::copiedText(*record)).contains("Rsa max 2.91"));
    QCOMPARE(face.circuit.has_value(), !changed); // the picture's numbers go with the data
    QCOMPARE(label(face, c::kDevices[2].limiting).isEmpty(), changed);
}

// The pair with the 2N3055 at another power, or in hotter air: its own
// path, from its junction to the sink at Ta, exceeds its Tj max by a visible
// amount (120 W: 40 + 120 × 2.02 - 175 = 107.4 °C; 66.85 W: 0.037 °C, told
// as 0.1), or just reaches it (Ta 124.5: 124.5 + 50.5 = 175).
void TestSharedSinkWindow::noSinkIsGoodEnough_data() {
    QTest::addColumn<QString>("pd");
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QString>("notice");
    const QString exceeds =
        "Nessun dissipatore è abbastanza buono: il dispositivo 1 (2N3055), anche con il "
        "dissipatore alla temperatura ambiente Ta, supera la sua Tj max di %1 °C. Diminuisci la "
        "potenza dissipata o scegli un dispositivo con Rjc e Rcs minori.";
    QTest::newRow("by far") << "120"
                            << "40" << exceeds.arg("107.4");
    QTest::newRow("by a little") << "66.85"
                                 << "40" << exceeds.arg("0.1");
    QTest::newRow("just reaches")
        << "25"
        << "124.5"
        << "Nessun dissipatore è abbastanza buono: il dispositivo 1 (2N3055), anche con il "
           "dissipatore alla temperatura ambiente Ta, raggiunge la sua Tj max; servirebbe un "
           "dissipatore ideale, di Rsa zero. Diminuisci la potenza dissipata o scegli un "
           "dispositivo con Rjc e Rcs minori.";
}

void TestSharedSinkWindow::noSinkIsGoodEnough() {
    QFETCH(QString, pd);
    QFETCH(QString, ta);
    QFETCH(QString, notice);
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.calculator.commandPressed(c::kSize);
    face.type(c::kDevices[0].pd, pd.toStdString());
    face.type(c::kTa, ta.toStdString());
    const size_t before = face.log.size();
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(notices(face, before), QStringList{notice});
    QCOMPARE(label(face, c::kRsaMax), QString());
    QCOMPARE(label(face, c::kDevices[1].tj), QString());
    QVERIFY(!face.circuit);
    QVERIFY(!face.calculator.recordOrNotice()); // nothing to copy from a refusal
}

// On Rsa 1.5 with 145 W: Ts 257.5; the 2N3055's Tj 499.9 (324.9 too hot), the
// MJ2955's 308 (133 too hot), and both above 200 °C.
void TestSharedSinkWindow::everyHotJunctionHasItsNotice() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.type(c::kDevices[0].pd, "120");
    face.calculator.commandPressed(c::kCheck);
    QCOMPARE(notices(face),
             (QStringList{"Il dispositivo 1 (2N3055) supera la sua Tj max di 324.9 °C: con questo "
                          "dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore "
                          "più grande)",
                          "Il dispositivo 2 (MJ2955) supera la sua Tj max di 133.0 °C: con questo "
                          "dissipatore la giunzione è troppo calda. Diminuisci Rsa! (dissipatore "
                          "più grande)",
                          "Non esiste ancora un dispositivo che sopporti temperature della "
                          "giunzione maggiori di 200 °C. Per abbassare Tj: diminuisci Rsa! "
                          "(dissipatore più grande)"}));
    QCOMPARE(label(face, c::kDevices[0].margin), QString("-324.9"));
    QVERIFY(face.circuit.has_value()); // the temperatures stand, with their warnings
}

// A junction a little over its limit is told so with the tenths the window
// shows: Tj 40 + 10 × 10.03 = 140.3 against 140.
void TestSharedSinkWindow::aSmallExcessIsVisible() {
    FakeFace face(calc::kSharedSink);
    face.type(c::kTa, "40");
    face.type(c::kRsa, "0");
    face.type(c::kDevices[0].pd, "10");
    face.type(c::kDevices[0].rjc, "10.03");
    face.type(c::kDevices[0].rcs, "0");
    face.type(c::kDevices[0].tjMax, "140");
    face.calculator.commandPressed(c::kCheck);
    QCOMPARE(label(face, c::kDevices[0].tj), QString("140.3"));
    QCOMPARE(label(face, c::kDevices[0].margin), QString("-0.3"));
    QCOMPARE(notices(face),
             QStringList{"Il dispositivo 1 supera la sua Tj max di 0.3 °C: con questo dissipatore "
                         "la giunzione è troppo calda. Diminuisci Rsa! (dissipatore più grande)"});
}

// Sums of typed decimals carry the noise of binary arithmetic; the numbers
// shown are those of the decimals: 59.6 / 20 = 2.98 is no 2.97, a device
// whose Ts max is Ta just reaches its Tj max, and a margin is not shown
// below zero on the sink the sizing gives.
void TestSharedSinkWindow::decimalsNotTheirBinaryNoise_data() {
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QStringList>("device");   // Pd, Rjc, Rcs, Tj max
    QTest::addColumn<QStringList>("expected"); // Rsa max, Tj1, Margine1
    QTest::newRow("2.98") << "40" << QStringList{"20", "1.52", "1", "150"}
                          << QStringList{"2.98", "150.0", "0.0"};
    QTest::newRow("2.08") << "25" << QStringList{"20", "1.92", "1", "125"}
                          << QStringList{"2.08", "125.0", "0.0"};
    QTest::newRow("a hundredth but for the arithmetic")
        << "40" << QStringList{"1", "0.01", "0.01", "40.1"} << QStringList{"0.08", "40.1", "0.0"};
    // Tj 40.02 at least, shown 40.1: above the 40.05 typed, whatever the sink.
    QTest::newRow("a Tj max with two decimals, no room below its tenth")
        << "40" << QStringList{"1", "0.01", "0.01", "40.05"} << QStringList{"", "", ""};
    QTest::newRow("just reaches, 40.00000000000001")
        << "40" << QStringList{"0.7", "3.3", "1.92", "43.654"} << QStringList{"", "", ""};
    QTest::newRow("just reaches, 24.999999999999996")
        << "25" << QStringList{"1.1", "2.2", "0.6", "28.08"} << QStringList{"", "", ""};
}

void TestSharedSinkWindow::decimalsNotTheirBinaryNoise() {
    QFETCH(QString, ta);
    QFETCH(QStringList, device);
    QFETCH(QStringList, expected);
    FakeFace face(calc::kSharedSink);
    face.type(c::kTa, ta.toStdString());
    for (int k = 0; k < 4; ++k)
        face.type(std::array{c::kDevices[0].pd, c::kDevices[0].rjc, c::kDevices[0].rcs,
                             c::kDevices[0].tjMax}[size_t(k)],
                  device[k].toStdString());
    face.calculator.commandPressed(c::kSize);
    QCOMPARE((QStringList{label(face, c::kRsaMax), label(face, c::kDevices[0].tj),
                          label(face, c::kDevices[0].margin)}),
             expected);
    if (expected[0].isEmpty()) {
        const QStringList shown = notices(face);
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.last().contains("raggiunge la sua Tj max"), qPrintable(shown.join('\n')));
    }
}

// Temperatures show rounded up to the tenth, so the sizing holds each
// junction to the tenth at or below its Tj max: after "Calcola Rsa massima" no
// Tj reads above the Tj max typed and no margin below zero, and the record's
// Ts max of the limiting device starts from that tenth. On 174.99 or 174.999
// without it: Rsa max 4.99, Tj 174.99, shown 175.0. Three devices at P 3:
// the first limits at 165 for 165.05, Rsa max 25 / 3, shown 8.33 (Tj 164.99,
// 114.99, 145.49), not 25.05 / 3 = 8.35 (Tj1 165.05, shown 165.1). At P 1 the
// second limits at 99 for 99.025: Rsa max 4, not 4.02 (Tj2 99.02, shown
// 99.1). A Tj max of tenths is its own limit.
void TestSharedSinkWindow::noTemperatureReadsAboveTjMax_data() {
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QStringList>("rows"); // "Pd Rjc Rcs TjMax"
    QTest::addColumn<QString>("rsaMax");
    QTest::addColumn<QString>("tsMaxFormula"); // of the limiting device
    QTest::newRow("hundredths, one device")
        << "40" << QStringList{"1 129 1 174.99"} << "4.9"
        << "Ts max1 = Tj max1 − Pd1 × (Rjc1 + Rcs1) = 174.9 − 1 × (129 + 1) = 44.9 °C";
    QTest::newRow("thousandths, one device")
        << "40" << QStringList{"1 129 1 174.999"} << "4.9"
        << "Ts max1 = Tj max1 − Pd1 × (Rjc1 + Rcs1) = 174.9 − 1 × (129 + 1) = 44.9 °C";
    QTest::newRow("hundredths, three devices")
        << "40" << QStringList{"1 100 0 165.05", "1 50 0 140", "1 80 0.5 160.07"} << "8.33"
        << "Ts max1 = Tj max1 − Pd1 × (Rjc1 + Rcs1) = 165 − 1 × (100 + 0) = 65 °C";
    QTest::newRow("thousandths, three devices")
        << "40" << QStringList{"0.5 100 0 150", "0.25 200 20 99.025", "0.25 40 0 125.5"} << "4"
        << "Ts max2 = Tj max2 − Pd2 × (Rjc2 + Rcs2) = 99 − 0.25 × (200 + 20) = 44 °C";
    QTest::newRow("tenths, their own limit")
        << "40" << QStringList{"1 129 1 175.0"} << "5"
        << "Ts max1 = Tj max1 − Pd1 × (Rjc1 + Rcs1) = 175.0 − 1 × (129 + 1) = 45 °C";
}

void TestSharedSinkWindow::noTemperatureReadsAboveTjMax() {
    QFETCH(QString, ta);
    QFETCH(QStringList, rows);
    QFETCH(QString, rsaMax);
    QFETCH(QString, tsMaxFormula);
    FakeFace face(calc::kSharedSink);
    face.type(c::kTa, ta.toStdString());
    typeRows(face, rows);
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(notices(face), QStringList());
    for (int i = 0; i < rows.size(); ++i) {
        const double tjMax = rows[i].section(' ', 3).toDouble();
        const QString tj = label(face, c::kDevices[i].tj);
        const QString margin = label(face, c::kDevices[i].margin);
        QVERIFY2(!tj.isEmpty() && tj.toDouble() <= tjMax, qPrintable(tj + " > " + rows[i]));
        QVERIFY2(!margin.isEmpty() && margin.toDouble() >= 0, qPrintable(margin));
    }
    QCOMPARE(label(face, c::kRsaMax), rsaMax);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    QStringList formulas;
    for (const std::string& f : record->calculation.formulas)
        formulas << QString::fromStdString(f);
    QVERIFY2(formulas.contains(tsMaxFormula), qPrintable(formulas.join('\n')));
}

// Rows in either order give the same answer; sums beyond a number get a
// notice that says so, never "?" or a negative excess.
void TestSharedSinkWindow::rowOrderAndOverflow_data() {
    QTest::addColumn<QStringList>("rows"); // "Pd Rjc Rcs TjMax"
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("rsaMax");
    QTest::addColumn<QStringList>("notices");
    const QStringList idleFirst = {"0 1E308 1E308 150", "10 1 1 150"};
    QTest::newRow("a device without power first") << idleFirst << "SizeSink"
                                                  << "9" << QStringList{};
    QTest::newRow("a device without power last")
        << QStringList{idleFirst[1], idleFirst[0]} << "SizeSink"
        << "9" << QStringList{};
    const QString power = "Risultato fuori scala: la potenza dissipata totale P è troppo grande "
                          "per essere calcolata. Controlla i dati inseriti.";
    const QStringList huge = {"1E308 0 0 150", "1E308 0 0 150"};
    QTest::newRow("total power beyond a number, sized") << huge << "SizeSink"
                                                        << "" << QStringList{power};
    QTest::newRow("total power beyond a number, checked") << huge << "CheckSink"
                                                          << "" << QStringList{power};
    QTest::newRow("a path beyond a number")
        << QStringList{"1E300 1E300 0 150"} << "SizeSink"
        << ""
        << QStringList{"Risultato fuori scala: la temperatura calcolata non è compresa tra -32768 "
                       "e 32767 °C. Controlla i dati inseriti."};
}

void TestSharedSinkWindow::rowOrderAndOverflow() {
    QFETCH(QStringList, rows);
    QFETCH(QString, command);
    QFETCH(QString, rsaMax);
    QFETCH(QStringList, notices);
    FakeFace face(calc::kSharedSink);
    face.type(c::kTa, "40");
    face.type(c::kRsa, "0");
    typeRows(face, rows);
    face.calculator.commandPressed(command.toStdString());
    QCOMPARE(::notices(face), notices);
    QCOMPARE(label(face, c::kRsaMax), rsaMax);
}

void TestSharedSinkWindow::aChangedFieldClearsTheMarks() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kSize);
    QCOMPARE(label(face, c::kDevices[2].limiting), QString("limita il dissipatore"));
    face.type(c::kTa, "41");
    QCOMPARE(label(face, c::kDevices[2].limiting), QString());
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
                             "\nPd3 3 [W]\n", "\nTj max3 125 [°C]\n", "\nRsa max 2.91 [°C / W]\n",
                             "\nDispositivo 3 limita il dissipatore\n"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
    QVERIFY(!text.contains("Nome4")); // rows not shown are no data
    QVERIFY(text.contains(QString::fromUtf8("\nTj1 136.2 [°C]\nMargine1 13.8 [°C]\n")));
    QCOMPARE(record->calculation.circuit.branches.size(), size_t(3));
    QCOMPARE(record->calculation.circuit.branches[2].device, std::string("3 (LM317T)"));
}

void TestSharedSinkWindow::resultsAreHeadedByTheNamesTyped_data() {
    QTest::addColumn<std::string>("command");
    QTest::newRow("sizing") << std::string(c::kSize);
    QTest::newRow("verification") << std::string(c::kCheck);
}

// A device's results carry the name typed for it, on screen and in the
// record; a row without a name keeps its number, and results cleared go back
// to the numbers.
void TestSharedSinkWindow::resultsAreHeadedByTheNamesTyped() {
    QFETCH(std::string, command);
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.type(c::kRsa, "1");
    face.type(c::kDevices[0].name, "Q1");
    face.type(c::kDevices[1].name, "");
    face.calculator.commandPressed(command);
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString::fromUtf8("Dispositivo 1 — Q1"));
    QCOMPARE(label(face, c::kDevices[1].resultsGroup), QString("Dispositivo 2"));
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    const QString text = QString::fromStdString(calc::copiedText(*record));
    QVERIFY2(text.contains(QString::fromUtf8("\nDispositivo 1 — Q1\nTc1 ")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("\nDispositivo 2\nTc2 ")), qPrintable(text));
    face.type(c::kTa, "x");
    face.calculator.commandPressed(command);
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString("Dispositivo 1"));
    // Results taken away by Clear, or by a design opened, take the name too.
    face.type(c::kTa, "25");
    face.calculator.commandPressed(command);
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString::fromUtf8("Dispositivo 1 — Q1"));
    face.calculator.optionActivated(c::kClear);
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString("Dispositivo 1"));
    face.calculator.optionActivated(c::kExamplePair);
    face.type(c::kRsa, "1");
    face.calculator.commandPressed(command);
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString::fromUtf8("Dispositivo 1 — 2N3055"));
    QVERIFY(face.calculator.openDesign(face.calculator.design()));
    QCOMPARE(label(face, c::kDevices[0].resultsGroup), QString("Dispositivo 1"));
}

// Only the rows that counted are data: not a row holding only a name, nor
// the Rcs an empty row starts with.
void TestSharedSinkWindow::theRecordListsTheRowsThatCounted() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExamplePair);
    face.calculator.commandPressed(c::kAddDevice);
    face.calculator.commandPressed(c::kAddDevice);
    face.type(c::kDevices[3].name, "X");
    face.calculator.commandPressed(c::kSize);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    const QString text = QString::fromStdString(calc::copiedText(*record));
    QVERIFY2(text.contains("Nome2 MJ2955") && text.contains("Rcs2 0.5"), qPrintable(text));
    for (const char* absent : {"Nome3", "Rcs3", "Nome4", "Rcs4"})
        QVERIFY2(!text.contains(absent), qPrintable(text));
    // Typing into a row that does not count changes neither the record nor
    // the marks of its result.
    face.type(c::kDevices[2].name, "Y");
    QVERIFY(!face.calculator.recordOrNotice()->changedSince);
    QVERIFY(face.circuit.has_value());
    QCOMPARE(label(face, c::kDevices[0].limiting), QString("limita il dissipatore"));
    face.type(c::kDevices[2].pd, "1");
    QVERIFY(face.calculator.recordOrNotice()->changedSince);
    QVERIFY(!face.circuit.has_value());
}

// Every formula of the record reads true with the numbers it prints, and
// Rsa max is never shown above its value.
void TestSharedSinkWindow::theFormulasReadTrue() {
    FakeFace face(calc::kSharedSink);
    face.calculator.optionActivated(c::kExampleAmplifier);
    face.calculator.commandPressed(c::kSize);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    const QStringList formulas = [&] {
        QStringList out;
        for (const std::string& f : record->calculation.formulas)
            out << QString::fromStdString(f);
        return out;
    }();
    QVERIFY2(formulas.contains("Rsa max = (Ts max − Ta) / P = (107 − 40) / 23 = 2.91304 °C/W, "
                               "arrotondata per difetto a 2.91 °C/W"),
             qPrintable(formulas.join('\n')));
    QVERIFY(formulas.contains("Ts = Ta + Rsa × P = 40 + 2.91 × 23 = 106.93 °C"));
    QVERIFY(formulas.contains("Tc3 = Ts + Rcs3 × Pd3 = 106.93 + 1 × 3 = 109.93 °C"));
    QVERIFY(formulas.contains("Tj3 = Tc3 + Rjc3 × Pd3 = 109.93 + 5 × 3 = 124.93 °C"));
}

QTEST_APPLESS_MAIN(TestSharedSinkWindow)
#include "tst_shared_sink_window.moc"
