// SPDX-License-Identifier: GPL-3.0-or-later
// The verification window, end to end with mouse and keyboard.
#include "common/controls.h"
#include "expected_texts.h"
#include "gui_fixture.h"
#include "windows.h"

namespace field = calc::controls::verification;

class TestVerificationWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietOffscreenWarnings(); }
    void init();
    void cleanup() { GUI_TEST_CLEANUP(watchdog); }

    void startsEmpty();
    void examplesFillFieldsInOrder_data();
    void examplesFillFieldsInOrder();
    void calculates_data();
    void calculates();
    void exampleKeepsPreviousResults();
    void clearEmptiesEverything();
    void missingFieldShowsTheRealNotice();
    void typedValuesAreUsed();
    void exitClosesTheWindow();

  private:
    ModalWatchdog watchdog;
    QPointer<view::CalculatorWindow> window;
};

void TestVerificationWindow::init() {
    window = createCalculator("Form4");
    window->show();
}

void TestVerificationWindow::startsEmpty() {
    QCOMPARE(window->windowTitle(), QString(kCaptionVerification));
    for (std::string_view name :
         {field::kRsa, field::kPd, field::kTa, field::kRjc, field::kTj, field::kTc})
        QCOMPARE(textOf(window, name), QString());
    QCOMPARE(textOf(window, field::kRcs), QString("1"));
    QVERIFY(control<QRadioButton>(window, field::kClear)->isChecked());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
}

void TestVerificationWindow::examplesFillFieldsInOrder_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("2N3055") << "Option1"
                            << QStringList{"Text1=5", "Text2=10", "Text4=40", "Text5=1.5",
                                           "Text6=1"};
    QTest::newRow("TBA800") << "Option2"
                            << QStringList{"Text1=15", "Text2=1.72", "Text4=25", "Text5=12",
                                           "Text6=1"};
}

void TestVerificationWindow::examplesFillFieldsInOrder() {
    QFETCH(QString, option);
    QFETCH(QStringList, writes);

    QStringList seen;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this,
                [&seen, field](const QString& text) { seen << field->objectName() + '=' + text; });
    releaseOn(control(window, option.toLatin1()));
    writes.removeAll("Text6=1"); // it already holds "1": not a change
    QCOMPARE(seen, writes);
    QCOMPARE(textOf(window, field::kRcs), QString("1"));
}

void TestVerificationWindow::calculates_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("tj");
    QTest::addColumn<QString>("tc");
    QTest::newRow("2N3055") << "Option1"
                            << "115"
                            << "100";
    QTest::newRow("TBA800") << "Option2"
                            << "73"
                            << "53";
}

void TestVerificationWindow::calculates() {
    QFETCH(QString, option);
    QFETCH(QString, tj);
    QFETCH(QString, tc);
    releaseOn(control(window, option.toLatin1()));
    clickOn(control(window, field::kCalculate));
    QCOMPARE(watchdog.takeTexts(), QStringList{});
    QCOMPARE(textOf(window, field::kTj), tj);
    QCOMPARE(textOf(window, field::kTc), tc);
}

void TestVerificationWindow::exampleKeepsPreviousResults() {
    releaseOn(control(window, field::kExample2N3055));
    clickOn(control(window, field::kCalculate));
    releaseOn(control(window, field::kExampleTBA800));
    QCOMPARE(textOf(window, field::kRsa), QString("15"));
    QCOMPARE(textOf(window, field::kTj), QString("115"));
    QCOMPARE(textOf(window, field::kTc), QString("100"));
    clickOn(control(window, field::kCalculate));
    QCOMPARE(textOf(window, field::kTj), QString("73"));
    QCOMPARE(textOf(window, field::kTc), QString("53"));
}

void TestVerificationWindow::clearEmptiesEverything() {
    releaseOn(control(window, field::kExample2N3055));
    clickOn(control(window, field::kCalculate));
    releaseOn(control(window, field::kClear));
    for (std::string_view name :
         {field::kRsa, field::kPd, field::kTa, field::kRjc, field::kRcs, field::kTj, field::kTc})
        QCOMPARE(textOf(window, name), QString());
}

void TestVerificationWindow::missingFieldShowsTheRealNotice() {
    releaseOn(control(window, field::kExample2N3055));
    clickOn(control(window, field::kCalculate));
    control<QLineEdit>(window, field::kRsa)->clear();
    clickOn(control(window, field::kCalculate));

    const QList<SeenNotice> notices = watchdog.take();
    QCOMPARE(notices.size(), 1);
    const SeenNotice& notice = notices.first();
    const QString text = kMissingRsa;
    QCOMPARE(notice.caption, QString("Calvento"));
    QCOMPARE(notice.text, text);
    QCOMPARE(notice.buttonCount, 1);
    QVERIFY(notice.okButton);
    QCOMPARE(notice.icon, QMessageBox::NoIcon);
    QVERIFY(notice.applicationModal);
    QCOMPARE(window->Msg, text);
    // The displays keep what the previous run wrote.
    QCOMPARE(textOf(window, field::kTj), QString("115"));
}

void TestVerificationWindow::typedValuesAreUsed() {
    releaseOn(control(window, field::kExample2N3055));
    auto* rsa = control<QLineEdit>(window, field::kRsa);
    rsa->clear();
    typeInto(rsa, "15.5");
    auto* ta = control<QLineEdit>(window, field::kTa);
    ta->clear();
    typeInto(ta, "25");
    auto* rjc = control<QLineEdit>(window, field::kRjc);
    rjc->clear();
    typeInto(rjc, "1");
    clickOn(control(window, field::kCalculate));
    QCOMPARE(
        watchdog.takeTexts(),
        QStringList{
            "Temperature della giunzione uguali a 200 °C sono al limite di funzionamento. Per abbassare Tj: diminuisci Rsa! (dissipatore più grande)"});
    QCOMPARE(textOf(window, field::kTj), QString("200"));
    QCOMPARE(textOf(window, field::kTc), QString("190"));
}

void TestVerificationWindow::exitClosesTheWindow() {
    clickOn(control(window, field::kClose));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

GUI_TEST_MAIN(TestVerificationWindow)
#include "tst_verification_window.moc"
