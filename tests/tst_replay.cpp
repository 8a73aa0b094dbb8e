// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator played again on a new one, as a window made again in another
// language is: the new one shows what a calculator given the same events in
// that language from its start shows (fields, labels, what is shown and
// enabled, picture, plot, record, unsaved typing), and no notice comes again.
#include "engine/record.h"
#include "fake_face.h"
#include "language/compiled_catalogues.h"
#include "program/calculators.h"

#include <QtTest>

namespace language = calc::language;

namespace {

const calc::Blueprint& blueprintOf(const QString& form) {
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (form == QString::fromUtf8(choice.opens->form))
            return *choice.opens;
    qFatal("no calculator %s", qPrintable(form));
}

calc::Name firstField(const calc::Blueprint& b) {
    for (const calc::Row& row : b.inputs)
        if (row.kind == calc::Row::Kind::Field)
            return row.control;
    qFatal("no field");
}

// The user's steps: "example", "clear", "calculate" (every calculating
// command the window enables, in order), "type=<text>" (the first field's
// whole text), "key=<char>" (one more character typed in it), "back" (its
// last character taken away), "save", "reopen" (its design opened again),
// "rows" (each command that changes the rows).
void play(FakeFace& face, const QStringList& steps) {
    calc::Calculator& c = face.calculator;
    const calc::Blueprint& b = c.blueprint();
    const calc::Name field = firstField(b);
    const auto typed = [&] { return face.fields[std::string(field)]; };
    for (const QString& step : steps) {
        if (step == "example") {
            c.optionActivated(b.examples[0].option);
        } else if (step == "clear") {
            c.optionActivated(b.clear.option);
        } else if (step == "calculate") {
            for (const calc::Action& action : b.actions)
                if (action.calculates) // a disabled one is refused
                    c.commandPressed(action.command);
        } else if (step == "rows") {
            for (const calc::Action& action : b.actions)
                if (!action.calculates)
                    c.commandPressed(action.command);
        } else if (step.startsWith("type=")) {
            face.type(field, step.mid(5).toStdString());
        } else if (step.startsWith("key=")) {
            face.type(field, typed() + step.mid(4).toStdString());
        } else if (step == "back") {
            std::string text = typed();
            if (!text.empty())
                text.pop_back();
            face.type(field, text);
        } else if (step == "save") {
            c.designSaved();
        } else if (step == "reopen") {
            c.openDesign(c.design());
        } else {
            qFatal("no step %s", qPrintable(step));
        }
    }
}

QString recordOf(const calc::Calculator& c) {
    const auto record = c.currentRecord();
    return record ? QString::fromStdString(calc::copiedText(*record)) : "none";
}

} // namespace

class TestReplay : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { language::useCompiled(language::kItalian); }
    void replayedCalculatorIsAsIfWorkedInItsLanguage_data();
    void replayedCalculatorIsAsIfWorkedInItsLanguage();
};

void TestReplay::replayedCalculatorIsAsIfWorkedInItsLanguage_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("to");
    const QList<std::pair<const char*, QStringList>> sessions = {
        {"example calculated", {"example", "calculate"}},
        // Typing that takes the picture's numbers away, then goes back to
        // the recorded text: the picture stays plain.
        {"typed away and back", {"example", "calculate", "key=1", "key=2", "back", "back"}},
        {"typed, calculated, typed on", {"example", "key=5", "calculate", "key=1", "key=2"}},
        // A run of typing that starts by taking nothing away (no result yet)
        // and goes on after a calculation.
        {"many keys", {"type=", "key=1", "key=2", "back", "key=3", "example", "calculate"}},
        {"saved then typed", {"example", "calculate", "save", "key=7"}},
        {"reopened", {"example", "calculate", "key=7", "reopen", "calculate"}},
        {"rows changed", {"example", "calculate", "rows", "calculate", "rows"}},
        {"cleared", {"example", "calculate", "clear"}},
        {"refused", {"example", "calculate", "type=x", "calculate"}},
    };
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        for (const auto& [name, steps] : sessions)
            for (const char* to : {"en", "it"})
                QTest::addRow("%s, %s, to %s", choice.opens->form.data(), name, to)
                    << QString::fromUtf8(choice.opens->form) << steps << to;
}

void TestReplay::replayedCalculatorIsAsIfWorkedInItsLanguage() {
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, to);
    const calc::Blueprint& b = blueprintOf(form);
    language::useCompiled(to == "en" ? language::kItalian : language::kEnglish);
    FakeFace worked(b);
    play(worked, steps);

    language::useCompiled(to.toStdString());
    FakeFace inNewLanguage(b);
    play(inNewLanguage, steps);
    FakeFace again(b);
    again.log.clear();
    worked.calculator.replayInto(again.calculator);

    QVERIFY(again.notices().empty());
    QCOMPARE(again.fields, inNewLanguage.fields);
    QCOMPARE(again.labels, inNewLanguage.labels);
    QCOMPARE(again.visible, inNewLanguage.visible);
    QCOMPARE(again.enabled, inNewLanguage.enabled);
    QCOMPARE(again.circuit.has_value(), inNewLanguage.circuit.has_value());
    QCOMPARE(again.plot.has_value(), inNewLanguage.plot.has_value());
    QCOMPARE(recordOf(again.calculator), recordOf(inNewLanguage.calculator));
    QCOMPARE(again.calculator.whyNoRecord(), inNewLanguage.calculator.whyNoRecord());
    QCOMPARE(again.calculator.holdsUnsavedTyping(), inNewLanguage.calculator.holdsUnsavedTyping());
    // Played again once more, as a second switch does.
    FakeFace twice(b);
    again.calculator.replayInto(twice.calculator);
    QCOMPARE(twice.fields, inNewLanguage.fields);
    QCOMPARE(twice.labels, inNewLanguage.labels);
    QCOMPARE(recordOf(twice.calculator), recordOf(inNewLanguage.calculator));
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
