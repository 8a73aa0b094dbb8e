// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window of several devices on one heat sink: opened from the
// main window, its example and both commands by mouse, rows added and taken
// away, keyboard-only use, and each field named with its device for a screen
// reader.
#include "common/controls.h"
#include "display_label.h"
#include "gui_fixture.h"
#include "program/main_window_controls.h"
#include "several_devices/shared_sink_controls.h"
#include "several_devices/shared_sink_texts.h"
#include "windows.h"

#include <QAccessible>
#include <QGroupBox>
#include <QScrollArea>

namespace c = calc::controls::shared_sink;
namespace menu = calc::controls::main;

class TestSharedSinkDesktop : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }
    void openingItClosesTheOtherCalculators();
    void exampleAndBothCommands();
    void resultsAreHeadedByTheNamesTyped();
    void rowsAreAddedAndTakenAway();
    void keyboardAlone();
    void fieldsAreNamedWithTheirDevice();
    void tabFollowsTheVisualOrder_data();
    void tabFollowsTheVisualOrder();
    void namesHaveNoBlankAtTheirEnds();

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
    QCOMPARE(textOf(window, c::kDevices[2].name), QString("LM317T"));
    clickOn(control(window, c::kSize));
    QCOMPARE(textOf(window, c::kRsaMax), QString("2.91"));
    QCOMPARE(textOf(window, c::kDevices[0].tj), QString("136.2"));
    QCOMPARE(textOf(window, c::kDevices[2].limiting), QString("limita il dissipatore"));
    auto* picture = control<QLabel>(window, c::kPicture);
    QVERIFY(picture->accessibleDescription().contains("dispositivo 3 (LM317T): Pd 3 W"));

    clickOn(control(window, c::kCheck));
    QCOMPARE(textOf(window, c::kTs), QString("86.0"));
    QCOMPARE(textOf(window, c::kDevices[2].margin), QString("21.0"));
    QCOMPARE(textOf(window, c::kRsaMax), QString());
    QCOMPARE(textOf(window, c::kDevices[2].limiting), QString());
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    closeAllWindows();
}

// The core captions each device's results; the window's group shows it.
void TestSharedSinkDesktop::resultsAreHeadedByTheNamesTyped() {
    QWidget* window = createCalculator("Form5");
    window->show();
    releaseOn(control(window, c::kExampleAmplifier));
    auto* results = control<QGroupBox>(window, c::kDevices[2].resultsGroup);
    QCOMPARE(results->title(), QString("Dispositivo 3"));
    clickOn(control(window, c::kSize));
    QCOMPARE(results->title(), QString::fromUtf8("Dispositivo 3 — LM317T"));
    // Its fields keep their plain heading.
    QCOMPARE(control<QGroupBox>(window, c::kDevices[2].group)->title(), QString("Dispositivo 3"));
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    closeAllWindows();
}

void TestSharedSinkDesktop::rowsAreAddedAndTakenAway() {
    QWidget* window = createCalculator("Form5");
    window->show();
    auto* fourth = control<QGroupBox>(window, c::kDevices[3].group);
    QVERIFY(!fourth->isVisible());
    clickOn(control(window, c::kAddDevice));
    QVERIFY(fourth->isVisible());
    QVERIFY(control(window, c::kDevices[3].resultsGroup)->isVisible());
    QCOMPARE(textOf(window, c::kDevices[3].rcs), QString("1"));
    clickOn(control(window, c::kRemoveDevice));
    clickOn(control(window, c::kRemoveDevice));
    QVERIFY(!fourth->isVisible());
    QVERIFY(!control(window, c::kDevices[2].group)->isVisible());
    QVERIFY(control(window, c::kDevices[1].group)->isVisible());
    closeAllWindows();
}

// From the first field: Tab through the data in reading order, Enter on a
// command, and the results.
void TestSharedSinkDesktop::keyboardAlone() {
    QWidget* window = createCalculator("Form5");
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), control(window, c::kTa));
    const std::pair<calc::Name, const char*> typed[] = {{c::kTa, "40"},
                                                        {c::kRsa, ""},
                                                        {c::kDevices[0].name, "TIP41C"},
                                                        {c::kDevices[0].pd, "10"},
                                                        {c::kDevices[0].rjc, "1.92"},
                                                        {c::kDevices[0].rcs, ""},
                                                        {c::kDevices[0].tjMax, "150"}};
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
    QCOMPARE(textOf(window, c::kDevices[0].limiting), QString("limita il dissipatore"));
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    closeAllWindows();
}

void TestSharedSinkDesktop::fieldsAreNamedWithTheirDevice() {
    QWidget* window = createCalculator("Form5");
    auto* pd = control(window, c::kDevices[1].pd);
    QCOMPARE(pd->accessibleName(), QString("Pd2 [W]"));
    QVERIFY(pd->accessibleDescription().contains("dispositivo 2"));
    QCOMPARE(control(window, c::kDevices[2].tj)->accessibleName(), QString("Tj3 [°C]"));
    QCOMPARE(control<QGroupBox>(window, c::kDevices[1].group)->title(), QString("Dispositivo 2"));
    closeAllWindows();
}

namespace {

// Every widget Tab stops on, once round, from the one focused at start.
QWidgetList tabChain(QWidget* window) {
    QWidgetList chain;
    QWidget* start = QApplication::focusWidget();
    for (QWidget* w = start; w && !chain.contains(w); w = QApplication::focusWidget()) {
        chain << w;
        QTest::keyClick(w, Qt::Key_Tab);
        if (chain.size() > 200)
            break;
    }
    // From the widget nearest the top left, as the eye starts.
    const auto place = [window](QWidget* w) {
        return QRect(w->mapTo(window, QPoint()), w->size());
    };
    qsizetype first = 0;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a = place(chain[i]), b = place(chain[first]);
        if (a.top() < b.top() || (a.top() == b.top() && a.left() < b.left()))
            first = i;
    }
    std::rotate(chain.begin(), chain.begin() + first, chain.end());
    return chain;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString describe(QWidget* w) {
    return w->metaObject()->className() + QString(" ") + w->objectName() + " \"" +
           accessibleName(w) + "\"";
}

} // namespace

// Tab goes as the eye reads: down the window, and left to right along a line
// (the row commands are above the calculations); it stops only on controls
// a screen reader can name.
void TestSharedSinkDesktop::tabFollowsTheVisualOrder_data() {
    QTest::addColumn<int>("added");
    QTest::newRow("three devices at start") << 0;
    QTest::newRow("eight devices") << 5;
}

void TestSharedSinkDesktop::tabFollowsTheVisualOrder() {
    QFETCH(int, added);
    QWidget* window = createCalculator("Form5");
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int i = 0; i < added; ++i)
        clickOn(control(window, c::kAddDevice));
    control(window, c::kTa)->setFocus();
    const QWidgetList chain = tabChain(window);
    QStringList seen;
    for (QWidget* w : chain)
        seen << describe(w);
    const QString all = seen.join("\n");

    for (QWidget* w : chain) {
        QVERIFY2(!qobject_cast<QScrollArea*>(w), qPrintable(all));
        const QString name = accessibleName(w);
        QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(describe(w)));
    }
    for (calc::Name expected : {c::kExampleAmplifier, c::kTa, c::kDevices[2 + added].tjMax,
                                c::kAddDevice, c::kRemoveDevice, c::kSize, c::kCheck, c::kRsaMax,
                                c::kDevices[2 + added].limiting, c::kClose})
        if (control(window, expected)->isEnabled()) // no adding past the eighth
            QVERIFY2(chain.contains(control(window, expected)), qPrintable(all));
    // Each stop after the one before it: below it, or on its line to the right.
    const auto place = [window](QWidget* w) {
        return QRect(w->mapTo(window, QPoint()), w->size());
    };
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect before = place(chain[i - 1]), after = place(chain[i]);
        const bool below = after.top() > before.bottom();
        const bool sameLine = after.top() <= before.bottom() && before.top() <= after.bottom();
        QVERIFY2(
            below || (sameLine && after.left() > before.right()),
            qPrintable(describe(chain[i - 1]) + " then " + describe(chain[i]) + "\n---\n" + all));
    }
}

// A screen reader reads a name as it is: no blank before or after it.
void TestSharedSinkDesktop::namesHaveNoBlankAtTheirEnds() {
    QWidget* window = createCalculator("Form5");
    window->show();
    for (int i = 0; i < 5; ++i)
        clickOn(control(window, c::kAddDevice));
    QWidgetList widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString name = accessibleName(w);
        QVERIFY2(name == name.trimmed(), qPrintable(describe(w)));
    }
    QCOMPARE(accessibleName(control(window, c::kDevices[0].name)), QString("Nome1"));
    QCOMPARE(accessibleName(control(window, c::kDevices[0].limiting)), QString("Dispositivo 1"));
    closeAllWindows();
}

GUI_TEST_MAIN(TestSharedSinkDesktop)
#include "tst_shared_sink_desktop.moc"
