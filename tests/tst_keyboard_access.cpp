// SPDX-License-Identifier: GPL-3.0-or-later
// Every option works without a mouse: Enter, Return and keypad Enter on the
// focused option, or the default action of its accessibility interface, do
// what a mouse release on it does; arrows and Space only move the selection.
#include "gui_fixture.h"
#include "windows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <QPointer>
#include <QScrollArea>

#include <functional>

namespace {

enum class Way { Return, Enter, KeypadEnter, DefaultAction };

// Runs an option the way a keyboard or screen-reader user does.
void activate(QWidget* option, Way way) {
    option->setFocus();
    switch (way) {
    case Way::Return:
        QTest::keyClick(option, Qt::Key_Return);
        break;
    case Way::Enter:
        QTest::keyClick(option, Qt::Key_Enter);
        break;
    case Way::KeypadEnter:
        QTest::keyClick(option, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Way::DefaultAction: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
        QVERIFY(accessible && accessible->actionInterface());
        const QStringList actions = accessible->actionInterface()->actionNames();
        QVERIFY(!actions.isEmpty());
        QCOMPARE(actions.first(), QAccessibleActionInterface::pressAction());
        accessible->actionInterface()->doAction(actions.first());
        QApplication::processEvents(); // the action runs after the reply
        break;
    }
    }
}

void addWays() {
    QTest::addColumn<int>("way");
}

void addWayRows(const QString& prefix, const std::function<void(QTestData&)>& more) {
    const std::pair<const char*, Way> ways[] = {{"Return", Way::Return},
                                                {"Enter", Way::Enter},
                                                {"keypad Enter", Way::KeypadEnter},
                                                {"default action", Way::DefaultAction}};
    for (const auto& [name, way] : ways) {
        QTestData& row = QTest::newRow(qPrintable(prefix + ", " + name)) << int(way);
        more(row);
    }
}

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void mainOptionOpensItsCalculator_data();
    void mainOptionOpensItsCalculator();
    void selectingByKeyboardOpensNothing();
    void examplesAndClearRunWithoutMouse_data();
    void examplesAndClearRunWithoutMouse();
    void optionsTellHowToRunThem();
    void enterPressesTheFocusedCommand_data();
    void enterPressesTheFocusedCommand();
    void displaysAreReachedAndReadByKeyboard();
    void circuitPictureIsDescribed();
    void plotIsReachedAndDescribed_data();
    void plotIsReachedAndDescribed();

  private:
    ModalWatchdog watchdog;
};

void TestKeyboardAccess::mainOptionOpensItsCalculator_data() {
    addWays();
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstField");
    const char* const rows[][4] = {{"green", "Option1", "Form2", "Text1"},
                                   {"blue", "Option2", "Form3", "Text10"},
                                   {"yellow", "Option3", "Form4", "Text1"}};
    for (const auto& row : rows)
        addWayRows(row[0], [&row](QTestData& data) { data << row[1] << row[2] << row[3]; });
}

void TestKeyboardAccess::mainOptionOpensItsCalculator() {
    QFETCH(int, way);
    QFETCH(QString, option);
    QFETCH(QString, window);
    QFETCH(QString, firstField);

    auto* main = createWindow("Form1");
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QCOMPARE(main->focusWidget(), control(main, "Option1")); // where the keyboard starts

    activate(control(main, qPrintable(option)), Way(way));
    QWidget* opened = openWindow(qPrintable(window));
    QVERIFY(opened);
    QCOMPARE(openWindows().size(), 2);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(QApplication::focusWidget(), control(opened, qPrintable(firstField)));
}

void TestKeyboardAccess::selectingByKeyboardOpensNothing() {
    auto* main = createWindow("Form1");
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget* option1 = control(main, "Option1");
    option1->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Right})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(openWindows(), QWidgetList{main});

    // The toggle action of the accessibility interface only selects, too.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control(main, "Option3"));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    QVERIFY(control<QRadioButton>(main, "Option3")->isChecked());
    QCOMPARE(openWindows(), QWidgetList{main});
}

void TestKeyboardAccess::examplesAndClearRunWithoutMouse_data() {
    addWays();
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text2N3055");
    QTest::addColumn<QString>("textTBA800");
    const char* const rows[][5] = {{"Form2", "Form2", "Text1", "39.7", "70"},
                                   {"Form3", "Form3", "Text10", "200", "150"},
                                   {"Form4", "Form4", "Text1", "5", "15"}};
    for (const auto& row : rows)
        addWayRows(row[0],
                   [&row](QTestData& data) { data << row[1] << row[2] << row[3] << row[4]; });
}

void TestKeyboardAccess::examplesAndClearRunWithoutMouse() {
    QFETCH(int, way);
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, text2N3055);
    QFETCH(QString, textTBA800);

    QWidget* form = createWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const QByteArray name = field.toLatin1();
    activate(control(form, "Option1"), Way(way));
    QCOMPARE(textOf(form, name), text2N3055);
    activate(control(form, "Option2"), Way(way));
    QCOMPARE(textOf(form, name), textTBA800);
    activate(control(form, "Option3"), Way(way));
    QCOMPARE(textOf(form, name), QString());
    QVERIFY(control<QRadioButton>(form, "Option3")->isChecked());
}

void TestKeyboardAccess::enterPressesTheFocusedCommand_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("display"); // what the command writes; "" when it closes the window
    QTest::addColumn<QString>("expected");
    const std::pair<const char*, int> keys[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"keypad Enter", -Qt::Key_Enter}};
    for (const auto& [keyName, key] : keys) {
        auto row = [&](const char* what) { return QString("%1, %2").arg(what, keyName); };
        QTest::newRow(qPrintable(row("verification"))) << "Form4"
                                                       << "Command1" << key << "Label27"
                                                       << "115";
        QTest::newRow(qPrintable(row("green sizing"))) << "Form2"
                                                       << "Command1" << key << "Label19"
                                                       << "12.5";
        QTest::newRow(qPrintable(row("blue sizing"))) << "Form3"
                                                      << "Command1" << key << "Label19"
                                                      << "12.5";
        QTest::newRow(qPrintable(row("green recalculation"))) << "Form2"
                                                              << "Command2" << key << "Label19"
                                                              << "10.0";
        QTest::newRow(qPrintable(row("Esci"))) << "Form4"
                                               << "Command3" << key << ""
                                               << "";
        QTest::newRow(qPrintable(row("Esci of the main window"))) << "Form1"
                                                                  << "Command1" << key << ""
                                                                  << "";
    }
}

void TestKeyboardAccess::enterPressesTheFocusedCommand() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(int, key);
    QFETCH(QString, display);
    QFETCH(QString, expected);
    QPointer<QWidget> form = createWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (window != "Form1") {
        activate(control(form, "Option1"), Way::Return);
        if (command == "Command2") {
            clickOn(control(form, "Command1"));
            control<QLineEdit>(form, "Text8")->setText("150");
        }
        watchdog.take();
    }
    QWidget* pressed = control(form, command.toLatin1());
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key(std::abs(key)), key < 0 ? Qt::KeypadModifier : Qt::NoModifier);
    watchdog.take();
    if (display.isEmpty())
        QTRY_VERIFY(!form || form->isHidden()); // "Esci" closed it
    else
        QCOMPARE(textOf(form, display.toLatin1()), expected);
}

void TestKeyboardAccess::optionsTellHowToRunThem() {
    auto* main = createWindow("Form1");
    auto* form = createWindow("Form2");
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        QVERIFY(control(main, name)->accessibleDescription().startsWith("Premi Invio"));
        QVERIFY(control(form, name)->accessibleDescription().startsWith("Premi Invio"));
    }
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control(main, "Option2"));
    QCOMPARE(accessible->role(), QAccessible::RadioButton);
    QVERIFY(accessible->text(QAccessible::Name).startsWith("Potenza dissipabile in aria libera"));
    QVERIFY(accessible->state().checkable);
}

// After the fields, Tab reaches each result display, which can be selected
// from the keyboard.
void TestKeyboardAccess::displaysAreReachedAndReadByKeyboard() {
    const std::pair<QWidget*, QStringList> windows[] = {
        {createWindow("Form2"), {"Label19", "Label27"}},
        {createWindow("Form3"), {"Label19", "Label27"}},
        {createWindow("Form4"), {"Label27", "Label7"}},
    };
    for (const auto& [form, displays] : windows) {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QStringList reached;
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start);
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                reached << w->objectName();
        for (const QString& display : displays) {
            QVERIFY2(reached.contains(display), qPrintable(display + " in " + reached.join(" ")));
            QVERIFY(reached.indexOf(display) > reached.indexOf("Command1"));
            auto* label = control<QLabel>(form, qPrintable(display));
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        }
    }
}

void TestKeyboardAccess::circuitPictureIsDescribed() {
    for (QWidget* window : QWidgetList{createWindow("Form1"), createWindow("Form2"),
                                       createWindow("Form3"), createWindow("Form4")}) {
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(control(window, "Picture1"));
        QCOMPARE(picture->text(QAccessible::Name), QString("Circuito termico equivalente"));
        const QString description = picture->text(QAccessible::Description);
        for (const char* word :
             {"giunzione", "Rjc", "contenitore", "Rcs", "dissipatore", "Rsa", "ambiente", "Pd"})
            QVERIFY2(description.contains(word), word);
    }
}

void TestKeyboardAccess::plotIsReachedAndDescribed_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("words"); // what the description says of the design
    QTest::newRow("green") << "Form2"
                           << "Option1"
                           << "Command1"
                           << "Text2"
                           << "Punto di lavoro: Ta 40 °C, Pd 10 W";
    QTest::newRow("blue") << "Form3"
                          << "Option1"
                          << "Command1"
                          << "Text2"
                          << "Punto di lavoro: Ta 40 °C, Pd 10 W";
    QTest::newRow("yellow") << "Form4"
                            << "Option1"
                            << "Command1"
                            << "Text2"
                            << "margine di";
    QTest::newRow("pulsed load") << "Form6"
                                 << "ExampleMosfet"
                                 << "PeakTemperature"
                                 << "PpkField"
                                 << "Tj picco 173.9";
    QTest::newRow("several devices") << "Form5"
                                     << "ExampleAmplifier"
                                     << "SizeSink"
                                     << "Device1Pd"
                                     << "limita il dissipatore";
}

// After a calculation the plot follows the results in the Tab order, and a
// screen reader reads its name, what it shows and its numbers; a change of
// the data takes it away.
void TestKeyboardAccess::plotIsReachedAndDescribed() {
    QFETCH(QString, form);
    QFETCH(QString, example);
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(QString, words);
    QWidget* window = createWindow(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* plot = control<QLabel>(window, "plot");
    QVERIFY(!plot->isVisible());
    releaseOn(control(window, qPrintable(example)));
    clickOn(control(window, qPrintable(command)));
    watchdog.take();
    QVERIFY(plot->isVisible());
    QVERIFY(plot->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(plot);
    QVERIFY(read->text(QAccessible::Name).startsWith("Grafico"));
    const QString description = read->text(QAccessible::Description);
    QVERIFY2(description.contains(words), qPrintable(description));
    // The numbers, line by line, each with its column's name.
    QVERIFY2(description.count('\n') >= 2 && description.contains(" [°C] "),
             qPrintable(description));
    // Nothing of the window moves out of the screen's reach: Tab reaches the
    // plot, and the window scrolls it into view.
    window->activateWindow(); // again, after the notices the run showed
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int presses = 0; presses < 100 && !plot->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    QVERIFY(plot->hasFocus());
    QApplication::processEvents();
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    const QPoint top = plot->mapTo(scroll->viewport(), QPoint(0, 0));
    QVERIFY(top.y() < scroll->viewport()->height() && top.y() + plot->height() > 0);
    typeInto(control<QLineEdit>(window, qPrintable(field)), "7");
    QVERIFY(!plot->isVisible());
}

GUI_TEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
