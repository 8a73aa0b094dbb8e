// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a decimal-comma locale (ctest runs this with
// LC_ALL=it_IT.UTF-8): Rsa is shown with the comma, fields still read the point.
// And Qt's own menus and dialogs speak Italian, even when they are the first
// thing opened, though the main window loads none of Qt's texts.
#include "calculator_window.h"
#include "gui_fixture.h"
#include "windows.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>

#include <cstdlib>

namespace {

// True in a process of the test's own, started for the current test
// function and row, where nothing was opened before; in the first process it
// starts that one, checks that it passed, and returns false.
bool inProcessOfItsOwn() {
    if (qEnvironmentVariableIsSet("CALVENTO_OWN_PROCESS"))
        return true;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CALVENTO_OWN_PROCESS", "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString function = QTest::currentTestFunction();
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    child.start(QCoreApplication::applicationFilePath(), {function});
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromUtf8(child.readAll());
    [&] {
        QVERIFY2(finished, qPrintable(output));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains("Totals: 3 passed, 0 failed"), qPrintable(output));
    }();
    return false;
}

// The texts of the context menu that opens on `widget`, as the menu key
// opens it; the menu is closed again.
QStringList contextMenuTexts(QWidget* widget) {
    widget->setFocus();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    QStringList texts;
    if (!QTest::qWaitFor(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return {"<no menu>"};
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section('\t', 0, 0).remove('&'); // without the shortcut
    menu->close();
    return texts;
}

} // namespace

class TestItalianWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }
    void sizingShowsTheComma();
    void mainWindowLoadsNoQtTexts();
    void qtTextsAreItalianWhenOpenedFirst_data();
    void qtTextsAreItalianWhenOpenedFirst();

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

// The main window shows none of Qt's own texts: it starts without loading
// them, and they are there when a calculator's menu first needs them.
void TestItalianWindows::mainWindowLoadsNoQtTexts() {
    if (!inProcessOfItsOwn())
        return;
    QWidget* main = createWindow("Form1");
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString("Select All"));
    QWidget* window = createWindow("Form2");
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList texts = contextMenuTexts(control(window, "Text1"));
    QVERIFY2(texts.contains("Seleziona tutto"), qPrintable(texts.join(" | ")));
}

void TestItalianWindows::qtTextsAreItalianWhenOpenedFirst_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("italian");
    QTest::addColumn<QStringList>("english");
    QTest::newRow("field's context menu")
        << "Form2"
        << "Text1" << QStringList{"Annulla", "Incolla", "Seleziona tutto"}
        << QStringList{"Undo", "Paste", "Select All"};
    QTest::newRow("save dialog") << "Form4"
                                 << "" << QStringList{"Cerca in:", "Salva", "Annulla"}
                                 << QStringList{"Look in:", "Save", "Cancel", "File name:"};
}

void TestItalianWindows::qtTextsAreItalianWhenOpenedFirst() {
    QFETCH(QString, form);
    QFETCH(QString, opened);
    QFETCH(QStringList, italian);
    QFETCH(QStringList, english);
    if (!inProcessOfItsOwn())
        return;
    auto* window = createCalculator(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList texts;
    if (opened.isEmpty()) { // the save dialog, after a calculation without notices
        releaseOn(control(window, "Option1"));
        clickOn(control(window, "Command1"));
        watchdog.answerFileDialog(QString()); // cancels
        window->saveRecord();
        texts = watchdog.fileDialogTexts;
        texts.replaceInStrings("&", "");
    } else {
        texts = contextMenuTexts(control(window, qPrintable(opened)));
    }
    for (const QString& text : italian)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
    for (const QString& text : english)
        QVERIFY2(!texts.contains(text), qPrintable(texts.join(" | ")));
}

GUI_TEST_MAIN(TestItalianWindows)
#include "tst_italian_windows.moc"
