// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sequences of what a user can do to each calculator window:
// typing, releases on the options, clicks on the commands, "Esci" and
// reopening from the main window. After every action Command2 must be in the
// state the change rule and the last command predict, and every display must
// hold a text the program can write. Every calculator of the main window's
// list is then played from its blueprint alone, so that a new one is played
// without a line of its own. CALVENTO_SEED=n replays one seed.
#include "expected_texts.h"
#include "gui_fixture.h"
#include "windows.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Closing notices of a sizing that went all the way through. randomSequences() arms its prediction
// for Command2 only when the last notice after a click on Command1 is in this list.
const QStringList kCompletedSizing = {
    kSinkNeededResistances,
    kSinkNeededPowers,
    kNoSink,
};

// The inputs are the fields that random typing may choose. Text8 is left out because
// randomSequences() adds it itself, for the sizing windows only.
struct WindowKind {
    const char* form;
    const char* mainOption;
    QStringList inputs;
};

// The "kind" column of the test data is an index into this table, and the loop in
// randomSequences_data() has the number of rows written into it, so a new row needs that bound
// raised too.
const WindowKind kKinds[] = {
    {"Form2", "Option1", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
    {"Form3",
     "Option2",
     {"Text10", "Text9", "Text7", "Text1", "Text5", "Text2", "Text3", "Text4", "Text6"}},
    {"Form4", "Option3", {"Text1", "Text5", "Text6", "Text2", "Text4"}},
};

// The pattern refuses leading zeros and more than five digits, so toInt() cannot overflow; the
// range test then cuts to 16 signed bits. "32767" passes, while "40000" matches the pattern but
// fails the range.
bool isWholeNumber(const QString& text) {
    static const QRegularExpression pattern("^-?(0|[1-9][0-9]{0,4})$");
    if (!pattern.match(text).hasMatch() || text == "-0")
        return false;
    const int value = text.toInt();
    return value >= -32768 && value <= 32767;
}

// The separator is that of the default locale, escaped because a bare point would match any
// character. With a point, "12.0" passes and "12" does not.
bool isOneDecimal(const QString& text) {
    const QRegularExpression pattern(
        "^-?[0-9]+" + QRegularExpression::escape(QLocale().decimalPoint()) + "[0-9]$");
    return pattern.match(text).hasMatch();
}

// Whether a text holds what a number the program failed to write would show
// as; words that merely contain "inf" or "nan" do not count.
bool showsFailedNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("(?<![a-z])(inf|nan)(?![a-z])|∞"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// Key by key, as a keyboard of another script types what Latin-1 lacks.
void typeKeys(QWidget* target, const QString& text) {
    for (QChar character : text)
        if (character.unicode() < 0x100)
            QTest::keyClicks(target, QString(character));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
}

QList<quint32> seedsToPlay() {
    bool replay = false;
    const quint32 chosen = qEnvironmentVariableIntValue("CALVENTO_SEED", &replay);
    return replay ? QList<quint32>{chosen} : QList<quint32>{1, 2};
}

// Texts a user may leave in a field beyond numbers: empty, a decimal comma,
// letters, a number too small or too large for a double, an Arabic separator.
const QStringList kOddEntries = {
    "", "1,5", "--5", "e", "2N3055", "1e400", "1E-300", " ", "1\u066b5", "0x10", ".5", "-0",
};

} // namespace

class TestRandomUi : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }
    void randomSequences_data();
    void randomSequences();
    void anyCalculator_data();
    void anyCalculator();

  private:
    QString randomText();
    QString randomEntry();
    QString randomPoints();
    QString playOneAction(const calc::Choice& choice);
    QString typeIntoEntry(const calc::Row& row);
    QString checkAnyCalculator(const calc::Blueprint& blueprint, bool noticed);
    void openCalculator(const WindowKind& kind);
    QString checkState(const WindowKind& kind);

    ModalWatchdog watchdog;
    QRandomGenerator random;
    QPointer<QWidget> main;
    QPointer<QWidget> window;
    bool predictedArmed = false;
    bool closedByUser = false;
    bool calculated = false;
    // Never reset between data rows, so the figure printed at the end of each row is a running
    // total.
    long actions = 0;
};

void TestRandomUi::randomSequences_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    for (int kind = 0; kind < 3; ++kind) {
        for (quint32 seed : seedsToPlay())
            QTest::addRow("%s seed %u", kKinds[kind].form, seed) << kind << seed << 2000;
    }
}

QString TestRandomUi::randomText() {
    static const QString accepted = "0123456789.eE-+";
    switch (random.bounded(20)) {
    case 0:
        return "1e999"; // too large for a double
    case 1:
        return QString(QChar(u",x °\u00a0"[random.bounded(5)]));
    case 2:
        return QString::number(random.bounded(-50000, 50000));
    default: {
        QString text;
        const int length = random.bounded(1, 6);
        // Two characters in three are drawn from the ten digits and the rest from all fifteen, so
        // most texts are close to numbers but malformed ones such as "1e-" still turn up.
        for (int i = 0; i < length; ++i)
            text += accepted[random.bounded(random.bounded(3) ? 10 : accepted.size())];
        return text;
    }
    }
}

void TestRandomUi::openCalculator(const WindowKind& kind) {
    // The shift gives 1, 2 or 4: the left, right or middle button.
    releaseOn(control(main, kind.mainOption), Qt::MouseButton(1 << random.bounded(3)));
    QWidget* opened = openWindow(kind.form);
    // The same window coming back keeps its connections and its prediction. Connecting again would
    // only pile up duplicates, and resetting would lose the state the button is really in.
    if (opened != window) {
        window = opened;
        predictedArmed = false;
        // The change rule as the test sees it: every change of an input
        // disarms, every change of Tc arms.
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            const bool isTc = field->objectName() == "Text8";
            // textChanged also fires for changes made by the program, and not when typing leaves
            // the text as it was, so the prediction follows real changes and the latest one wins.
            connect(field, &QLineEdit::textChanged, this, [this, isTc] { predictedArmed = isTc; });
        }
    }
}

QString TestRandomUi::checkState(const WindowKind& kind) {
    if (!window)
        return {}; // closed by "Esci": the next action reopens it
    if (kind.form != QLatin1String("Form4") &&
        control(window, "Command2")->isEnabled() != predictedArmed)
        return QStringLiteral("Command2 is %1, the rule predicts %2")
            .arg(control(window, "Command2")->isEnabled())
            .arg(predictedArmed);
    for (QLabel* display : window->findChildren<QLabel*>()) {
        const QString name = display->objectName();
        const QString text = display->text();
        if (text.isEmpty())
            continue;
        if (name == "Label19" && text != "Rsa negativa!" && !isOneDecimal(text))
            return "Rsa display holds " + text;
        if ((name == "Label27" && text != "Tj >= Tj max!" && !isWholeNumber(text)) ||
            (name == "Label7" && !isWholeNumber(text)))
            return name + " holds " + text;
    }
    return {};
}

void TestRandomUi::randomSequences() {
    QFETCH(int, kind);
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    const WindowKind& k = kKinds[kind];
    qInfo("seed %u (replay with CALVENTO_SEED=%u)", seed, seed);
    // Each random choice of the run comes from this generator, so adding, removing or reordering a
    // draw changes the sequence that a given seed replays.
    random.seed(seed);

    main = createWindow("Form1");
    main->show();
    openCalculator(k);
    QStringList recent;
    for (int step = 0; step < steps; ++step) {
        QString action;
        const bool isSizing = k.form != QLatin1String("Form4");
        // Out of 100: 45 type, 20 release on an option, 17 click Command1, 14 click Command2, 2
        // press "Esci" and 2 choose the window again. Form4 skips the Command2 branch, so its
        // "Esci" share grows to 16. The number is drawn even when the window is closed.
        const int choice = random.bounded(100);
        if (!window) {
            action = "reopen";
            openCalculator(k);
        } else if (choice < 45) {
            QStringList fields = k.inputs;
            // Listed twice to be picked more often: 2 chances in 8 on Form2, 2 in 11 on Form3.
            if (isSizing)
                fields << "Text8"
                       << "Text8";
            auto* field =
                control<QLineEdit>(window, fields[random.bounded(fields.size())].toLatin1());
            const QString text = randomText();
            if (random.bounded(3) == 0) {
                field->setFocus();
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(field, Qt::Key_Delete);
            }
            action = "type '" + text + "' into " + field->objectName();
            typeInto(field, text);
        } else if (choice < 65) {
            const QString option = QStringLiteral("Option%1").arg(random.bounded(1, 4));
            action = "release on " + option;
            releaseOn(control(window, option.toLatin1()), Qt::MouseButton(1 << random.bounded(3)));
        } else if (choice < 82) {
            action = "click Command1";
            clickOn(control(window, "Command1"));
            const QStringList notices = watchdog.takeTexts();
            if (isSizing && !notices.isEmpty() && kCompletedSizing.contains(notices.last()))
                predictedArmed = true; // the sizing ran to its end
        } else if (choice < 96 && isSizing) {
            auto* recalculate = control(window, "Command2");
            // Must be read before the click, since a successful recalculation disables the button.
            const bool wasArmed = recalculate->isEnabled();
            action = "click Command2";
            clickOn(recalculate);
            // A notice means the recalculation did not succeed, so the prediction stays as it was.
            if (wasArmed && watchdog.takeTexts().isEmpty())
                predictedArmed = false; // a successful recalculation disarms itself
        } else if (choice < 98) {
            action = "Esci";
            clickOn(control(window, "Command3"));
            // Carries out pending deletions now, so that window is already null when checkState()
            // and the next step look at it.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            action = "choose it again on the main window";
            openCalculator(k);
        }
        ++actions;
        for (const QString& notice : watchdog.takeTexts())
            QVERIFY2(!notice.startsWith("<unexpected"), qPrintable(notice));
        // Recorded before the check, so a failure message ends with the action that caused it,
        // after up to seven earlier ones.
        recent << action;
        if (recent.size() > 8)
            recent.removeFirst();
        const QString problem = checkState(k);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, step %2: %3\nlast actions: %4")
                                .arg(seed)
                                .arg(step)
                                .arg(problem, recent.join(" / "))));
    }
    qInfo("%ld actions run so far", actions);
}

void TestRandomUi::anyCalculator_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    const auto& choices = calc::kMainWindow.choices;
    for (size_t choice = 0; choice < choices.size(); ++choice)
        for (quint32 seed : seedsToPlay())
            QTest::addRow("%s seed %u", choices[choice].opens->form.data(), seed)
                << int(choice) << seed << 1500;
}

QString TestRandomUi::randomEntry() {
    if (random.bounded(5) == 0)
        return kOddEntries[random.bounded(kOddEntries.size())];
    return randomText();
}

// Points as pasted from a table: a rising curve, mostly, in columns apart by
// a space, a semicolon or a comma; now and then a line of something else.
QString TestRandomUi::randomPoints() {
    static const QStringList separators = {" ", ";", ",", "   "};
    QStringList lines;
    const int count = random.bounded(8);
    double time = 1e-5 * random.bounded(1, 10), zth = 0;
    for (int i = 0; i < count; ++i) {
        zth += random.bounded(1000) / 1000.0;
        lines << QString::number(time, 'g', 3) + separators[random.bounded(separators.size())] +
                     QString::number(zth, 'g', 3);
        time *= random.bounded(2, 20);
    }
    if (count > 0 && random.bounded(4) == 0)
        lines[random.bounded(count)] = randomEntry();
    return lines.join('\n');
}

QString TestRandomUi::typeIntoEntry(const calc::Row& row) {
    auto* entry = control(window, row.control);
    const QString name = entry->objectName();
    switch (row.kind) {
    case calc::Row::Kind::Field: {
        auto* field = static_cast<QLineEdit*>(entry);
        if (random.bounded(3) == 0) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
        }
        const QString text = randomEntry();
        field->setFocus();
        field->end(false);
        typeKeys(field, text);
        return "type '" + text + "' into " + name;
    }
    case calc::Row::Kind::Lines: {
        entry->setFocus();
        if (random.bounded(2) == 0) {
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Delete);
        }
        const QString points = randomPoints();
        for (const QString& line : points.split('\n')) {
            typeKeys(entry, line);
            QTest::keyClick(entry, Qt::Key_Return);
        }
        return "type the lines '" + QString(points).replace('\n', "|") + "' into " + name;
    }
    case calc::Row::Kind::Toggle:
        clickOn(entry);
        return "click " + name;
    case calc::Row::Kind::Choice: {
        entry->setFocus();
        const bool down = random.bounded(3) != 0;
        QTest::keyClick(entry, down ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("press %1 on %2").arg(down ? "Down" : "Up", name);
    }
    case calc::Row::Kind::Display:
        break;
    }
    qFatal("a display is not typed into");
}

// One action on the calculator, or its reopening when "Esci" closed it. A
// command whose button was enabled and that ran a calculation sets
// `calculated`.
QString TestRandomUi::playOneAction(const calc::Choice& choice) {
    const calc::Blueprint& b = *choice.opens;
    const int pick = random.bounded(100);
    calculated = false;
    if (!window || pick >= 99) {
        const bool wasOpen = window;
        releaseOn(control(main, choice.option), Qt::MouseButton(1 << random.bounded(3)));
        window = openWindow(std::string(b.form).c_str());
        closedByUser = false;
        return wasOpen ? "choose it again on the main window" : "reopen";
    }
    if (pick < 50) {
        // Only what the user can reach: the rows of the devices or stages
        // not in use are hidden.
        QList<const calc::Row*> entries;
        for (std::span<const calc::Row> rows : {b.inputs, b.results})
            for (const calc::Row& row : rows)
                if (row.kind != calc::Row::Kind::Display &&
                    control(window, row.control)->isVisible())
                    entries << &row;
        return typeIntoEntry(*entries[random.bounded(entries.size())]);
    }
    if (pick < 65) {
        const calc::Name options[] = {b.examples[0].option, b.examples[1].option, b.clear.option};
        const calc::Name option = options[random.bounded(3)];
        releaseOn(control(window, option), Qt::MouseButton(1 << random.bounded(3)));
        return "release on " + QString::fromUtf8(option);
    }
    if (pick < 95) {
        // Only the blueprint's commands: never a field's file button, nor
        // the shortcuts that save or print, whose dialogs would wait.
        const calc::Action& action = b.actions[random.bounded(int(b.actions.size()))];
        auto* button = control<QAbstractButton>(window, action.command);
        calculated = action.calculates && button->isEnabled() && button->isVisible();
        clickOn(button);
        // A command that hands its result on opens another calculator once
        // it has ended, and this window closes: as after "Esci", the next
        // step opens it again.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window || !window->isVisible()) {
            closedByUser = true;
            return "click " + QString::fromUtf8(action.command) + ", handed on";
        }
        return "click " + QString::fromUtf8(action.command);
    }
    if (pick < 97) {
        pressKeys(window, Qt::CTRL | Qt::Key_C);
        return "copy the record";
    }
    clickOn(control(window, b.close));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closedByUser = true;
    return "Esci";
}

QString TestRandomUi::checkAnyCalculator(const calc::Blueprint& b, bool noticed) {
    if (!main || !main->isVisible())
        return "the main window closed";
    if (closedByUser)
        return window && window->isVisible() ? "Esci left the window open" : QString();
    if (!window || !window->isVisible())
        return "the window closed by itself";
    bool resultShown = false;
    for (std::span<const calc::Row> rows : {b.inputs, b.results})
        for (const calc::Row& row : rows) {
            if (row.kind != calc::Row::Kind::Display)
                continue;
            const QString text = control<QLabel>(window, row.control)->text();
            if (showsFailedNumber(text))
                return QString::fromUtf8(row.control) + " holds " + text;
            resultShown = resultShown || !text.isEmpty();
        }
    if (calculated && !noticed && !resultShown)
        return "a calculation without a notice showed no result";
    return {};
}

void TestRandomUi::anyCalculator() {
    QFETCH(int, choice);
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    const calc::Choice& chosen = calc::kMainWindow.choices[size_t(choice)];
    qInfo("seed %u (replay with CALVENTO_SEED=%u)", seed, seed);
    random.seed(seed);
    main = createWindow("Form1");
    main->show();
    window = nullptr;
    QStringList recent;
    for (int step = 0; step < steps; ++step) {
        const QString action = playOneAction(chosen);
        ++actions;
        const QStringList notices = watchdog.takeTexts();
        for (const QString& notice : notices)
            QVERIFY2(!notice.startsWith("<unexpected"), qPrintable(notice));
        recent << action;
        if (recent.size() > 8)
            recent.removeFirst();
        const QString problem = checkAnyCalculator(*chosen.opens, !notices.isEmpty());
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, step %2: %3\nlast actions: %4")
                                .arg(seed)
                                .arg(step)
                                .arg(problem, recent.join(" / "))));
    }
    qInfo("%ld actions run so far", actions);
}

GUI_TEST_MAIN(TestRandomUi)
#include "tst_random_ui.moc"
