// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator behind a window, without any GUI: its start state, its
// change rule, what it refuses while a notice is open, and the record of a
// calculation, which always belongs to the data and results on screen.
#include "common/controls.h"
#include "drawing/circuit_drawing.h"
#include "drawing/plot.h"
#include "engine/calculation.h"
#include "engine/record.h"
#include "expected_texts.h"
#include "fake_face.h"
#include "program/calculators.h"

#include <QtTest>

Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace resistances = calc::controls::resistances;
namespace verification = calc::controls::verification;

namespace {

const QString kNothingYet =
    "Non c'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.";
const QString kLastRunRefused =
    "L'ultimo calcolo non ha dato risultati: non c'è nulla da copiare o da salvare. Correggi i dati ed esegui di nuovo il calcolo.";

QStringList lines(const calc::Record& record) {
    return QString::fromStdString(calc::copiedText(record)).split('\n', Qt::SkipEmptyParts);
}

const calc::Blueprint& blueprintNamed(const QString& name) {
    if (name == "Form2")
        return calc::kResistanceSizing;
    if (name == "Form3")
        return calc::kPowerSizing;
    return calc::kVerification;
}

void runExample(FakeFace& face) {
    face.calculator.optionActivated(calc::controls::calculator::kExample2N3055);
    face.calculator.commandPressed(calc::controls::calculator::kCalculate);
}

QStringList toQt(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list)
        out << QString::fromStdString(s);
    return out;
}

} // namespace

class TestCalculator : public QObject {
    Q_OBJECT

  private slots:
    void startState_data();
    void startState();
    void changeRuleArmsAndDisarmsTheRecalculation();
    void theFaceIsToldOnlyOfChanges();
    void optionWhileANoticeIsOpenIsRefused();
    void commandWhileANoticeIsOpenIsRefused();
    void fieldTypedWhileANoticeIsOpenMarksTheRecord();
    void refusedCommandLeavesNoRecord();
    void recalculationRecordsTheDataItUsed();
    void changedFieldMarksTheRecordAndClearsThePicture();
    void typedNumbersStandAsTyped_data();
    void typedNumbersStandAsTyped();
    void derivedNumbersFollowTheResultsSeparator();
    void everyWrittenSentenceHasOneNotation_data();
    void everyWrittenSentenceHasOneNotation();
};

void TestCalculator::startState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("expectedLog");
    // The start state is not a change: no rule runs on it.
    QTest::newRow("thermal resistances")
        << "Form2"
        << QStringList{"field Text6=1", "hide Label19",     "hide Label20", "hide Label21",
                       "hide Label22",  "disable Command2", "circuit plain"};
    QTest::newRow("dissipable powers")
        << "Form3" << QStringList{"field Text6=1", "disable Command2", "circuit plain"};
    QTest::newRow("verification") << "Form4" << QStringList{"field Text6=1", "circuit plain"};
}

void TestCalculator::startState() {
    QFETCH(QString, form);
    QFETCH(QStringList, expectedLog);
    FakeFace face(blueprintNamed(form));
    QCOMPARE(toQt(face.log), expectedLog);
    QVERIFY(!face.circuit);
    QVERIFY(!face.calculator.busy());
}

void TestCalculator::changeRuleArmsAndDisarmsTheRecalculation() {
    FakeFace face(calc::kResistanceSizing);
    runExample(face);
    QVERIFY(face.enabled[std::string(resistances::kRecalculate)]);
    face.type(resistances::kTaMax, "41");
    QVERIFY(!face.enabled[std::string(resistances::kRecalculate)]);
    face.type(resistances::kTc, "150");
    QVERIFY(face.enabled[std::string(resistances::kRecalculate)]);
    // The verification window has no recalculation to arm.
    FakeFace yellow(calc::kVerification);
    yellow.type(verification::kRsa, "5");
    QVERIFY(yellow.enabled.empty());
}

// The sizing writes Tc, which arms the recalculation, and arms it by its own
// rule too: the face hears of it once. A text typed again as it was changes
// nothing.
void TestCalculator::theFaceIsToldOnlyOfChanges() {
    FakeFace face(calc::kResistanceSizing);
    runExample(face);
    QCOMPARE(toQt(face.log).count("enable Command2"), 1);
    face.log.clear();
    face.type(resistances::kTc, face.fields[std::string(resistances::kTc)]);
    QCOMPARE(face.log.size(), size_t(1)); // the face's own "field" line, nothing from the core
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record && !record->changedSince);
    // A field never written holds the empty text.
    FakeFace fresh(calc::kResistanceSizing);
    fresh.log.clear();
    fresh.type(resistances::kTc, "");
    QCOMPARE(fresh.log.size(), size_t(1));
}

// An example chosen through the accessibility bus while "Occorre dissipatore"
// is open would pair its data with the results of the other device.
void TestCalculator::optionWhileANoticeIsOpenIsRefused() {
    FakeFace face(calc::kResistanceSizing);
    face.duringNotice = [&](std::string_view) {
        face.calculator.optionActivated(calc::controls::calculator::kExampleTBA800);
        face.calculator.optionActivated(calc::controls::calculator::kClear);
    };
    runExample(face);
    QCOMPARE(face.fields[std::string(resistances::kRja)], std::string("39.7"));
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    QVERIFY(!record->changedSince);
    const QStringList copied = lines(*record);
    QVERIFY(copied.contains("Rja 39.7 [°C / W]"));
    QVERIFY(copied.contains("Rsa 12.5 [°C / W]"));
    QVERIFY(!copied.contains("Dati modificati dopo l'ultimo calcolo"));
}

void TestCalculator::commandWhileANoticeIsOpenIsRefused() {
    FakeFace face(calc::kResistanceSizing);
    face.calculator.optionActivated(calc::controls::calculator::kExample2N3055);
    face.duringNotice = [&](std::string_view) {
        QVERIFY(face.calculator.busy());
        face.calculator.commandPressed(calc::controls::calculator::kCalculate);
    };
    face.calculator.commandPressed(calc::controls::calculator::kCalculate);
    QCOMPARE(toQt(face.notices()), QStringList{kSinkNeededResistances}); // one run only
    QVERIFY(!face.calculator.busy());
}

// A screen reader can write into a field while a notice is open: the record
// then says that its data changed.
void TestCalculator::fieldTypedWhileANoticeIsOpenMarksTheRecord() {
    FakeFace face(calc::kResistanceSizing);
    face.calculator.optionActivated(calc::controls::calculator::kExample2N3055);
    face.duringNotice = [&](std::string_view) { face.type(resistances::kRja, "70"); };
    face.calculator.commandPressed(calc::controls::calculator::kCalculate);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    QVERIFY(record->changedSince);
    QVERIFY(lines(*record).contains("Rja 39.7 [°C / W]")); // what the command used
    QCOMPARE(lines(*record).value(1), QString("Dati modificati dopo l'ultimo calcolo"));
}

// After "Ricalcola Rsa ..." is refused the window shows no Rsa and
// "Tj >= Tj max!": a record of the sizing before would contradict it.
void TestCalculator::refusedCommandLeavesNoRecord() {
    FakeFace face(calc::kResistanceSizing);
    QVERIFY(!face.calculator.recordOrNotice());
    QCOMPARE(toQt(face.notices()), QStringList{kNothingYet});
    runExample(face);
    QVERIFY(face.circuit);
    face.log.clear();
    face.calculator.commandPressed(resistances::kRecalculate);
    QCOMPARE(face.labels[std::string(resistances::kTj)], std::string("Tj >= Tj max!"));
    QVERIFY(!face.calculator.recordOrNotice());
    QCOMPARE(toQt(face.notices()), (QStringList{kTcTooHigh, kLastRunRefused}));
    QVERIFY(!face.circuit);
}

void TestCalculator::recalculationRecordsTheDataItUsed() {
    FakeFace face(calc::kResistanceSizing);
    runExample(face);
    face.type(resistances::kRja, "5");
    face.type(resistances::kTc, "150");
    face.calculator.commandPressed(resistances::kRecalculate);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    QVERIFY(!record->changedSince);
    const QStringList copied = lines(*record);
    QCOMPARE(copied.mid(0, 10),
             (QStringList{"Calcolo con resistenze termiche", "Dati:", "Pd 10 [W]",
                          "Tj max 190 [°C]", "Ta max 40 [°C]", "Rjc 1.5 [°C / W]", "Rcs 1 [°C / W]",
                          "Tc 150 [°C]", "Risultati:", "Rsa 10.0 [°C / W]"}));
    QCOMPARE(copied.value(10), QString("Tj 165 [°C]"));
    QCOMPARE(copied.size(), 11); // no Rja, which it never used, and no notice
}

void TestCalculator::changedFieldMarksTheRecordAndClearsThePicture() {
    FakeFace face(calc::kVerification);
    runExample(face);
    QVERIFY(face.circuit);
    face.type(verification::kPd, "12");
    QVERIFY(!face.circuit);
    QVERIFY(face.calculator.recordOrNotice()->changedSince);
    face.type(verification::kPd, "10"); // back as it was
    QVERIFY(!face.calculator.recordOrNotice()->changedSince);
}

void TestCalculator::typedNumbersStandAsTyped_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields"); // control=text, over the 2N3055 data
    QTest::addColumn<QString>("typed");      // as the picture and formulas must show it
    QTest::addColumn<QString>("formula");    // one formula that shows it

    QTest::newRow("Pd 0.004")
        << "Form2" << QStringList{"Text1=200", "Text2=0.004", "Text3=150", "Text4=40", "Text5=80"}
        << "0.004 W"
        << "Rja max = (Tj max − Ta max) / Pd = (150 − 40) / 0.004 = 27500 °C/W";
    QTest::newRow("Pd 0.125") << "Form2"
                              << QStringList{"Text1=200", "Text2=0.125", "Text3=150", "Text4=40",
                                             "Text5=80"}
                              << "0.125 W"
                              << "Rja max = (Tj max − Ta max) / Pd = (150 − 40) / 0.125 = 880 °C/W";
    QTest::newRow("Rcs 0.05") << "Form2" << QStringList{"Text6=0.05"} << "0.05 °C/W"
                              << "Rsa = Rja max − Rjc − Rcs = 15 − 1.5 − 0.05 = 13.4 °C/W";
    QTest::newRow("Rjc 12.35") << "Form4" << QStringList{"Text5=12.35"} << "12.35 °C/W"
                               << "Tj = Tc + Rjc × Pd = 100 + 12.35 × 10 = 224 °C";
    QTest::newRow("Rjc 1.4285714285714286")
        << "Form2" << QStringList{"Text5=1.4285714285714286"} << "1.4285714285714286 °C/W"
        << "Rsa = Rja max − Rjc − Rcs = 15 − 1.4285714285714286 − 1 = 12.6 °C/W";
    QTest::newRow("Rsa 1E15, Pd 1E-15")
        << "Form4" << QStringList{"Text1=1E15", "Text2=1E-15"} << "1E15 °C/W"
        << "Tc = Ta + (Rcs + Rsa) × Pd = 40 + (1 + 1E15) × 1E-15 = 41 °C";
    QTest::newRow("Pd 1E-300")
        << "Form2" << QStringList{"Text1=1E303", "Text2=1E-300", "Text3=150"} << "1E-300 W"
        << "Rja max = (Tj max − Ta max) / Pd = (150 − 40) / 1E-300 = 1.1E302 °C/W";
}

void TestCalculator::typedNumbersStandAsTyped() {
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QString, typed);
    QFETCH(QString, formula);
    FakeFace face(blueprintNamed(form));
    face.calculator.optionActivated(calc::controls::calculator::kExample2N3055);
    for (const QString& field : fields)
        face.type(field.section('=', 0, 0).toStdString(), field.section('=', 1).toStdString());
    face.calculator.commandPressed(calc::controls::calculator::kCalculate);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY2(record, qPrintable(toQt(face.notices()).join(" | ")));
    const calc::Circuit& c = record->calculation.circuit;
    const QStringList picture = toQt({c.pd, c.tj, c.tc, c.ts, c.ta, c.rjc, c.rcs, c.rsa, c.rja});
    QVERIFY2(picture.contains(typed), qPrintable(picture.join(" | ")));
    QVERIFY2(QString::fromStdString(calc::circuitDescription(calc::CircuitShape::Chain, &c))
                 .contains(typed),
             qPrintable(typed));
    const QStringList formulas = toQt(record->calculation.formulas);
    QVERIFY2(formulas.contains(formula), qPrintable(formulas.join("\n")));
}

void TestCalculator::derivedNumbersFollowTheResultsSeparator() {
    FakeFace face(calc::kResistanceSizing);
    face.separator = ",";
    runExample(face);
    const auto record = face.calculator.recordOrNotice();
    QVERIFY(record);
    const QStringList formulas = toQt(record->calculation.formulas);
    // Typed numbers too stand with the results' separator in what the program
    // writes: one notation in a sentence.
    QVERIFY2(formulas.contains("Rsa = Rja max − Rjc − Rcs = 15 − 1,5 − 1 = 12,5 °C/W"),
             qPrintable(formulas.join("\n")));
    for (const QString& formula : formulas)
        QVERIFY2(!QRegularExpression("\\d\\.\\d").match(formula).hasMatch(), qPrintable(formula));
    QCOMPARE(QString::fromStdString(record->calculation.circuit.rsa), QString("12,5 °C/W"));
    QCOMPARE(QString::fromStdString(record->calculation.circuit.rjc), QString("1,5 °C/W"));
    QVERIFY(lines(*record).contains("Rsa 12,5 [°C / W]"));
    // The fields keep the text as typed.
    QCOMPARE(face.fields[std::string(resistances::kRjc)], std::string("1.5"));
}

void TestCalculator::everyWrittenSentenceHasOneNotation_data() {
    QTest::addColumn<const calc::Blueprint*>("calculator");
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        QTest::newRow(choice.opens->form.data()) << choice.opens;
}

// With a decimal comma, no formula, legend, description or table of any
// calculator writes a decimal point: typed numbers read like derived ones.
void TestCalculator::everyWrittenSentenceHasOneNotation() {
    QFETCH(const calc::Blueprint*, calculator);
    FakeFace face(*calculator);
    face.separator = ",";
    for (const calc::Example& example : calculator->examples) {
        face.calculator.optionActivated(example.option);
        face.calculator.commandPressed(calculator->actions[0].command);
        const auto record = face.calculator.recordOrNotice();
        QVERIFY(record);
        QStringList written = toQt(record->calculation.formulas);
        written << QString::fromStdString(
            calc::circuitDescription(calculator->pictureShape, &record->calculation.circuit));
        if (face.plot)
            written << QString::fromStdString(calc::plot::plotText(*face.plot))
                    << QString::fromStdString(calc::plot::plotDrawing(*face.plot).description);
        for (const QString& text : written)
            QVERIFY2(!QRegularExpression("\\d\\.\\d").match(text).hasMatch(), qPrintable(text));
    }
}

QTEST_APPLESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
