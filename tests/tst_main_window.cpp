// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start, navigation between the calculator windows, and the
// end of the program.
#include "common/controls.h"
#include "expected_texts.h"
#include "gui_fixture.h"
#include "program/main_window_controls.h"
#include "pulsed_load/pulsed_load_controls.h"
#include "windows.h"

namespace menu = calc::controls::main;
namespace resistances = calc::controls::resistances;
namespace verification = calc::controls::verification;
namespace pulsed = calc::controls::pulsed;

#include <QCheckBox>
#include <QSignalSpy>

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void startsAlone();
    void releaseOpensItsWindow_data();
    void releaseOpensItsWindow();
    void keyboardSelectionOpensNothing();
    void choosingAnotherWindowDiscardsTheFirst();
    void choosingTheOpenWindowKeepsItsData();
    void laterCalculatorComesBackAsLeft();
    void closedWindowReopensEmpty();
    void exitLeavesCalculatorRunning();
    void programEndsWithItsLastWindow();

  private:
    QWidget* startProgram();
    ModalWatchdog watchdog;
};

QWidget* TestMainWindow::startProgram() {
    auto* main = createWindow("Form1");
    main->show();
    return main;
}

void TestMainWindow::startsAlone() {
    QWidget* main = startProgram();
    QCOMPARE(openWindows(), QWidgetList{main});
    QCOMPARE(main->windowTitle(), QString("Calvento"));
    QVERIFY(control<QRadioButton>(main, menu::kResistancesOption)->isChecked());
    QVERIFY(!control<QRadioButton>(main, menu::kPowersOption)->isChecked());
    QVERIFY(!control<QRadioButton>(main, menu::kVerificationOption)->isChecked());
    QVERIFY(!main->windowIcon().isNull());
}

void TestMainWindow::releaseOpensItsWindow_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    const QString resistances = kCaptionResistances;
    const QString powers = kCaptionPowers;
    const QString verification = kCaptionVerification;
    QTest::newRow("green") << "Option1" << int(Qt::LeftButton) << 0 << "Form2" << resistances;
    QTest::newRow("blue") << "Option2" << int(Qt::LeftButton) << 0 << "Form3" << powers;
    QTest::newRow("yellow") << "Option3" << int(Qt::LeftButton) << 0 << "Form4" << verification;
    QTest::newRow("violet") << "Option4" << int(Qt::LeftButton) << 0 << "Form5"
                            << QString(kCaptionSharedSink);
    QTest::newRow("teal") << "Option5" << int(Qt::LeftButton) << 0 << "Form6"
                          << QString(kCaptionPulsedLoad);
    QTest::newRow("green right button")
        << "Option1" << int(Qt::RightButton) << 0 << "Form2" << resistances;
    QTest::newRow("blue middle button")
        << "Option2" << int(Qt::MiddleButton) << 0 << "Form3" << powers;
    QTest::newRow("yellow with shift and control")
        << "Option3" << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
        << "Form4" << verification;
}

void TestMainWindow::releaseOpensItsWindow() {
    QFETCH(QString, option);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    QWidget* main = startProgram();
    releaseOn(control(main, option.toLatin1()), Qt::MouseButton(button),
              Qt::KeyboardModifiers(modifiers));
    QWidget* opened = openWindow(window.toLatin1());
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    QVERIFY(opened->isWindow());
    QVERIFY(!opened->parentWidget()); // closing the main window must not take it along
    QVERIFY(!opened->isModal());
    QCOMPARE(openWindows().size(), 2);
}

void TestMainWindow::keyboardSelectionOpensNothing() {
    QWidget* main = startProgram();
    auto* option2 = control<QRadioButton>(main, menu::kPowersOption);
    option2->setFocus();
    QTest::keyClick(option2, Qt::Key_Space);
    QVERIFY(option2->isChecked());
    QTest::keyClick(option2, Qt::Key_Down);
    QCOMPARE(openWindows(), QWidgetList{main});
}

void TestMainWindow::choosingAnotherWindowDiscardsTheFirst() {
    QWidget* main = startProgram();
    releaseOn(control(main, menu::kResistancesOption));
    QPointer<QWidget> green = openWindow("Form2");
    releaseOn(control(green, resistances::kExample2N3055)); // its 2N3055 data
    QCOMPARE(textOf(green, resistances::kRja), QString("39.7"));

    releaseOn(control(main, menu::kPowersOption));
    QVERIFY(openWindow("Form3"));
    QVERIFY(!openWindow("Form2"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(green.isNull()); // discarded, not hidden

    releaseOn(control(main, menu::kResistancesOption));
    QWidget* again = openWindow("Form2");
    QVERIFY(again);
    QVERIFY(!openWindow("Form3"));
    QCOMPARE(textOf(again, resistances::kRja), QString());
    QCOMPARE(textOf(again, resistances::kRcs), QString("1"));
}

void TestMainWindow::choosingTheOpenWindowKeepsItsData() {
    QWidget* main = startProgram();
    releaseOn(control(main, menu::kVerificationOption));
    QWidget* yellow = openWindow("Form4");
    releaseOn(control(yellow, verification::kExampleTBA800));
    clickOn(control(yellow, verification::kCalculate));
    QCOMPARE(textOf(yellow, verification::kTj), QString("73"));

    main->activateWindow();
    releaseOn(control(main, menu::kVerificationOption));
    QCOMPARE(openWindow("Form4"), yellow);
    QCOMPARE(textOf(yellow, verification::kRsa), QString("15"));
    QCOMPARE(textOf(yellow, verification::kTj), QString("73"));
    QCOMPARE(openWindows().size(), 2);
}

// Beyond the first three, a window closed by another option opens again with
// what was typed in it, pairs shown and toggles included.
void TestMainWindow::laterCalculatorComesBackAsLeft() {
    QWidget* main = startProgram();
    releaseOn(control(main, menu::kPulsedOption));
    QPointer<QWidget> teal = openWindow("Form6");
    QVERIFY(teal);
    clickOn(control(teal, pulsed::kAddStage));
    typeInto(control<QLineEdit>(teal, pulsed::kStages[4].tau), "0.05");
    typeInto(control<QLineEdit>(teal, pulsed::kPpk), "40");
    control<QCheckBox>(teal, pulsed::kToAmbient)->click();

    main->activateWindow();
    releaseOn(control(main, menu::kVerificationOption));
    QVERIFY(!openWindow("Form6"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(teal.isNull());

    releaseOn(control(main, menu::kPulsedOption));
    QWidget* again = openWindow("Form6");
    QVERIFY(again);
    QVERIFY(!openWindow("Form4"));
    QVERIFY(control(again, pulsed::kStages[4].tau)->isVisibleTo(again));
    QCOMPARE(textOf(again, pulsed::kStages[4].tau), QString("0.05"));
    QCOMPARE(textOf(again, pulsed::kPpk), QString("40"));
    QVERIFY(control<QCheckBox>(again, pulsed::kToAmbient)->isChecked());

    // The first three keep their rule: the yellow window, left, opens empty.
    clickOn(control(again, pulsed::kClose));
    releaseOn(control(main, menu::kVerificationOption));
    QWidget* yellow = openWindow("Form4");
    releaseOn(control(yellow, verification::kExample2N3055));
    releaseOn(control(main, menu::kPulsedOption));
    releaseOn(control(main, menu::kVerificationOption));
    QCOMPARE(textOf(openWindow("Form4"), verification::kRsa), QString());
}

void TestMainWindow::closedWindowReopensEmpty() {
    QWidget* main = startProgram();
    releaseOn(control(main, menu::kVerificationOption));
    QWidget* yellow = openWindow("Form4");
    releaseOn(control(yellow, verification::kExample2N3055));
    yellow->close(); // the window frame's close control
    // Chosen again before the closed one is deleted: a new, empty window.
    releaseOn(control(main, menu::kVerificationOption));
    QWidget* fresh = openWindow("Form4");
    QVERIFY(fresh && fresh != yellow);
    QCOMPARE(textOf(fresh, verification::kRsa), QString());
}

void TestMainWindow::exitLeavesCalculatorRunning() {
    QPointer<QWidget> main = startProgram();
    releaseOn(control(main, menu::kVerificationOption));
    clickOn(control(main, menu::kClose));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main.isNull());
    QWidget* yellow = openWindow("Form4");
    QVERIFY(yellow);
    // Still usable on its own.
    releaseOn(control(yellow, verification::kExample2N3055));
    clickOn(control(yellow, verification::kCalculate));
    QCOMPARE(textOf(yellow, verification::kTj), QString("115"));
}

void TestMainWindow::programEndsWithItsLastWindow() {
    // As the program runs: the event loop ends when the last window closes,
    // here the verification window after the main window's "Esci".
    QApplication::setQuitOnLastWindowClosed(true);
    bool stillRunning = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* main = startProgram();
        releaseOn(control(main, menu::kVerificationOption));
        clickOn(control(main, menu::kClose));
        QTimer::singleShot(50, this, [&] {
            QWidget* yellow = openWindow("Form4");
            stillRunning = yellow != nullptr;
            if (yellow)
                clickOn(control(yellow, verification::kClose)); // its "Esci"
        });
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
    guard.start(10000);
    const int code = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(stillRunning);
    QCOMPARE(code, 0);
}

GUI_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
