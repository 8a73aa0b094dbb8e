// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's choice of a calculator, without any GUI: the first three
// calculators' windows are discarded with their data when another option
// closes them; every later one keeps what was typed for the session and opens
// again as it was left.
#include "board_copper/board_copper_controls.h"
#include "common/controls.h"
#include "engine/navigation.h"
#include "fake_face.h"
#include "program/calculators.h"
#include "pulsed_load/pulsed_load_controls.h"

#include <QtTest>

#include <map>
#include <memory>

namespace pulsed = calc::controls::pulsed;
namespace copper = calc::controls::board_copper;
namespace verification = calc::controls::verification;

namespace {

// A face's windows, each a FakeFace, as a face's desktop holds them.
class FakeDesktop final : public calc::Desktop {
  public:
    bool isOpen(const calc::Blueprint& calculator) const override {
        return windows.contains(&calculator);
    }
    bool isBusy(const calc::Blueprint& calculator) const override {
        return windows.at(&calculator)->calculator.busy();
    }
    void close(const calc::Blueprint& calculator) override { windows.erase(&calculator); }
    void openOrRaise(const calc::Blueprint& calculator) override {
        if (!isOpen(calculator))
            windows[&calculator] = std::make_unique<FakeFace>(calculator);
    }
    bool holdsUnsavedTyping(const calc::Blueprint& calculator) const override {
        return windows.at(&calculator)->calculator.holdsUnsavedTyping();
    }
    calc::Calculator::Typing typing(const calc::Blueprint& calculator) const override {
        return windows.at(&calculator)->calculator.typing();
    }
    void resume(const calc::Blueprint& calculator, const calc::Calculator::Typing& left) override {
        windows.at(&calculator)->calculator.resume(left);
    }

    FakeFace& window(const calc::Blueprint& calculator) { return *windows.at(&calculator); }

    std::map<const calc::Blueprint*, std::unique_ptr<FakeFace>> windows;
};

calc::Name optionOf(const calc::Blueprint& calculator) {
    return calc::optionOpening(calc::kMainWindow, calculator);
}

QString fieldOf(FakeFace& face, calc::Name field) {
    return QString::fromStdString(face.fields[std::string(field)]);
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

  private slots:
    void pulsedLoadComesBackAsLeft();
    void boardCopperKeepsItsListChoice();
    void firstThreeOpenEmptyAgain();
    void exitDiscardsWhatWasTyped();
};

void TestNavigation::pulsedLoadComesBackAsLeft() {
    FakeDesktop desktop;
    calc::TypingLeft left;
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kPulsedLoad), left));
    FakeFace& typed = desktop.window(calc::kPulsedLoad);
    typed.calculator.commandPressed(pulsed::kAddStage); // a fifth pair shown
    typed.type(pulsed::kStages[4].r, "0.7");
    typed.type(pulsed::kToAmbient, calc::kToggleOn);
    typed.type(pulsed::kCurvePoints, "1e-5;0.01\n1e-3;0.2");
    typed.type(pulsed::kPpk, "40");

    QVERIFY(
        calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kVerification), left));
    QVERIFY(!desktop.isOpen(calc::kPulsedLoad));
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kPulsedLoad), left));

    FakeFace& again = desktop.window(calc::kPulsedLoad);
    QCOMPARE(again.visible[std::string(pulsed::kStages[4].group)], true);
    QCOMPARE(fieldOf(again, pulsed::kStages[4].r), QString("0.7"));
    QCOMPARE(fieldOf(again, pulsed::kToAmbient), QString("1"));
    QCOMPARE(fieldOf(again, pulsed::kCurvePoints), QString("1e-5;0.01\n1e-3;0.2"));
    QCOMPARE(fieldOf(again, pulsed::kPpk), QString("40"));
    QCOMPARE(fieldOf(again, pulsed::kRcs), QString("1"));
    // Still typing not kept: a design opened over it is asked about.
    QVERIFY(again.calculator.holdsUnsavedTyping());
}

void TestNavigation::boardCopperKeepsItsListChoice() {
    FakeDesktop desktop;
    calc::TypingLeft left;
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kBoardCopper), left));
    desktop.window(calc::kBoardCopper).type(copper::kCurve, "dpak-ti");
    desktop.window(calc::kBoardCopper).type(copper::kPd, "1.5");
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kSharedSink), left));
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kBoardCopper), left));
    QCOMPARE(fieldOf(desktop.window(calc::kBoardCopper), copper::kCurve), QString("dpak-ti"));
    QCOMPARE(fieldOf(desktop.window(calc::kBoardCopper), copper::kPd), QString("1.5"));
}

void TestNavigation::firstThreeOpenEmptyAgain() {
    FakeDesktop desktop;
    calc::TypingLeft left;
    QVERIFY(
        calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kVerification), left));
    desktop.window(calc::kVerification).type(verification::kRsa, "15");
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kPulsedLoad), left));
    QVERIFY(left.empty());
    QVERIFY(
        calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kVerification), left));
    QCOMPARE(fieldOf(desktop.window(calc::kVerification), verification::kRsa), QString());
}

void TestNavigation::exitDiscardsWhatWasTyped() {
    FakeDesktop desktop;
    calc::TypingLeft left;
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kPulsedLoad), left));
    desktop.window(calc::kPulsedLoad).type(pulsed::kPpk, "40");
    desktop.close(calc::kPulsedLoad); // "Esci"
    QVERIFY(calc::chooseCalculator(desktop, calc::kMainWindow, optionOf(calc::kPulsedLoad), left));
    QCOMPARE(fieldOf(desktop.window(calc::kPulsedLoad), pulsed::kPpk), QString());
}

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
