// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator window lives as long as a notice or dialog of its own is
// open. The mouse and the keys are blocked then, but a screen reader's
// actions are not: closing the window or choosing another calculator through
// the accessibility bus must neither delete the window under its notice nor
// change its data.
#include "gui_fixture.h"
#include "windows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

#include <functional>

namespace {

// What a screen reader's "activate" does on a control.
void pressThroughTheBus(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Once the next modal notice or dialog is open: runs `during`, lets the
// program carry out what that asked for (a button pressed through the bus
// clicks after a short animation), then dismisses the modal. Returns whether
// the modal was still open when `during` had run.
class WhileModalOpen : public QObject {
  public:
    explicit WhileModalOpen(std::function<void()> during) : during_(std::move(during)) {
        connect(&poll_, &QTimer::timeout, this, &WhileModalOpen::poll);
        poll_.start(5);
    }
    bool ran = false, stillOpenAfter = false;

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll_.stop();
        QPointer<QWidget> open = modal;
        during_();
        QTest::qWait(400);
        ran = true;
        stillOpenAfter = open && open->isVisible();
        if (auto* box = qobject_cast<QMessageBox*>(open.data()))
            box->button(QMessageBox::Ok)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(open.data()))
            dialog->reject();
    }
    std::function<void()> during_;
    QTimer poll_;
};

} // namespace

class TestWindowLifetime : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { closeAllWindows(); }

    void actionsUnderANotice_data();
    void actionsUnderANotice();
    void actionsUnderTheSaveDialog_data();
    void actionsUnderTheSaveDialog();
};

void TestWindowLifetime::actionsUnderANotice_data() {
    QTest::addColumn<QString>("pressed"); // on the main window or the green window
    QTest::newRow("yellow option of the main window") << "Form1.Option3";
    QTest::newRow("green option of the main window") << "Form1.Option1";
    QTest::newRow("Esci of the green window") << "Form2.Command3";
    QTest::newRow("example of the green window") << "Form2.Option2";
}

void TestWindowLifetime::actionsUnderANotice() {
    QFETCH(QString, pressed);
    auto* main = createWindow("Form1");
    main->show();
    releaseOn(control(main, "Option1"));
    QPointer<QWidget> green = openWindow("Form2");
    QVERIFY(green);
    releaseOn(control(green, "Option1")); // the 2N3055, then Rja emptied
    control<QLineEdit>(green, "Text1")->clear();

    QWidget* owner = pressed.startsWith("Form1") ? main : green.data();
    QWidget* target = control(owner, pressed.section('.', 1).toLatin1());
    WhileModalOpen whileOpen([&] { pressThroughTheBus(target); });
    clickOn(control(green, "Command1")); // "Hai dimenticato ... Rja"
    QVERIFY(whileOpen.ran);
    QVERIFY(whileOpen.stillOpenAfter);

    // Nothing happened under the notice, and the window is whole after it.
    QVERIFY(green);
    QVERIFY(green->isVisible());
    QCOMPARE(openWindows().size(), 2);
    QVERIFY(!openWindow("Form4"));
    QCOMPARE(textOf(green, "Text2"), QString("10"));
    QCOMPARE(textOf(green, "Text1"), QString());
    // And it still works: "Esci" closes it now.
    clickOn(control(green, "Command3"));
    QTRY_VERIFY(!green);
}

void TestWindowLifetime::actionsUnderTheSaveDialog_data() {
    QTest::addColumn<QString>("pressed");
    QTest::newRow("yellow option of the main window") << "Form1.Option3";
    QTest::newRow("Esci of the green window") << "Form2.Command3";
}

void TestWindowLifetime::actionsUnderTheSaveDialog() {
    QFETCH(QString, pressed);
    auto* main = createWindow("Form1");
    main->show();
    releaseOn(control(main, "Option1"));
    QPointer<view::CalculatorWindow> green =
        static_cast<view::CalculatorWindow*>(openWindow("Form2"));
    releaseOn(control(green, "Option1"));
    {
        WhileModalOpen dismissNotice([] {});
        clickOn(control(green, "Command1"));
        QVERIFY(dismissNotice.ran);
    }

    QWidget* owner = pressed.startsWith("Form1") ? main : static_cast<QWidget*>(green.data());
    QWidget* target = control(owner, pressed.section('.', 1).toLatin1());
    WhileModalOpen whileOpen([&] { pressThroughTheBus(target); });
    green->saveRecord();
    QVERIFY(whileOpen.ran);
    QVERIFY(whileOpen.stillOpenAfter);
    QVERIFY(green);
    QVERIFY(green->isVisible());
    QVERIFY(!openWindow("Form4"));
}

GUI_TEST_MAIN(TestWindowLifetime)
#include "tst_window_lifetime.moc"
