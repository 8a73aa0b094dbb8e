// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a decimal-comma locale (ctest runs this with
// LC_ALL=it_IT.UTF-8): Rsa is shown with the comma, fields still read the point.
#include "gui_fixture.h"
#include "windows.h"

#include <cstdlib>

class TestItalianWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }
    void sizingShowsTheComma();

  private:
    ModalWatchdog watchdog;
};

void TestItalianWindows::initTestCase() {
    quietOffscreenWarnings();
    QCOMPARE(QLocale().decimalPoint(), QString(","));
    // QApplication has set the C library's locale from the environment too.
    QCOMPARE(std::strtod("1.5", nullptr), 1.0);
}

void TestItalianWindows::sizingShowsTheComma() {
    auto* window = createWindow("Form2");
    window->show();
    releaseOn(control(window, "Option1"));
    QCOMPARE(textOf(window, "Text1"), QString("39.7"));
    clickOn(control(window, "Command1"));
    QCOMPARE(watchdog.takeTexts().size(), 1);
    QCOMPARE(textOf(window, "Label19"), QString("12,5"));
    QCOMPARE(textOf(window, "Text8"), QString("175"));
    QCOMPARE(textOf(window, "Label27"), QString("190"));

    // 150.5 read as 150 would give 10,0.
    auto* tc = control<QLineEdit>(window, "Text8");
    tc->clear();
    typeInto(tc, "150.5");
    clickOn(control(window, "Command2"));
    QCOMPARE(textOf(window, "Label19"), QString("10,1"));
    QCOMPARE(textOf(window, "Label27"), QString("166"));
}

GUI_TEST_MAIN(TestItalianWindows)
#include "tst_italian_windows.moc"
