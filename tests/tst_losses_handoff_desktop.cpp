// SPDX-License-Identifier: GPL-3.0-or-later
// The losses handed on, on the desktop: each command of the losses window
// opens its calculator as a design file opens, the losses window closing as
// the main window's rule closes it, with the device's path and Pd filled in;
// typing not kept is asked about first, and kept unless the user opens.
#include "common/controls.h"
#include "design_files.h"
#include "engine/texts.h"
#include "files/design_file.h"
#include "gui_fixture.h"
#include "losses/losses_controls.h"
#include "losses/losses_texts.h"
#include "program/calculators.h"
#include "several_devices/shared_sink_controls.h"
#include "windows.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace c = calc::controls::losses;

namespace {

const calc::Choice& choiceOf(const calc::Blueprint& calculator) {
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (choice.opens == &calculator)
            return choice;
    qFatal("no option opens %s", calculator.form.data());
}

view::CalculatorWindow* openThrough(const calc::Blueprint& calculator) {
    view::chooseCalculator(choiceOf(calculator).option);
    view::CalculatorWindow* window = view::openCalculator(calculator);
    if (!window || !QTest::qWaitForWindowActive(window))
        qFatal("the calculator did not open");
    return window;
}

// The losses window after the IRFZ44N buck example and its working Tj:
// 82.4 °C and 1.91 W (1.9009 W by hand, rounded up).
view::CalculatorWindow* lossesAtWorkingTj() {
    view::CalculatorWindow* losses = openThrough(calc::kLosses);
    releaseOn(control(losses, c::kExampleBuck));
    clickOn(control(losses, c::kWorkingTj));
    return losses;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestLossesHandOffDesktop : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void aCommandOpensItsCalculatorWithPd_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<const calc::Blueprint*>("opens");
        QTest::addColumn<QString>("pdField");
        QTest::addColumn<QString>("taField");
        QTest::newRow("verification")
            << QString(c::kToVerification.data()) << &calc::kVerification << "Text2"
            << "Text4";
        QTest::newRow("sizing from resistances")
            << QString(c::kToResistanceSizing.data()) << &calc::kResistanceSizing << "Text2"
            << "Text4";
        QTest::newRow("several devices")
            << QString(c::kToSeveralDevices.data()) << &calc::kSharedSink << "Device1Pd"
            << "TaField";
        QTest::newRow("board copper")
            << QString(c::kToBoardCopper.data()) << &calc::kBoardCopper << "PdField"
            << "TaField";
    }
    void aCommandOpensItsCalculatorWithPd() {
        QFETCH(QString, command);
        QFETCH(const calc::Blueprint*, opens);
        QFETCH(QString, pdField);
        QFETCH(QString, taField);
        QPointer<view::CalculatorWindow> losses = lossesAtWorkingTj();
        clickOn(control(losses, command.toStdString()));
        QTRY_VERIFY(view::openCalculator(*opens));
        QTRY_VERIFY(!losses);
        view::CalculatorWindow* target = view::openCalculator(*opens);
        QVERIFY(QTest::qWaitForWindowActive(target));
        QCOMPARE(textOf(target, pdField.toStdString()), QString("1.91"));
        QCOMPARE(textOf(target, taField.toStdString()), QString("50"));
        // Opened as a design: nothing typed yet that a design would replace.
        QVERIFY(!target->holdsUnsavedTyping());
        QCOMPARE(watchdog.takeTexts(), QStringList());
    }

    // The verification's record says where its Pd came from.
    void theRecordSaysWherePdCameFrom() {
        QPointer<view::CalculatorWindow> losses = lossesAtWorkingTj();
        clickOn(control(losses, c::kToVerification));
        QTRY_VERIFY(view::openCalculator(calc::kVerification));
        view::CalculatorWindow* target = view::openCalculator(calc::kVerification);
        QVERIFY(QTest::qWaitForWindowActive(target));
        clickOn(control(target, calc::controls::verification::kCalculate));
        QApplication::clipboard()->clear();
        pressKeys(target, QKeyCombination(Qt::CTRL, Qt::Key_C));
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains("Pd dalle perdite e temperatura di lavoro: 1.91 W") &&
                     copied.contains("alla Tj di lavoro di 82.4 °C"),
                 qPrintable(copied));
        // Saved, the design still says so, until Pd is edited.
        QTemporaryDir folder;
        const QString path = folder.filePath("verifica.calvento");
        QVERIFY(target->saveDesignTo(path));
        const auto saved = calc::design::read(readAll(path).toStdString());
        QVERIFY(saved.origin);
        QCOMPARE(saved.origin->sentence, target->origin()->sentence);
        auto* pd = control<QLineEdit>(target, calc::controls::verification::kPd);
        pd->clear();
        typeInto(pd, "2");
        QVERIFY(target->saveDesignTo(path));
        QVERIFY(!readAll(path).contains("pdOrigin"));
    }

    // Typing not kept in the losses window is asked about; kept, nothing
    // else opens, and opened, the target comes with Pd.
    void theQuestionComesFirst() {
        QPointer<view::CalculatorWindow> losses = lossesAtWorkingTj();
        auto* rsa = control<QLineEdit>(losses, c::kRsa);
        rsa->clear();
        typeInto(rsa, "12");
        clickOn(control(losses, c::kWorkingTj));
        clickOn(control(losses, c::kToVerification));
        QList<SeenNotice> kept;
        QTRY_VERIFY((kept += watchdog.take()).size() == 1);
        QVERIFY2(kept[0].text.contains(QString::fromUtf8(calc::losses_text::kCaption)),
                 qPrintable(kept[0].text));
        QApplication::processEvents();
        QVERIFY(losses && losses->isVisible());
        QVERIFY(!view::openCalculator(calc::kVerification));

        watchdog.answerQuestion(QString::fromUtf8(calc::text::design::kReplaceOpen));
        clickOn(control(losses, c::kToVerification));
        QTRY_VERIFY(view::openCalculator(calc::kVerification));
        QCOMPARE(watchdog.take().size(), 1);
        QTRY_VERIFY(!losses);
        // On Rsa 12 the IRFZ44N settles cooler, and loses less.
        view::CalculatorWindow* target = view::openCalculator(calc::kVerification);
        QCOMPARE(textOf(target, calc::controls::verification::kRsa), QString("12"));
        QVERIFY(textOf(target, calc::controls::verification::kPd).toDouble() < 1.91);
    }

  private:
    ModalWatchdog watchdog;
};

GUI_TEST_MAIN(TestLossesHandOffDesktop)
#include "tst_losses_handoff_desktop.moc"
