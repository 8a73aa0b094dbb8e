// SPDX-License-Identifier: GPL-3.0-or-later
// The four calculations, driven through a recording window: the notices in
// order, and every write, visibility and enabled state that follows.
#include "commands_fixture.h"

#include <QtTest>

namespace {
// The notices, written out as the user must read them.
const QString kPdZero = "notice La potenza dissipata Pd non può essere zero!";
const QString kPdAriaZero = "notice La potenza dissipabile Pd aria libera non può essere zero!";
const QString kPdCaseZero = "notice La potenza dissipabile Pd case non può essere zero!";
const QString kAbove200 =
    "notice Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C";
const QString kVerifyAbove200 =
    "notice Non esiste ancora un dispositivo che sopporti temperature della giunzione maggiori di 200 °C. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)";
const QString kVerifyAt200 =
    "notice Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)";
const QString kBelow40 =
    "notice Sei sicuro che la temperatura ambiente sia sempre minore di 40 °C ?";
const QString kImpossible = "notice Funzionamento impossibile. Deve essere Ta max < Tj max";
const QString kNoSink =
    "notice Non occorre dissipatore, il dispositivo può funzionare in aria libera senza aletta di raffreddamento";
const QString kSinkR =
    "notice Occorre dissipatore,per calcolarne la resistenza termica inserisci Rjc e Rcs";
const QString kSinkP =
    "notice Occorre dissipatore,per calcolarne la resistenza termica inserisci Rcs";
const QString kNegative =
    "notice Funzionamento impossibile.Temperatura ambiente o potenza dissipata troppo elevata ";
const QString kTcTooLow =
    "notice Funzionamento impossibile.Temperatura imposta al case troppo bassa, temperatura ambiente o potenza dissipata troppo elevate";
const QString kTcTooHigh =
    "notice Funzionamento impossibile.Temperatura imposta al case troppo alta, temperatura ambiente o potenza dissipata troppo elevate";
const QString kOutOfRange =
    "notice Risultato fuori scala: la temperatura calcolata non è compresa tra -32768 e 32767 °C. Controlla i dati inseriti.";
const QString kRsaOutOfRange =
    "notice Risultato fuori scala: la resistenza termica Rsa calcolata è troppo grande per essere mostrata. Controlla i dati inseriti.";

const QStringList kShowGroup = {"show Label19", "show Label20", "show Label21", "show Label22"};
const QStringList kHideGroup = {"hide Label19", "hide Label20", "hide Label21", "hide Label22"};

QStringList operator+(const QStringList& a, const QString& b) {
    return QStringList(a) << b;
}
} // namespace

class TestCalculations : public QObject {
    Q_OBJECT

  private slots:
    void run_data();
    void run();
    void rsaUsesTheWindowsSeparator();
    void heatSinkBranchGivesTjMax();
    void formulasOfTheBranchThatRan_data();
    void formulasOfTheBranchThatRan();
};

void TestCalculations::run_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("changes"); // on top of the window's 2N3055 example
    QTest::addColumn<QStringList>("log");

    // Verification with a known heat sink.
    QTest::newRow("verify 2N3055")
        << "verify" << QStringList{} << QStringList{"label Label27=115", "label Label7=100"};
    QTest::newRow("verify TBA800")
        << "verify" << QStringList{"Text1=15", "Text2=1.72", "Text4=25", "Text5=12", "Text6=1"}
        << QStringList{"label Label27=73", "label Label7=53"};
    QTest::newRow("verify Tj exactly 200")
        << "verify" << QStringList{"Text1=15.5", "Text2=10", "Text4=25", "Text5=1", "Text6=1"}
        << QStringList{kVerifyAt200, "label Label27=200", "label Label7=190"};
    QTest::newRow("verify Tj 200.4")
        << "verify" << QStringList{"Text4=125.4"}
        << QStringList{kVerifyAbove200, "label Label27=200", "label Label7=185"};
    QTest::newRow("verify Pd 0") << "verify" << QStringList{"Text2=0"}
                                 << QStringList{"label Label27=40", "label Label7=40"};
    QTest::newRow("verify negative") << "verify" << QStringList{"Text2=0", "Text4=-40.5"}
                                     << QStringList{"label Label27=-40", "label Label7=-40"};
    QTest::newRow("verify Tj out of range, Tc showable")
        << "verify" << QStringList{"Text2=-1", "Text4=32767", "Text5=-40000", "Text1=0", "Text6=0"}
        << QStringList{kVerifyAbove200, kOutOfRange, "label Label27=", "label Label7="};
    QTest::newRow("verify far too hot")
        << "verify" << QStringList{"Text4=1e6"}
        << QStringList{kVerifyAbove200, kOutOfRange, "label Label27=", "label Label7="};
    QTest::newRow("verify too cold") << "verify" << QStringList{"Text4=-40000"}
                                     << QStringList{kOutOfRange, "label Label27=", "label Label7="};
    QTest::newRow("verify not a number")
        << "verify" << QStringList{"Text1=1e308", "Text6=1e308", "Text2=0"}
        << QStringList{kOutOfRange, "label Label27=", "label Label7="};

    // Sizing from thermal resistances.
    QTest::newRow("sizeR 2N3055") << "sizeR" << QStringList{}
                                  << QStringList{kSinkR} + kShowGroup +
                                         QStringList{"label Label19=12.5", "field Text8=175",
                                                     "label Label27=190", "enable Command2"};
    QTest::newRow("sizeR TBA800") << "sizeR" << QStringList{"Text1=70", "Text2=1.72", "Text3=100",
                                                            "Text4=25", "Text5=12",   "Text6=1"}
                                  << QStringList{kBelow40, kSinkR} + kShowGroup +
                                         QStringList{"label Label19=30.6", "field Text8=79",
                                                     "label Label27=100", "enable Command2"};
    QTest::newRow("sizeR Rja equal to Rja max")
        << "sizeR" << QStringList{"Text1=15"}
        << QStringList{kSinkR} + kShowGroup +
               QStringList{"label Label19=12.5", "field Text8=175", "label Label27=190",
                           "enable Command2"};
    QTest::newRow("sizeR no sink")
        << "sizeR"
        << QStringList{"Text1=20", "Text2=2", "Text3=150", "Text4=50", "Text5=3", "Text6=1"}
        << QStringList{kNoSink} + kHideGroup +
               QStringList{"field Text8=84", "label Label27=90", "enable Command2"};
    QTest::newRow("sizeR Rsa exactly 0")
        << "sizeR" << QStringList{"Text5=14"}
        << QStringList{kSinkR} + kShowGroup +
               QStringList{kNegative, "label Label19=Rsa negativa!",
                           "label Label27=", "field Text8="};
    QTest::newRow("sizeR Pd 0") << "sizeR" << QStringList{"Text2=0"} << QStringList{kPdZero};
    QTest::newRow("sizeR Pd minus 0") << "sizeR" << QStringList{"Text2=-0"} << QStringList{kPdZero};
    QTest::newRow("sizeR Tj max 200 accepted")
        << "sizeR" << QStringList{"Text3=200"}
        << QStringList{kSinkR} + kShowGroup +
               QStringList{"label Label19=13.5", "field Text8=185", "label Label27=200",
                           "enable Command2"};
    QTest::newRow("sizeR Tj max 200.1")
        << "sizeR" << QStringList{"Text3=200.1"} << QStringList{kAbove200};
    QTest::newRow("sizeR Ta max 39.9 warns")
        << "sizeR" << QStringList{"Text4=39.9"}
        << QStringList{kBelow40, kSinkR} + kShowGroup +
               QStringList{"label Label19=12.5", "field Text8=175", "label Label27=190",
                           "enable Command2"};
    QTest::newRow("sizeR Ta max equal Tj max")
        << "sizeR" << QStringList{"Text3=150", "Text4=150"} << QStringList{kImpossible};
    QTest::newRow("sizeR warning then impossible")
        << "sizeR" << QStringList{"Text3=30", "Text4=35"} << QStringList{kBelow40, kImpossible};
    QTest::newRow("sizeR Pd negative") << "sizeR" << QStringList{"Text2=-10"}
                                       << QStringList{kSinkR} + kShowGroup +
                                              QStringList{kNegative, "label Label19=Rsa negativa!",
                                                          "label Label27=", "field Text8="};
    QTest::newRow("sizeR no sink out of range")
        << "sizeR"
        << QStringList{"Text1=20", "Text2=2", "Text3=150", "Text4=-40000", "Text5=3", "Text6=1"}
        << QStringList{kBelow40, kNoSink} + kHideGroup +
               QStringList{kOutOfRange, "field Text8=", "label Label27="};
    QTest::newRow("sizeR sink out of range")
        << "sizeR" << QStringList{"Text1=200", "Text3=-999000", "Text4=-1e6"}
        << QStringList{kBelow40, kSinkR} + kShowGroup +
               QStringList{kOutOfRange, "label Label19=", "field Text8=", "label Label27="};
    QTest::newRow("sizeR tiny Pd needs no sink")
        << "sizeR" << QStringList{"Text2=1e-320"}
        << QStringList{kNoSink} + kHideGroup +
               QStringList{"field Text8=40", "label Label27=40", "enable Command2"};

    // Sizing from dissipable powers.
    QTest::newRow("sizeP 2N3055") << "sizeP" << QStringList{}
                                  << QStringList{kSinkP} + kShowGroup +
                                         QStringList{"label Label19=12.5", "field Text8=175",
                                                     "label Label27=190", "enable Command2"};
    QTest::newRow("sizeP TBA800") << "sizeP" << QStringList{"Text10=150", "Text9=80", "Text7=90",
                                                            "Text1=1",    "Text5=5",  "Text2=1.72",
                                                            "Text3=100",  "Text4=25", "Text6=1"}
                                  << QStringList{kBelow40, kSinkP} + kShowGroup +
                                         QStringList{"label Label19=30.6", "field Text8=79",
                                                     "label Label27=100", "enable Command2"};
    QTest::newRow("sizeP no sink writes Tj first")
        << "sizeP" << QStringList{"Text10=150", "Text9=25",  "Text7=25",  "Text1=2",
                                  "Text5=10",   "Text2=0.5", "Text3=150", "Text4=50"}
        << QStringList{kNoSink} + kHideGroup +
               QStringList{"label Label27=81", "field Text8=75", "enable Command2"};
    QTest::newRow("sizeP Pd aria libera 0")
        << "sizeP" << QStringList{"Text1=0"} << QStringList{kPdAriaZero};
    QTest::newRow("sizeP Pd case 0")
        << "sizeP" << QStringList{"Text5=0"} << QStringList{kPdCaseZero};
    QTest::newRow("sizeP both ratings 0, free air first")
        << "sizeP" << QStringList{"Text1=0", "Text5=0"} << QStringList{kPdAriaZero};
    QTest::newRow("sizeP Pd 0 before the ratings")
        << "sizeP" << QStringList{"Text1=0", "Text2=0"} << QStringList{kPdZero};
    QTest::newRow("sizeP Tj max before the ratings")
        << "sizeP" << QStringList{"Text1=0", "Text3=201"} << QStringList{kAbove200};
    QTest::newRow("sizeP Ta max before the ratings")
        << "sizeP" << QStringList{"Text1=0", "Text4=200"} << QStringList{kImpossible};
    QTest::newRow("sizeP warning before the ratings")
        << "sizeP" << QStringList{"Text5=0", "Text4=30"} << QStringList{kBelow40, kPdCaseZero};
    QTest::newRow("sizeP Rsa negative") << "sizeP" << QStringList{"Text6=20"}
                                        << QStringList{kSinkP} + kShowGroup +
                                               QStringList{kNegative, "label Label19=Rsa negativa!",
                                                           "label Label27=", "field Text8="};
    QTest::newRow("sizeP Tj max 200.1")
        << "sizeP" << QStringList{"Text3=200.1"} << QStringList{kAbove200};
    QTest::newRow("sizeP no sink out of range")
        << "sizeP" << QStringList{"Text10=150", "Text9=25",  "Text7=25",  "Text1=2",
                                  "Text5=10",   "Text2=0.5", "Text3=150", "Text4=-40000"}
        << QStringList{kBelow40, kNoSink} + kHideGroup +
               QStringList{kOutOfRange, "label Label27=", "field Text8="};

    // Rsa recalculation, thermal-resistance window, after the 2N3055 sizing.
    QTest::newRow("recalcR at once")
        << "recalcR" << QStringList{"Text8=175"}
        << kShowGroup + kTcTooHigh + "label Label19=" + "label Label27=Tj >= Tj max!";
    QTest::newRow("recalcR Tc 150")
        << "recalcR" << QStringList{"Text8=150"}
        << kShowGroup + "label Label19=10.0" + "label Label27=165" + "disable Command2";
    QTest::newRow("recalcR Rsa exactly 0")
        << "recalcR" << QStringList{"Text8=50"}
        << QStringList{kTcTooLow,       "show Label19", "label Label19=Rsa negativa!",
                       "show Label20",  "show Label21", "show Label22",
                       "label Label27="};
    QTest::newRow("recalcR Pd 0") << "recalcR" << QStringList{"Text8=150", "Text2=0"}
                                  << QStringList{kPdZero};
    QTest::newRow("recalcR Rja not used")
        << "recalcR" << QStringList{"Text8=150", "Text1="}
        << kShowGroup + "label Label19=10.0" + "label Label27=165" + "disable Command2";
    QTest::newRow("recalcR Tj out of range")
        << "recalcR" << QStringList{"Text8=150", "Text5=-10000"}
        << kShowGroup + kOutOfRange + "label Label19=" + "label Label27=";
    QTest::newRow("recalcR Rsa too large")
        << "recalcR" << QStringList{"Text8=150", "Text2=1e-310"}
        << QStringList{kRsaOutOfRange} + kShowGroup + "label Label19=" + "label Label27=";

    // Rsa recalculation, dissipable-power window, after the 2N3055 sizing.
    QTest::newRow("recalcP Tc 150")
        << "recalcP" << QStringList{"Text8=150"}
        << kShowGroup + "label Label19=10.0" + "label Label27=165" + "disable Command2";
    QTest::newRow("recalcP at once") << "recalcP" << QStringList{"Text8=175"}
                                     << kShowGroup + "label Label19=12.5" + kTcTooHigh +
                                            "label Label19=" + "label Label27=Tj >= Tj max!";
    QTest::newRow("recalcP Rsa exactly 0 shows the display only")
        << "recalcP" << QStringList{"Text8=50"}
        << QStringList{kTcTooLow, "show Label19", "label Label19=Rsa negativa!", "label Label27="};
    QTest::newRow("recalcP Pd case 0")
        << "recalcP" << QStringList{"Text8=150", "Text5=0"} << QStringList{kPdCaseZero};
    QTest::newRow("recalcP Pd 0 first")
        << "recalcP" << QStringList{"Text8=150", "Text5=0", "Text2=0"} << QStringList{kPdZero};
    QTest::newRow("recalcP Pd aria libera 0 is not used")
        << "recalcP" << QStringList{"Text8=150", "Text1=0"}
        << kShowGroup + "label Label19=10.0" + "label Label27=165" + "disable Command2";
}

void TestCalculations::run() {
    QFETCH(QString, command);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, log);

    FakeWindow window;
    window.fields = example2N3055(command);
    fill(window, changes);
    commandNamed(command)(window);
    QCOMPARE(toQt(window.log), log);
}

void TestCalculations::rsaUsesTheWindowsSeparator() {
    for (const QString command : {"sizeR", "sizeP"}) {
        FakeWindow window;
        window.separator = ",";
        window.fields = example2N3055(command);
        commandNamed(command)(window);
        QCOMPARE(window.labels["Label19"], std::string("12,5"));
        // Input keeps the point whatever the separator of the display.
        window.fields["Text8"] = "150.4";
        commandNamed(command == "sizeR" ? "recalcR" : "recalcP")(window);
        QCOMPARE(window.labels["Label19"], std::string("10,0"));
    }
}

void TestCalculations::heatSinkBranchGivesTjMax() {
    // Rsa is chosen for Tj max: the Tj display shows Tj max back.
    const std::pair<const char*, const char*> cases[] = {
        {"70", "70"}, {"100", "100"}, {"125.4", "125"}, {"150", "150"}, {"199.6", "200"}};
    for (const auto& [tjMax, shown] : cases) {
        FakeWindow window;
        window.fields = example2N3055("sizeR");
        window.fields["Text1"] = "1000";
        window.fields["Text3"] = tjMax;
        calc::sizeFromResistances(window);
        QCOMPARE(QString::fromStdString(window.labels["Label27"]), QString(shown));
    }
}

// The chain and the formulas a successful command reports for the picture and
// the design record; a refused command reports nothing.
void TestCalculations::formulasOfTheBranchThatRan_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<QStringList>("chain"); // Pd, Tj, Tc, Ts, Ta as the picture writes them

    QTest::newRow("verification 2N3055")
        << "verify" << QStringList{}
        << QStringList{"Tc = Ta + (Rcs + Rsa) × Pd = 40 + (1 + 5) × 10 = 100 °C",
                       "Tj = Tc + Rjc × Pd = 100 + 1.5 × 10 = 115 °C",
                       "Ts = Ta + Rsa × Pd = 40 + 5 × 10 = 90 °C"}
        << QStringList{"10 W", "115 °C", "100 °C", "90 °C", "40 °C"};
    const QStringList sinkFormulas = {
        "Rsa = Rja max − Rjc − Rcs = 15 − 1.5 − 1 = 12.5 °C/W",
        "Tc = Ta max + (Rsa + Rcs) × Pd = 40 + (12.5 + 1) × 10 = 175 °C",
        "Tj = Tc + Rjc × Pd = 175 + 1.5 × 10 = 190 °C",
        "Ts = Ta max + Rsa × Pd = 40 + 12.5 × 10 = 165 °C"};
    QTest::newRow("sizing from resistances, heat sink")
        << "sizeR" << QStringList{}
        << QStringList{"Rja max = (Tj max − Ta max) / Pd = (190 − 40) / 10 = 15 °C/W",
                       "Rja = 39.7 °C/W ≥ Rja max = 15 °C/W: occorre un dissipatore"} +
               sinkFormulas
        << QStringList{"10 W", "190 °C", "175 °C", "165 °C", "40 °C"};
    QTest::newRow("sizing from resistances, free air")
        << "sizeR" << QStringList{"Text1=30", "Text2=1.72", "Text3=100", "Text4=40", "Text5=12"}
        << QStringList{"Rja max = (Tj max − Ta max) / Pd = (100 − 40) / 1.72 = 34.8837 °C/W",
                       "Rja = 30 °C/W < Rja max = 34.8837 °C/W: non occorre dissipatore",
                       "Tj = Ta max + Rja × Pd = 40 + 30 × 1.72 = 92 °C",
                       "Tc = Tj − Rjc × Pd = 92 − 12 × 1.72 = 71 °C"}
        << QStringList{"1.72 W", "92 °C", "71 °C", "", "40 °C"};
    QTest::newRow("sizing from powers, heat sink")
        << "sizeP" << QStringList{}
        << QStringList{"Rja = (Tj max costruttore − Ta costruttore) / Pd aria libera = (200 − 25) / 4.4 = 39.7727 °C/W",
                       "Rjc = (Tj max costruttore − Tc costruttore) / Pd case = (200 − 25) / 115 = 1.52174 °C/W",
                       "Rja max = (Tj max − Ta max) / Pd = (190 − 40) / 10 = 15 °C/W",
                       "Rja = 39.7727 °C/W ≥ Rja max = 15 °C/W: occorre un dissipatore",
                       "Rsa = Rja max − Rjc − Rcs = 15 − 1.52174 − 1 = 12.5 °C/W",
                       "Tc = Ta max + (Rsa + Rcs) × Pd = 40 + (12.5 + 1) × 10 = 175 °C",
                       "Tj = Tc + Rjc × Pd = 175 + 1.52174 × 10 = 190 °C",
                       "Ts = Ta max + Rsa × Pd = 40 + 12.5 × 10 = 165 °C"}
        << QStringList{"10 W", "190 °C", "175 °C", "165 °C", "40 °C"};
    QTest::newRow("recalculation, thermal resistances")
        << "recalcR" << QStringList{"Text8=150"}
        << QStringList{"Rsa = (Tc − Ta max − Rcs × Pd) / Pd = (150 − 40 − 1 × 10) / 10 = 10.0 °C/W",
                       "Tj = Tc + Rjc × Pd = 150 + 1.5 × 10 = 165 °C",
                       "Ts = Tc − Rcs × Pd = 150 − 1 × 10 = 140 °C"}
        << QStringList{"10 W", "165 °C", "150 °C", "140 °C", "40 °C"};
    QTest::newRow("recalculation, dissipable powers")
        << "recalcP" << QStringList{"Text8=150"}
        << QStringList{"Rjc = (Tj max costruttore − Tc costruttore) / Pd case = (200 − 25) / 115 = 1.52174 °C/W",
                       "Rsa = (Tc − Ta max − Rcs × Pd) / Pd = (150 − 40 − 1 × 10) / 10 = 10.0 °C/W",
                       "Tj = Tc + Rjc × Pd = 150 + 1.52174 × 10 = 165 °C",
                       "Ts = Tc − Rcs × Pd = 150 − 1 × 10 = 140 °C"}
        << QStringList{"10 W", "165 °C", "150 °C", "140 °C", "40 °C"};
    QTest::newRow("refused: Pd zero")
        << "sizeR" << QStringList{"Text2=0"} << QStringList{} << QStringList{};
    QTest::newRow("refused: Rsa negative")
        << "sizeR" << QStringList{"Text5=20"} << QStringList{} << QStringList{};
    QTest::newRow("refused: Tc too high")
        << "recalcR" << QStringList{"Text8=185"} << QStringList{} << QStringList{};
}

void TestCalculations::formulasOfTheBranchThatRan() {
    QFETCH(QString, command);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, formulas);
    QFETCH(QStringList, chain);

    FakeWindow window;
    window.fields = example2N3055(command);
    fill(window, changes);
    commandNamed(command)(window);
    if (chain.isEmpty()) {
        QVERIFY(window.calculations.empty());
        return;
    }
    QCOMPARE(window.calculations.size(), size_t(1));
    const calc::Calculation& done = window.calculations.front();
    QCOMPARE(toQt(done.formulas), formulas);
    const calc::Circuit& c = done.circuit;
    QCOMPARE(c.withSink, !chain[3].isEmpty());
    QCOMPARE(toQt({c.pd, c.tj, c.tc, c.ts, c.ta}), chain);
}

QTEST_APPLESS_MAIN(TestCalculations)
#include "tst_calculations.moc"
