// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window of several devices on one heat sink: opened from the
// main window, its example and both commands by mouse, rows added and taken
// away, keyboard-only use, and each field named with its device for a screen
// reader.
#include "controls.h"
#include "display_label.h"
#include "gui_fixture.h"
#include "windows.h"

#include <QGroupBox>

namespace c = calc::controls::shared_sink;
namespace menu = calc::controls::main;

class TestSharedSinkDesktop : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }
    void openingItClosesTheOtherCalculators();
    void exampleAndBothCommands();
    void rowsAreAddedAndTakenAway();
    void keyboardAlone();
    void fieldsAreNamedWithTheirDevice();

  private:
    ModalWatchdog watchdog;
};

void TestSharedSinkDesktop::openingItClosesTheOtherCalculators() {
    QWidget* main = createWindow("Form1");
    main->show();
    releaseOn(control(main, menu::kResistancesOption));
    QVERIFY(openWindow("Form2"));
    releaseOn(control(main, menu::kSharedSinkOption));
    QWidget* opened = openWindow("Form5");
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QString("Più dispositivi su un dissipatore"));
    QVERIFY(!openWindow("Form2"));
    closeAllWindows();
}

void TestSharedSinkDesktop::exampleAndBothCommands() {
    QWidget* window = createCalculator("Form5");
    window->show();
    releaseOn(control(window, c::kExampleAmplifier));
    QCOMPARE(textOf(window, c::kName[2]), QString("LM317T"));
    clickOn(control(window, c::kSize));
    QCOMPARE(textOf(window, c::kRsaMax), QString("2.91"));
    QCOMPARE(textOf(window, c::kTj[0]), QString("136.2"));
    QCOMPARE(textOf(window, c::kLimiting[2]), QString("limita il dissipatore"));
    auto* picture = control<QLabel>(window, c::kPicture);
    QVERIFY(picture->accessibleDescription().contains("dispositivo 3 (LM317T): Pd 3 W"));

    clickOn(control(window, c::kCheck));
    QCOMPARE(textOf(window, c::kTs), QString("86.0"));
    QCOMPARE(textOf(window, c::kMargin[2]), QString("21.0"));
    QCOMPARE(textOf(window, c::kRsaMax), QString());
    QCOMPARE(textOf(window, c::kLimiting[2]), QString());
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    closeAllWindows();
}

void TestSharedSinkDesktop::rowsAreAddedAndTakenAway() {
    QWidget* window = createCalculator("Form5");
    window->show();
    auto* fourth = control<QGroupBox>(window, c::kDevice[3]);
    QVERIFY(!fourth->isVisible());
    clickOn(control(window, c::kAddDevice));
    QVERIFY(fourth->isVisible());
    QVERIFY(control(window, c::kDeviceResults[3])->isVisible());
    QCOMPARE(textOf(window, c::kRcs[3]), QString("1"));
    clickOn(control(window, c::kRemoveDevice));
    clickOn(control(window, c::kRemoveDevice));
    QVERIFY(!fourth->isVisible());
    QVERIFY(!control(window, c::kDevice[2])->isVisible());
    QVERIFY(control(window, c::kDevice[1])->isVisible());
    closeAllWindows();
}

// From the first field: Tab through the data in reading order, Enter on a
// command, and the results.
void TestSharedSinkDesktop::keyboardAlone() {
    QWidget* window = createCalculator("Form5");
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), control(window, c::kTa));
    const std::pair<calc::Name, const char*> typed[] = {
        {c::kTa, "40"},       {c::kRsa, ""},    {c::kName[0], "TIP41C"}, {c::kPd[0], "10"},
        {c::kRjc[0], "1.92"}, {c::kRcs[0], ""}, {c::kTjMax[0], "150"}};
    for (const auto& [field, text] : typed) {
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), std::string(field));
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QWidget* size = control(window, c::kSize);
    for (int i = 0; i < 40 && QApplication::focusWidget() != size; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), size);
    QTest::keyClick(size, Qt::Key_Return);
    // One device alone: Ts max 150 - 10 × 2.92 = 120.8, Rsa max 80.8 / 10.
    QCOMPARE(textOf(window, c::kRsaMax), QString("8.08"));
    QCOMPARE(textOf(window, c::kLimiting[0]), QString("limita il dissipatore"));
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    closeAllWindows();
}

void TestSharedSinkDesktop::fieldsAreNamedWithTheirDevice() {
    QWidget* window = createCalculator("Form5");
    auto* pd = control(window, c::kPd[1]);
    QCOMPARE(pd->accessibleName(), QString("Pd2 [W]"));
    QVERIFY(pd->accessibleDescription().contains("dispositivo 2"));
    QCOMPARE(control(window, c::kTj[2])->accessibleName(), QString("Tj3 [°C]"));
    QCOMPARE(control<QGroupBox>(window, c::kDevice[1])->title(), QString("Dispositivo 2"));
    closeAllWindows();
}

GUI_TEST_MAIN(TestSharedSinkDesktop)
#include "tst_shared_sink_desktop.moc"
