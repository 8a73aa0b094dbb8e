// SPDX-License-Identifier: GPL-3.0-or-later
// The pulsed-load window through its commands: what each shows for networks
// worked out by hand, its refusals with their notices, its examples, its rows
// and its record and plots.
#include "common/controls.h"
#include "common/notices.h"
#include "drawing_texts.h"
#include "fake_face.h"
#include "numbers/field_check.h"
#include "program/calculators.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "pulsed_load/pulsed_load_texts.h"

#include <QtTest>

#include <map>

namespace c = calc::controls::pulsed;
namespace text = calc::notice::pulsed;

// Fields typed, or displays shown, by name.
using Fields = std::map<std::string, std::string>;
using Shown = Fields;
Q_DECLARE_METATYPE(Fields)

namespace {

// One stage, R 1 °C/W and τ 1 s; Tj max 200 °C, Ta 25 °C; pulses of 100 W,
// 1 s wide every 2 s (D = 0.5); the case straight on (Rcs 0) a sink of Rsa
// 2 °C/W so heavy (Csa 1E15 J/°C) that it holds still at the average, as
// hand computations take it. By hand:
//   Zeff = (1 − e^−1) / (1 − e^−2) = 0.632121 / 0.864665 = 0.731059 °C/W
//   Zmin = Zeff × e^−1 = 0.268941 °C/W
//   Tc = 25 + 0.5 × 100 × 2 = 125 °C
//   Tj peak = 125 + 100 × 0.731059 = 198.1059 °C, shown 198.2 (up)
//   Tj min = 125 + 26.8941 = 151.8941 °C, shown 151.9
//   margin = 200 − 198.1059 = 1.8941 °C, shown 1.8 (down)
Fields oneStageTrain() {
    return {{"Stage1R", "1"},    {"Stage1Tau", "1"},  {"TjMaxField", "200"}, {"TaField", "25"},
            {"PpkField", "100"}, {"TpField", "1"},    {"PeriodField", "2"},  {"RcsField", "0"},
            {"RsaField", "2"},   {"CsaField", "1E15"}};
}

Fields with(Fields fields, const Fields& changes) {
    for (const auto& [name, text] : changes)
        fields[name] = text;
    return fields;
}

FakeFace* run(const Fields& fields, calc::Name command) {
    auto* face = new FakeFace(calc::kPulsedLoad);
    for (const auto& [name, text] : fields)
        face->type(name, text);
    face->log.clear();
    face->calculator.commandPressed(command);
    return face;
}

} // namespace

class TestPulsedLoad : public QObject {
    Q_OBJECT
  private slots:
    void commandsShowWhatTheHandGives_data();
    void commandsShowWhatTheHandGives();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void examplesFillTheirRows();
    void rowsComeAndGoWithTheirData();
    void clearPutsRcsBack();
    void extremeTimeConstantsKeepTheirPlots();
    void recordAndPlotsAgreeWithTheWindow();
};

void TestPulsedLoad::commandsShowWhatTheHandGives_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("command");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("a train at D = 0.5 on a sink")
        << oneStageTrain() << "PeakTemperature"
        << Shown{{"RthDisplay", "1"},      {"DutyDisplay", "0.5"},     {"ZeffDisplay", "1.73106"},
                 {"TcDisplay", "125.0"},   {"TjPeakDisplay", "198.2"}, {"TjLowestDisplay", "151.9"},
                 {"MarginDisplay", "1.8"}, {"PpkMaxDisplay", ""},      {"RsaMaxDisplay", ""}}
        << QStringList{};
    // One single pulse: Zth(1 s) = 1 − e^−1 = 0.632121; the sink stays at Ta.
    //   Tj = 25 + 63.2121 = 88.2121, shown 88.3; margin 111.7879, shown 111.7.
    QTest::newRow("one single pulse")
        << with(oneStageTrain(), {{"PeriodField", ""}}) << "PeakTemperature"
        << Shown{{"DutyDisplay", "0"},      {"ZeffDisplay", "0.632121"}, {"TcDisplay", "25.0"},
                 {"TjPeakDisplay", "88.3"}, {"TjLowestDisplay", "25.0"}, {"MarginDisplay", "111.7"}}
        << QStringList{};
    // A network to the air: no sink path, Tc = Ta; Tj = 25 + 73.1059 = 98.1059.
    QTest::newRow("a network to the air")
        << with(oneStageTrain(), {{"ToAmbientToggle", "1"}}) << "PeakTemperature"
        << Shown{{"TcDisplay", "25.0"}, {"TjPeakDisplay", "98.2"}, {"MarginDisplay", "101.8"}}
        << QStringList{};
    // Two stages (1 °C/W, 1 s) and (2 °C/W, 10 s) at D = 0.1 (tp 1 s, T 10 s):
    //   stage 1: (1 − e^−1) / (1 − e^−10) = 0.632121 / 0.999955 = 0.632150
    //   stage 2: 2 × (1 − e^−0.1) / (1 − e^−1) = 2 × 0.0951626 / 0.632121 = 0.301090
    //   Zeff = 0.933240; Tc = 25 + 0.1 × 100 × 2 = 45; Tj = 45 + 93.3240 = 138.324
    QTest::newRow("two stages at D = 0.1")
        << with(oneStageTrain(), {{"Stage2R", "2"}, {"Stage2Tau", "10"}, {"PeriodField", "10"}})
        << "PeakTemperature"
        << Shown{{"RthDisplay", "3"},   {"DutyDisplay", "0.1"},     {"ZeffDisplay", "1.13324"},
                 {"TcDisplay", "45.0"}, {"TjPeakDisplay", "138.4"}, {"MarginDisplay", "61.6"}}
        << QStringList{};
    // Ppk max = (200 − 25) / (0.5 × 2 + 0.731059) = 175 / 1.731059 = 101.094 W,
    // shown 101 (three figures, down); on it Tj = 25 + 101 × (1 + 0.731059).
    QTest::newRow("Ppk max") << oneStageTrain() << "PeakPowerMax"
                             << Shown{{"PpkMaxDisplay", "101"},
                                      {"TcDisplay", "126.0"},
                                      {"TjPeakDisplay", "199.9"},
                                      {"MarginDisplay", "0.1"}}
                             << QStringList{};
    // Rsa max = (200 − 25 − 73.1059) / (0.5 × 100) = 2.03788 °C/W, shown
    // 2.03; Tc = 25 + 50 × 2.03 = 126.5; Tj = 126.5 + 73.1059 = 199.6059.
    QTest::newRow("Rsa max") << oneStageTrain() << "SizeSink"
                             << Shown{{"RsaMaxDisplay", "2.03"},
                                      {"TcDisplay", "126.5"},
                                      {"TjPeakDisplay", "199.7"},
                                      {"MarginDisplay", "0.3"}}
                             << QStringList{};
    // Tj max 190: the peak 198.1059 passes it by 8.1059, shown 8.2 (up); the
    // results are shown all the same.
    QTest::newRow("the peak past Tj max")
        << with(oneStageTrain(), {{"TjMaxField", "190"}}) << "PeakTemperature"
        << Shown{{"TjPeakDisplay", "198.2"}, {"MarginDisplay", "-8.2"}}
        << QStringList{
               "La temperatura di picco della giunzione supera Tj max di 8.2 °C: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T."};
    // One single pulse past Tj max 80: 88.2121 − 80 = 8.2121, shown 8.3; the
    // advice has no period to lengthen.
    QTest::newRow("one pulse past Tj max")
        << with(oneStageTrain(), {{"PeriodField", ""}, {"TjMaxField", "80"}}) << "PeakTemperature"
        << Shown{{"TjPeakDisplay", "88.3"}, {"MarginDisplay", "-8.3"}}
        << QStringList{"La temperatura di picco della giunzione supera Tj max di 8.3 °C: "
                       "diminuisci la potenza di picco Ppk o la durata tp."};
    // A network to the air at 300 W: 25 + 300 × 0.731059 = 244.32 °C. Past
    // Tj max, but the 200 °C warning, which advises a larger sink, is not
    // given: there is no sink.
    QTest::newRow("no sink warning without a sink")
        << with(oneStageTrain(), {{"ToAmbientToggle", "1"}, {"PpkField", "300"}})
        << "PeakTemperature" << Shown{{"TjPeakDisplay", "244.4"}}
        << QStringList{
               "La temperatura di picco della giunzione supera Tj max di 44.4 °C: "
               "diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T."};
    // Tj max typed to the hundredth: the maxima keep the peak within 174.9, so
    // that no temperature shown reads above 174.99.
    //   Ppk max = (174.9 − 25) / 1.731059 = 86.595, shown 86.5; Tc = 25 + 86.5
    //   = 111.5; Tj = 111.5 + 86.5 × 0.731059 = 174.7366, shown 174.8.
    QTest::newRow("Ppk max under a Tj max of 174.99")
        << with(oneStageTrain(), {{"TjMaxField", "174.99"}}) << "PeakPowerMax"
        << Shown{{"PpkMaxDisplay", "86.5"},
                 {"TcDisplay", "111.5"},
                 {"TjPeakDisplay", "174.8"},
                 {"MarginDisplay", "0.2"}}
        << QStringList{};
    //   Rsa max = (174.9 − 25 − 73.1059) / 50 = 1.53588, shown 1.53; Tj =
    //   25 + 50 × 1.53 + 73.1059 = 174.6059, shown 174.7; margin 0.3843.
    QTest::newRow("Rsa max under a Tj max of 174.99")
        << with(oneStageTrain(), {{"TjMaxField", "174.99"}}) << "SizeSink"
        << Shown{{"RsaMaxDisplay", "1.53"}, {"TjPeakDisplay", "174.7"}, {"MarginDisplay", "0.3"}}
        << QStringList{};
    // T = tp: a load that never stops, D = 1; at 50 W, Tc = 25 + 50 × 2 = 125,
    // Tj = 125 + 50 × 1 = 175, the lowest the same.
    QTest::newRow("a continuous load")
        << with(oneStageTrain(), {{"PeriodField", "1"}, {"PpkField", "50"}}) << "PeakTemperature"
        << Shown{{"DutyDisplay", "1"},
                 {"ZeffDisplay", "3"},
                 {"TcDisplay", "125.0"},
                 {"TjPeakDisplay", "175.0"},
                 {"TjLowestDisplay", "175.0"}}
        << QStringList{};
    // A pulse of 10 ms, shorter than the only τ, 1 s: its rise by √t from
    // Zth(1 s) = 0.632121, 0.632121 × √0.01 = 0.0632121 (the Foster sum's own,
    // 0.00995, is far lower); Tj = 25 + 6.32121 = 31.32121, shown 31.4.
    QTest::newRow("a pulse shorter than the network")
        << with(oneStageTrain(), {{"PeriodField", ""}, {"TpField", "0.01"}}) << "PeakTemperature"
        << Shown{{"TjPeakDisplay", "31.4"}}
        << QStringList{
               "L'impulso è più breve del primo istante coperto dai dati (1 s): lì la rete di "
               "Foster non descrive il chip. Sotto quell'istante Zth cresce come t elevato a 0.5, "
               "la pendenza che la curva ha in quel punto sugli assi logaritmici e mai più di ½, "
               "come la salita del calore che si diffonde nel chip."};
    // τ 1E300 s: a capacity so large the train's steady state is its average,
    // 25 + 0.5 × 100 × (1 + 2) = 175, and its lowest the same.
    QTest::newRow("a time constant near the largest numbers")
        << with(oneStageTrain(), {{"Stage1Tau", "1E300"}, {"CsaField", "50"}}) << "PeakTemperature"
        << Shown{{"ZeffDisplay", "1.5"}, {"TjPeakDisplay", "175.0"}, {"TjLowestDisplay", "175.0"}}
        << QStringList{
               "L'impulso è più breve del primo istante coperto dai dati (1E300 s): lì la rete "
               "di Foster non descrive il chip. Sotto quell'istante Zth cresce come t elevato a "
               "0.5, la pendenza che la curva ha in quel punto sugli assi logaritmici e mai più "
               "di ½, come la salita del calore che si diffonde nel chip."};
    // 150 W: Tc = 25 + 150 = 175, Tj = 175 + 109.659 = 284.659 > 200.
    QTest::newRow("the peak past 200 °C")
        << with(oneStageTrain(), {{"PpkField", "150"}}) << "PeakTemperature"
        << Shown{{"TjPeakDisplay", "284.7"}}
        << QStringList{
               "La temperatura di picco della giunzione supera Tj max di 84.7 °C: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.",
               QString::fromUtf8(calc::notice::kVerifiedTjAbove200.data(),
                                 int(calc::notice::kVerifiedTjAbove200.size()))};
    // 300 W: even on a sink of Rsa 0 the peak is 25 + 300 × 0.731059 = 244.3 °C:
    // no sink helps, and the advice says what does. On Rsa 2: 25 + 300 +
    // 219.3176 = 544.3176, past Tj max by 344.4.
    QTest::newRow("past 200 °C on any sink")
        << with(oneStageTrain(), {{"PpkField", "300"}}) << "PeakTemperature"
        << Shown{{"TjPeakDisplay", "544.4"}}
        << QStringList{
               "La temperatura di picco della giunzione supera Tj max di 344.4 °C: diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.",
               QString::fromUtf8(text::kPulsedTjAbove200.data(),
                                 int(text::kPulsedTjAbove200.size()))};
}

void TestPulsedLoad::commandsShowWhatTheHandGives() {
    QFETCH(Fields, fields);
    QFETCH(QString, command);
    QFETCH(Shown, shown);
    QFETCH(QStringList, notices);
    std::unique_ptr<FakeFace> face(run(fields, command.toStdString()));
    QStringList seen;
    for (const std::string& notice : face->notices())
        seen << QString::fromStdString(notice);
    QCOMPARE(seen, notices);
    for (const auto& [display, value] : shown)
        QCOMPARE(QString::fromStdString(face->labels[display]), QString::fromStdString(value));
    QVERIFY(face->calculator.currentRecord().has_value());
}

void TestPulsedLoad::refusalsSayWhy_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice");
    auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); };
    QTest::newRow("no stage") << with(oneStageTrain(), {{"Stage1R", ""}, {"Stage1Tau", ""}})
                              << "PeakTemperature" << q(text::kNoStage);
    QTest::newRow("a stage without its τ")
        << with(oneStageTrain(), {{"Stage2R", "1"}}) << "PeakTemperature"
        << "Hai dimenticato di scrivere la costante di tempo τ2 della rete di Foster";
    QTest::newRow("a stage of no resistance")
        << with(oneStageTrain(), {{"Stage1R", "0"}}) << "PeakTemperature"
        << "La resistenza R1 della rete di Foster deve essere maggiore di zero!";
    QTest::newRow("a negative time constant")
        << with(oneStageTrain(), {{"Stage1Tau", "-1"}}) << "PeakTemperature"
        << "La costante di tempo τ1 della rete di Foster non può essere negativa!";
    QTest::newRow("a pulse of no width") << with(oneStageTrain(), {{"TpField", "0"}})
                                         << "PeakTemperature" << q(text::kTpNotPositive);
    QTest::newRow("Ta not below Tj max")
        << with(oneStageTrain(), {{"TaField", "200"}}) << "PeakPowerMax" << q(text::kTaNotBelowTj);
    QTest::newRow("Tj max above 200") << with(oneStageTrain(), {{"TjMaxField", "201"}})
                                      << "PeakTemperature" << q(calc::notice::kTjAbove200);
    QTest::newRow("a negative peak power") << with(oneStageTrain(), {{"PpkField", "-1"}})
                                           << "PeakTemperature" << q(text::kPpkNegative);
    QTest::newRow("a malformed period")
        << with(oneStageTrain(), {{"PeriodField", "2 s"}}) << "PeakTemperature"
        << q(text::kMalformedPeriod) + q(calc::kMalformedSuffix);
    QTest::newRow("a negative Csa") << with(oneStageTrain(), {{"CsaField", "-1"}})
                                    << "PeakTemperature" << q(text::kCsaNegative);
    QTest::newRow("a malformed Csa")
        << with(oneStageTrain(), {{"CsaField", "90 g"}}) << "PeakTemperature"
        << q(text::kMalformedCsa) + q(calc::kMalformedSuffix);
    QTest::newRow("a period shorter than the pulse")
        << with(oneStageTrain(), {{"PeriodField", "0.5"}}) << "PeakTemperature"
        << q(text::kPeriodNotAboveTp);
    // One pulse of 50 J into the stage's 1 J/°C and a sink of 10 J/°C: below
    // 25 + 50 × 1 + 50/10 = 80 °C on any sink.
    QTest::newRow("one pulse within Tj max on any sink")
        << with(oneStageTrain(), {{"PeriodField", ""}, {"PpkField", "50"}, {"CsaField", "10"}})
        << "SizeSink" << q(text::kAnySink);
    QTest::newRow("a sink for a network to the air")
        << with(oneStageTrain(), {{"ToAmbientToggle", "1"}}) << "SizeSink"
        << q(text::kAmbientNetworkNoSink);
    // 1000 W: 25 + 731.059 − 200 = 556.059 past Tj max even on Rsa 0.
    QTest::newRow("no sink good enough")
        << with(oneStageTrain(), {{"PpkField", "1000"}}) << "SizeSink"
        << "Nessun dissipatore è abbastanza buono: anche con il dissipatore alla temperatura ambiente, l'impulso porta la giunzione oltre Tj max di 556.1 °C. Diminuisci la potenza di picco Ppk o la durata tp, o allunga il periodo T.";
    // τ 0: the stage follows the power at once. 40 + 68 × 1.25 = 125 exactly:
    // Tj max is reached with the sink at Ta.
    QTest::newRow("the pulse just reaching Tj max")
        << Fields{{"Stage1R", "1.25"}, {"Stage1Tau", "0"}, {"TjMaxField", "125"}, {"TaField", "40"},
                  {"PpkField", "68"},  {"TpField", "1"},   {"PeriodField", "2"},  {"RcsField", "0"}}
        << "SizeSink" << q(text::kReachesTjMaxWithSinkAtTa);
    QTest::newRow("a network too large to sum")
        << with(oneStageTrain(), {{"Stage1R", "1E308"}, {"Stage2R", "1E308"}, {"Stage2Tau", "1"}})
        << "PeakTemperature" << q(text::kRthOutOfRange);
    QTest::newRow("a sink for no power")
        << with(oneStageTrain(), {{"PpkField", "0"}}) << "SizeSink" << q(text::kPpkZero);
}

void TestPulsedLoad::refusalsSayWhy() {
    QFETCH(Fields, fields);
    QFETCH(QString, command);
    QFETCH(QString, notice);
    std::unique_ptr<FakeFace> face(run(fields, command.toStdString()));
    QCOMPARE(face->notices().size(), size_t(1));
    QCOMPARE(QString::fromStdString(face->notices().front()), notice);
    // A refusal leaves no result, no record and no plot.
    QCOMPARE(QString::fromStdString(face->labels["TjPeakDisplay"]), QString());
    QVERIFY(!face->calculator.currentRecord());
    QVERIFY(!face->plot);
}

void TestPulsedLoad::examplesFillTheirRows() {
    FakeFace face(calc::kPulsedLoad);
    face.calculator.optionActivated(c::kExampleBoard);
    for (int i = 0; i < c::kMostStages; ++i)
        QVERIFY(face.visible[std::string(c::kStages[i].group)]);
    QCOMPARE(face.fields["ToAmbientToggle"], std::string("1"));
    face.calculator.commandPressed(c::kPeak);
    QVERIFY(face.notices().empty());
    // 12 W pulses of 100 ms every second on a board: the peak stays below 150.
    const double peak = std::stod(face.labels["TjPeakDisplay"]);
    QVERIFY(peak > 100 && peak < 150);
    face.calculator.optionActivated(c::kExampleMosfet);
    QCOMPARE(face.fields["ToAmbientToggle"], std::string());
    QVERIFY(face.visible[std::string(c::kStages[3].group)]);
    QVERIFY(!face.visible[std::string(c::kStages[4].group)]);
    QCOMPARE(face.fields["Stage5R"], std::string()); // the rows taken away lost their data
}

void TestPulsedLoad::rowsComeAndGoWithTheirData() {
    FakeFace face(calc::kPulsedLoad);
    QVERIFY(!face.visible[std::string(c::kStages[c::kStagesAtStart].group)]);
    for (int i = c::kStagesAtStart; i < c::kMostStages; ++i)
        face.calculator.commandPressed(c::kAddStage);
    QCOMPARE(face.enabled[std::string(c::kAddStage)], false);
    face.type("Stage8R", "3");
    face.calculator.commandPressed(c::kRemoveStage);
    QCOMPARE(face.fields["Stage8R"], std::string());
    for (int i = 0; i < c::kMostStages; ++i)
        face.calculator.commandPressed(c::kRemoveStage);
    QVERIFY(face.visible[std::string(c::kStages[0].group)]);
    QCOMPARE(face.enabled[std::string(c::kRemoveStage)], false);
}

// "Azzera" empties every field but Rcs, which starts at 1 as when the window
// opens.
void TestPulsedLoad::clearPutsRcsBack() {
    FakeFace face(calc::kPulsedLoad);
    QCOMPARE(face.fields["RcsField"], std::string("1"));
    face.calculator.optionActivated(c::kExampleMosfet);
    QCOMPARE(face.fields["RcsField"], std::string("0.5"));
    QCOMPARE(face.fields["CsaField"], std::string("90"));
    face.calculator.optionActivated(c::kClear);
    QCOMPARE(face.fields["RcsField"], std::string("1"));
    QCOMPARE(face.fields["CsaField"], std::string());
    QCOMPARE(face.fields["Stage1R"], std::string());
}

// Time constants near the largest numbers still give both plots, each axis
// with finite numbers.
void TestPulsedLoad::extremeTimeConstantsKeepTheirPlots() {
    std::unique_ptr<FakeFace> face(run(with(oneStageTrain(), {{"Stage1Tau", "1E300"}}), c::kPeak));
    QVERIFY(face->plot);
    QCOMPARE(face->plot->below.size(), size_t(1));
    QVERIFY(!face->plot->below.front().curves.front().points.empty());
    for (const auto& slot : textSlotsOf(calc::plot::plotDrawing(*face->plot)))
        QVERIFY2(slot.text.find("∞") == std::string::npos, slot.text.c_str());
}

void TestPulsedLoad::recordAndPlotsAgreeWithTheWindow() {
    std::unique_ptr<FakeFace> face(run(oneStageTrain(), c::kPeak));
    const auto record = face->calculator.currentRecord();
    QVERIFY(record);
    const std::string copied = calc::copiedText(*record);
    QVERIFY2(copied.find("Tj picco 198.2 [°C]") != std::string::npos, copied.c_str());
    const auto& formulas = record->calculation.formulas;
    const auto line = [&formulas](std::string_view start) {
        const auto it =
            std::find_if(formulas.begin(), formulas.end(),
                         [start](const std::string& f) { return f.rfind(start, 0) == 0; });
        return it == formulas.end() ? std::string() : *it;
    };
    QCOMPARE(QString::fromStdString(line("Tj picco =")),
             QStringLiteral("Tj picco = Ta + Ppk × Zeff = 25 + 100 × 1.73106 = 198.106 °C"));
    QVERIFY(line("Rcs = ").find("Csa = 1E15 J/°C") != std::string::npos);
    QVERIFY(!line("Limite superiore:").empty());
    QVERIFY(!line("Stima, non un limite:").empty());
    // Csa left empty: the record says the sink was taken without heat capacity.
    std::unique_ptr<FakeFace> light(run(with(oneStageTrain(), {{"CsaField", ""}}), c::kPeak));
    const auto lightRecord = light->calculator.currentRecord();
    QVERIFY(lightRecord);
    const auto& lightFormulas = lightRecord->calculation.formulas;
    QVERIFY(std::any_of(lightFormulas.begin(), lightFormulas.end(), [](const std::string& f) {
        return f.find("Csa non data: il limite è il più caldo per ogni Csa da 0 a ∞") !=
               std::string::npos;
    }));
    // Two plots in one picture: the junction in time with its peak where the
    // display puts it, and the whole path's impedance with the operating
    // point (tp, Zeff).
    QVERIFY(face->plot);
    QCOMPARE(face->plot->below.size(), size_t(1));
    const calc::plot::Spot& peak = face->plot->spots.front();
    QCOMPARE(peak.at.x, 3.0); // the end of the second pulse: T + tp
    QVERIFY(std::fabs(peak.at.y - 198.1059) < 1e-3);
    const calc::plot::Plot& zth = face->plot->below.front();
    QCOMPARE(zth.x.scale, calc::plot::Scale::Logarithmic);
    QCOMPARE(zth.spots.front().at.x, 1.0);
    QVERIFY(std::fabs(zth.spots.front().at.y - 1.731059) < 1e-6); // the network's and D × Rsa
    // The tables hold what the plots mark: the peak and the lowest as shown,
    // the operating point.
    const auto holds = [](const calc::plot::Table& table, const std::vector<std::string>& row) {
        return std::find(table.rows.begin(), table.rows.end(), row) != table.rows.end();
    };
    QVERIFY(holds(face->plot->table, {"3", "198.2"}));
    QVERIFY(holds(face->plot->table, {"2", "151.9"}));
    QVERIFY(holds(zth.table, {"1", "0.632121", "1.73106"}));
    // One picture, named and described as both its plots.
    const calc::drawing::Drawing both = calc::plot::plotDrawing(*face->plot);
    QVERIFY(both.name.find(face->plot->name) != std::string::npos);
    QVERIFY(both.name.find(zth.name) != std::string::npos);
    QVERIFY(both.description.find(zth.description) != std::string::npos);
    // Laid out inside its bounds with no two texts on each other, also with
    // eight stages.
    FakeFace board(calc::kPulsedLoad);
    board.calculator.optionActivated(c::kExampleBoard);
    board.calculator.commandPressed(c::kPeak);
    for (const calc::plot::Plot* plot : {&*face->plot, &*board.plot}) {
        const calc::drawing::Drawing drawing = calc::plot::plotDrawing(*plot);
        for (const auto& primitive : drawing.primitives) {
            const auto a = calc::drawing::covered(primitive);
            QVERIFY(a.left >= 0 && a.top >= 0 && a.right <= drawing.width &&
                    a.bottom <= drawing.height);
        }
        const auto texts = textSlotsOf(drawing);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!calc::drawing::overlap(calc::drawing::room(texts[i]),
                                                 calc::drawing::room(texts[j])),
                         (texts[i].text + " / " + texts[j].text).c_str());
    }
}

QTEST_GUILESS_MAIN(TestPulsedLoad)
#include "tst_pulsed_load.moc"
