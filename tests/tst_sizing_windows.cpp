// SPDX-License-Identifier: GPL-3.0-or-later
// The two sizing windows end to end: examples, clear action, sizing,
// recalculation, the change rule and the Rsa row.
#include "common/controls.h"
#include "expected_texts.h"
#include "gui_fixture.h"
#include "windows.h"

namespace sizing = calc::controls::sizing;

namespace {
const QString kSinkR = kSinkNeededResistances;
const QString kSinkP = kSinkNeededPowers;
const QString kBelow40 = kTaBelow40;
const char* const kRsaGroup[] = {"Label19", "Label20", "Label21", "Label22"};
} // namespace

class TestSizingWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void startsInItsInitialState_data();
    void startsInItsInitialState();
    void sizingAndRecalculation_data();
    void sizingAndRecalculation();
    void recalculatingAtOnceRefuses_data();
    void recalculatingAtOnceRefuses();
    void changeRule_data();
    void changeRule();
    void clearAfterRunKeepsRecalculationArmed_data();
    void clearAfterRunKeepsRecalculationArmed();
    void clearOnPowersWindowLeavesTc_data();
    void clearOnPowersWindowLeavesTc();
    void powerExampleAfterClearMissesRcs();
    void noSinkHidesRsaRowWithoutMovingAnything_data();
    void noSinkHidesRsaRowWithoutMovingAnything();
    void negativeRsaAfterHiddenRowShowsDisplayOnly();

  private:
    QWidget* open(const QString& form);
    bool rsaGroupShown(QWidget* window) const;
    void setField(QWidget* window, const char* name, const QString& text);
    ModalWatchdog watchdog;
};

QWidget* TestSizingWindows::open(const QString& form) {
    QWidget* window = form == "Form2" ? (createWindow("Form2")) : createWindow("Form3");
    window->show();
    return window;
}

bool TestSizingWindows::rsaGroupShown(QWidget* window) const {
    int shown = 0;
    for (const char* name : kRsaGroup)
        shown += control(window, name)->isVisible();
    if (shown != 0 && shown != 4)
        qFatal("the Rsa row is half shown");
    return shown == 4;
}

void TestSizingWindows::setField(QWidget* window, const char* name, const QString& text) {
    auto* field = control<QLineEdit>(window, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, text);
}

void TestSizingWindows::startsInItsInitialState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("rsaShown");
    QTest::newRow("thermal resistances")
        << "Form2" << kCaptionResistances << QColor(0x00, 0xC0, 0x00) << false;
    QTest::newRow("dissipable powers")
        << "Form3" << kCaptionPowers << QColor(0x00, 0x00, 0xFF) << true;
}

void TestSizingWindows::startsInItsInitialState() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(bool, rsaShown);

    QWidget* window = open(form);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->palette().color(QPalette::Window), background);
    QCOMPARE(rsaGroupShown(window), rsaShown);
    QVERIFY(!control(window, sizing::kRecalculate)->isEnabled());
    QVERIFY(control<QRadioButton>(window, sizing::kClear)->isChecked());
    QCOMPARE(textOf(window, sizing::kRcs), QString("1"));
    QCOMPARE(textOf(window, sizing::kTc), QString());
    QCOMPARE(textOf(window, sizing::kRsa), QString());
    QCOMPARE(control(window, sizing::kHint)->palette().color(QPalette::WindowText),
             form == "Form2" ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white));
}

void TestSizingWindows::sizingAndRecalculation_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("sizingNotices");
    QTest::addColumn<QString>("rsa");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("tj");
    QTest::addColumn<QString>("newTc");
    QTest::addColumn<QString>("newRsa");
    QTest::addColumn<QString>("newTj");

    QTest::newRow("Form2 2N3055") << "Form2"
                                  << "Option1" << QStringList{kSinkR} << "12.5"
                                  << "175"
                                  << "190"
                                  << "150"
                                  << "10.0"
                                  << "165";
    QTest::newRow("Form2 TBA800") << "Form2"
                                  << "Option2" << QStringList{kBelow40, kSinkR} << "30.6"
                                  << "79"
                                  << "100"
                                  << "60"
                                  << "19.3"
                                  << "81";
    QTest::newRow("Form3 2N3055") << "Form3"
                                  << "Option1" << QStringList{kSinkP} << "12.5"
                                  << "175"
                                  << "190"
                                  << "150"
                                  << "10.0"
                                  << "165";
    QTest::newRow("Form3 TBA800") << "Form3"
                                  << "Option2" << QStringList{kBelow40, kSinkP} << "30.6"
                                  << "79"
                                  << "100"
                                  << "60"
                                  << "19.3"
                                  << "81";
}

void TestSizingWindows::sizingAndRecalculation() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QStringList, sizingNotices);
    QFETCH(QString, rsa);
    QFETCH(QString, tc);
    QFETCH(QString, tj);
    QFETCH(QString, newTc);
    QFETCH(QString, newRsa);
    QFETCH(QString, newTj);

    QWidget* window = open(form);
    releaseOn(control(window, option.toLatin1()));
    QVERIFY(!control(window, sizing::kRecalculate)->isEnabled());
    clickOn(control(window, sizing::kCalculate));
    QCOMPARE(watchdog.takeTexts(), sizingNotices);
    QVERIFY(rsaGroupShown(window));
    QCOMPARE(textOf(window, sizing::kRsa), rsa);
    QCOMPARE(textOf(window, sizing::kTc), tc);
    QCOMPARE(textOf(window, sizing::kTj), tj);
    QVERIFY(control(window, sizing::kRecalculate)->isEnabled());

    setField(window, "Text8", newTc);
    clickOn(control(window, sizing::kRecalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    QCOMPARE(textOf(window, sizing::kRsa), newRsa);
    QCOMPARE(textOf(window, sizing::kTj), newTj);
    QVERIFY(!control(window, sizing::kRecalculate)->isEnabled());
}

void TestSizingWindows::recalculatingAtOnceRefuses_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("Form2") << "Form2";
    QTest::newRow("Form3") << "Form3";
}

void TestSizingWindows::recalculatingAtOnceRefuses() {
    QFETCH(QString, form);
    QWidget* window = open(form);
    releaseOn(control(window, sizing::kExample2N3055));
    clickOn(control(window, sizing::kCalculate));
    watchdog.take();
    clickOn(control(window, sizing::kRecalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kTcTooHigh});
    QCOMPARE(textOf(window, sizing::kRsa), QString());
    QCOMPARE(textOf(window, sizing::kTj), QString("Tj >= Tj max!"));
    QVERIFY(control(window, sizing::kRecalculate)->isEnabled()); // a refusal leaves it armed

    setField(window, "Text8", "50");
    clickOn(control(window, sizing::kRecalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kTcTooLow});
    QCOMPARE(textOf(window, sizing::kRsa), QString("Rsa negativa!"));
    QCOMPARE(textOf(window, sizing::kTj), QString());
    QVERIFY(rsaGroupShown(window));
}

void TestSizingWindows::changeRule_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("input");
    QTest::newRow("Form2 Text1") << "Form2"
                                 << "Text1";
    QTest::newRow("Form2 Text4") << "Form2"
                                 << "Text4";
    QTest::newRow("Form2 Text6") << "Form2"
                                 << "Text6";
    QTest::newRow("Form3 Text10") << "Form3"
                                  << "Text10";
    QTest::newRow("Form3 Text9") << "Form3"
                                 << "Text9";
    QTest::newRow("Form3 Text7") << "Form3"
                                 << "Text7";
    QTest::newRow("Form3 Text4") << "Form3"
                                 << "Text4";
    QTest::newRow("Form3 Text6") << "Form3"
                                 << "Text6";
}

void TestSizingWindows::changeRule() {
    QFETCH(QString, form);
    QFETCH(QString, input);
    QWidget* window = open(form);
    auto* recalculate = control(window, sizing::kRecalculate);
    releaseOn(control(window, sizing::kExample2N3055));
    clickOn(control(window, sizing::kCalculate));
    watchdog.take();
    QVERIFY(recalculate->isEnabled());

    typeInto(control<QLineEdit>(window, input.toLatin1()), "5");
    QVERIFY(!recalculate->isEnabled());
    typeInto(control<QLineEdit>(window, sizing::kTc), "0");
    QVERIFY(recalculate->isEnabled());
    // A program write counts too: the example data disarms it again.
    releaseOn(control(window, sizing::kExampleTBA800));
    QVERIFY(!recalculate->isEnabled());
}

void TestSizingWindows::clearAfterRunKeepsRecalculationArmed_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("missingPd");
    QTest::newRow("Form2") << "Form2" << kMissingPd;
    // The powers window clears Text6 after Text8: Command2 ends disarmed.
    QTest::newRow("Form3") << "Form3" << QString();
}

void TestSizingWindows::clearAfterRunKeepsRecalculationArmed() {
    QFETCH(QString, form);
    QFETCH(QString, missingPd);
    QWidget* window = open(form);
    releaseOn(control(window, sizing::kExample2N3055));
    clickOn(control(window, sizing::kCalculate));
    watchdog.take();
    releaseOn(control(window, sizing::kClear));

    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        QCOMPARE(field->text(), QString());
    QCOMPARE(textOf(window, sizing::kRsa), QString());
    QCOMPARE(textOf(window, sizing::kTj), QString());
    QVERIFY(rsaGroupShown(window));
    auto* recalculate = control(window, sizing::kRecalculate);
    QCOMPARE(recalculate->isEnabled(), !missingPd.isEmpty());
    if (recalculate->isEnabled()) {
        clickOn(recalculate);
        QCOMPARE(watchdog.takeTexts(), QStringList{missingPd});
    }
}

void TestSizingWindows::clearOnPowersWindowLeavesTc_data() {
    QTest::addColumn<QString>("rcs");
    QTest::addColumn<bool>("armed");
    QTest::newRow("Rcs held text") << "1" << false;
    QTest::newRow("Rcs already empty") << "" << true;
}

void TestSizingWindows::clearOnPowersWindowLeavesTc() {
    QFETCH(QString, rcs);
    QFETCH(bool, armed);
    QWidget* window = open("Form3");
    setField(window, "Text6", rcs);
    setField(window, "Text8", "120");
    releaseOn(control(window, sizing::kClear));
    QCOMPARE(control(window, sizing::kRecalculate)->isEnabled(), armed);
}

void TestSizingWindows::powerExampleAfterClearMissesRcs() {
    QWidget* window = open("Form3");
    releaseOn(control(window, sizing::kClear));
    releaseOn(control(window, sizing::kExample2N3055));
    QCOMPARE(textOf(window, sizing::kRcs), QString()); // the 2N3055 example leaves Rcs alone
    clickOn(control(window, sizing::kCalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kMissingRcsPowers});
    QCOMPARE(textOf(window, sizing::kTc), QString());
}

void TestSizingWindows::noSinkHidesRsaRowWithoutMovingAnything_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("tj");
    QTest::newRow("Form2") << "Form2" << QStringList{"Text1=20", "Text2=2", "Text3=150",
                                                     "Text4=50", "Text5=3", "Text6=1"}
                           << "84"
                           << "90";
    QTest::newRow("Form3") << "Form3" << QStringList{"Text10=150", "Text9=25", "Text7=25",
                                                     "Text1=2",    "Text5=10", "Text2=0.5",
                                                     "Text3=150",  "Text4=50", "Text6=1"}
                           << "75"
                           << "81";
}

void TestSizingWindows::noSinkHidesRsaRowWithoutMovingAnything() {
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QString, tc);
    QFETCH(QString, tj);
    QWidget* window = open(form);
    releaseOn(control(window, sizing::kExample2N3055));
    clickOn(control(window, sizing::kCalculate)); // the heat-sink branch shows the row
    watchdog.take();
    QApplication::processEvents(); // the window grown for its plot
    const QRect tjPlace = control(window, sizing::kTj)->geometry();
    const QRect hintPlace = control(window, sizing::kHint)->geometry();

    for (const QString& assignment : fields) {
        const QStringList parts = assignment.split('=');
        setField(window, parts[0].toLatin1(), parts[1]);
    }
    clickOn(control(window, sizing::kCalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kNoSink});
    QVERIFY(!rsaGroupShown(window));
    QCOMPARE(textOf(window, sizing::kTc), tc);
    QCOMPARE(textOf(window, sizing::kTj), tj);
    QVERIFY(control(window, sizing::kRecalculate)->isEnabled());
    QApplication::processEvents();
    QCOMPARE(control(window, sizing::kTj)->geometry(), tjPlace);
    QCOMPARE(control(window, sizing::kHint)->geometry(), hintPlace);
}

void TestSizingWindows::negativeRsaAfterHiddenRowShowsDisplayOnly() {
    QWidget* window = open("Form3");
    for (const auto& [name, text] : {std::pair{"Text10", "150"},
                                     {"Text9", "25"},
                                     {"Text7", "25"},
                                     {"Text1", "2"},
                                     {"Text5", "10"},
                                     {"Text2", "0.5"},
                                     {"Text3", "150"},
                                     {"Text4", "50"}})
        setField(window, name, text);
    clickOn(control(window, sizing::kCalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kNoSink});
    setField(window, "Text8", "40");
    clickOn(control(window, sizing::kRecalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{kTcTooLow});
    QVERIFY(control(window, sizing::kRsa)->isVisible());
    QCOMPARE(textOf(window, sizing::kRsa), QString("Rsa negativa!"));
    for (const char* name : {"Label20", "Label21", "Label22"})
        QVERIFY(!control(window, name)->isVisible());
}

GUI_TEST_MAIN(TestSizingWindows)
#include "tst_sizing_windows.moc"
