// SPDX-License-Identifier: GPL-3.0-or-later
// The losses handed on: each command of the losses window asks the face to
// open its calculator's design with the device's path and the Pd shown, or
// says what to calculate first; the design opened says where Pd came from in
// its record until Pd is edited; a design would replace typing only after
// the question.
#include "common/controls.h"
#include "engine/navigation.h"
#include "engine/texts.h"
#include "fake_face.h"
#include "files/design_file.h"
#include "losses/losses_controls.h"
#include "losses/losses_texts.h"
#include "program/calculators.h"

#include <QtTest>

#include <map>
#include <memory>

namespace c = calc::controls::losses;
namespace v = calc::controls::verification;
namespace text = calc::losses_text;

namespace {

// The worked case of the exponential Rds(on) law, 1.75 times at 120 °C,
// 15 A through 50 mΩ at 25 °C, on Rjc 1 + Rcs 0.5 + Rsa 2.5 = 4 °C/W from
// 50 °C: it settles at 137.1 °C losing 21.8 W (137.09 °C and 21.77 W by
// hand); at Tj max 175 °C it loses 11.25 × 1.75^(150/95) = 27.22 W, shown
// 27.3.
void typeWorkedCase(FakeFace& face) {
    const std::pair<calc::Name, const char*> typed[] = {{c::kDevice, "mosfet_conducting"},
                                                        {c::kCurrentRms, "15"},
                                                        {c::kRds25, "50"},
                                                        {c::kHotTj, "120"},
                                                        {c::kRdsHot, "87.5"},
                                                        {c::kTa, "50"},
                                                        {c::kTjMax, "175"},
                                                        {c::kRjc, "1"},
                                                        {c::kRcs, "0.5"},
                                                        {c::kRsa, "2.5"}};
    for (const auto& [field, value] : typed)
        face.type(field, value);
}

// The designs the face was asked to open, in order.
std::vector<std::string> designsAsked(const FakeFace& face) {
    std::vector<std::string> designs;
    constexpr std::string_view kOp = "design text=";
    for (const std::string& line : face.log)
        if (line.starts_with(kOp))
            designs.push_back(line.substr(kOp.size()));
    return designs;
}

std::string notices(const FakeFace& face) {
    std::string all;
    for (const std::string& notice : face.notices())
        all += notice + "\n";
    return all;
}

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
    FakeFace& window(const calc::Blueprint& calculator) {
        openOrRaise(calculator);
        return *windows.at(&calculator);
    }
    std::map<const calc::Blueprint*, std::unique_ptr<FakeFace>> windows;
};

// The verification opened as the desktop and the page open a design.
std::unique_ptr<FakeFace> verificationOpenedWith(const std::string& file) {
    const calc::design::Opened opened = calc::design::read(file);
    if (opened.calculator != &calc::kVerification)
        return nullptr;
    auto face = std::make_unique<FakeFace>(calc::kVerification);
    face->calculator.openDesign(opened.fields, opened.origin);
    return face;
}

std::vector<std::string> recordNotices(FakeFace& face) {
    face.calculator.commandPressed(v::kCalculate);
    const auto record = face.calculator.currentRecord();
    return record ? record->notices : std::vector<std::string>{std::string("no record")};
}

} // namespace

class TestLossesHandOff : public QObject {
    Q_OBJECT

  private slots:
    void aShownResultOpensItsCalculator_data();
    void aShownResultOpensItsCalculator();
    void withoutAResultANoticeSaysWhatToCalculate_data();
    void withoutAResultANoticeSaysWhatToCalculate();
    void aRunawayHasNoPdToHandOn();
    void theRecordSaysWherePdCameFromUntilPdIsEdited();
    void theOriginOutlivesALanguageChange();
    void theQuestionComesWhenTypingWouldBeLost();
    void aDesignSaysWherePdCameFromOnlyAsText_data();
    void aDesignSaysWherePdCameFromOnlyAsText();
};

void TestLossesHandOff::aShownResultOpensItsCalculator_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("pdField");
    QTest::addColumn<QString>("pd");
    QTest::addColumn<QString>("rjcField");
    QTest::addColumn<QString>("at");
    const auto add = [](const char* name, calc::Name command, calc::Name calculated,
                        const calc::Blueprint& opens, const char* pdField, const char* pd,
                        const char* rjcField, const char* at) {
        QTest::newRow(name) << QString(command.data()) << QString(calculated.data())
                            << QString(opens.inDesign.data()) << pdField << pd << rjcField << at;
    };
    add("verification at the working Tj", c::kToVerification, c::kWorkingTj, calc::kVerification,
        "Text2", "21.8", "Text5", "137.1");
    add("verification after a sizing", c::kToVerification, c::kSize, calc::kVerification, "Text2",
        "27.3", "Text5", "175.0");
    add("resistances at the working Tj", c::kToResistanceSizing, c::kWorkingTj,
        calc::kResistanceSizing, "Text2", "21.8", "Text5", "137.1");
    add("several devices after a sizing", c::kToSeveralDevices, c::kSize, calc::kSharedSink,
        "Device1Pd", "27.3", "Device1Rjc", "175.0");
    add("board copper at the working Tj", c::kToBoardCopper, c::kWorkingTj, calc::kBoardCopper,
        "PdField", "21.8", "RjcField", "137.1");
}

void TestLossesHandOff::aShownResultOpensItsCalculator() {
    QFETCH(QString, command);
    QFETCH(QString, calculated);
    QFETCH(QString, opens);
    QFETCH(QString, pdField);
    QFETCH(QString, pd);
    QFETCH(QString, rjcField);
    QFETCH(QString, at);
    FakeFace face(calc::kLosses);
    typeWorkedCase(face);
    face.calculator.commandPressed(calculated.toStdString());
    const calc::FieldTexts typed = face.calculator.design();
    face.calculator.commandPressed(command.toStdString());
    QCOMPARE(notices(face), std::string());
    const auto designs = designsAsked(face);
    QCOMPARE(designs.size(), size_t(1));
    // Handing on changes nothing in the losses window.
    QCOMPARE(face.calculator.design(), typed);
    QVERIFY(face.calculator.currentRecord());

    const calc::design::Opened opened = calc::design::read(designs[0]);
    QCOMPARE(opened.notice, std::string());
    QVERIFY(opened.calculator);
    QCOMPARE(QString(opened.calculator->inDesign.data()), opens);
    QCOMPARE(opened.fields.at(pdField.toStdString()), pd.toStdString());
    QCOMPARE(opened.fields.at(rjcField.toStdString()), std::string("1"));
    QVERIFY(opened.origin);
    QCOMPARE(opened.origin->field, pdField.toStdString());
    const std::string& sentence = opened.origin->sentence;
    QVERIFY2(sentence.find(pd.toStdString() + " W") != std::string::npos, sentence.c_str());
    QVERIFY2(sentence.find(at.toStdString() + " °C") != std::string::npos, sentence.c_str());
}

void TestLossesHandOff::withoutAResultANoticeSaysWhatToCalculate_data() {
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("changedSince");
    QTest::newRow("nothing calculated") << false << false;
    QTest::newRow("data changed since") << true << true;
}

void TestLossesHandOff::withoutAResultANoticeSaysWhatToCalculate() {
    QFETCH(bool, calculated);
    QFETCH(bool, changedSince);
    FakeFace face(calc::kLosses);
    typeWorkedCase(face);
    if (calculated)
        face.calculator.commandPressed(c::kWorkingTj);
    if (changedSince)
        face.type(c::kCurrentRms, "14");
    face.log.clear();
    for (calc::Name command :
         {c::kToVerification, c::kToResistanceSizing, c::kToSeveralDevices, c::kToBoardCopper}) {
        face.calculator.commandPressed(command);
        QCOMPARE(face.notices().back(), std::string(text::kNothingToCarry));
    }
    QCOMPARE(face.notices().size(), size_t(4));
    QVERIFY(designsAsked(face).empty());
    QCOMPARE(face.fields.at(std::string(c::kCurrentRms)), changedSince ? "14" : "15");
}

void TestLossesHandOff::aRunawayHasNoPdToHandOn() {
    FakeFace face(calc::kLosses);
    typeWorkedCase(face);
    // 11.25 W at 25 °C runs away above 13.47 W: 20 A is 20 W at 25 °C.
    face.type(c::kCurrentRms, "20");
    face.calculator.commandPressed(c::kWorkingTj);
    face.log.clear();
    face.calculator.commandPressed(c::kToVerification);
    QCOMPARE(notices(face), std::string(text::kRunawayNotCarried) + "\n");
    QVERIFY(designsAsked(face).empty());
    // After a sizing its worst losses go on.
    face.calculator.commandPressed(c::kSize);
    face.log.clear();
    face.calculator.commandPressed(c::kToVerification);
    QCOMPARE(notices(face), std::string());
    QCOMPARE(designsAsked(face).size(), size_t(1));
}

void TestLossesHandOff::theRecordSaysWherePdCameFromUntilPdIsEdited() {
    FakeFace losses(calc::kLosses);
    typeWorkedCase(losses);
    losses.calculator.commandPressed(c::kWorkingTj);
    losses.calculator.commandPressed(c::kToVerification);
    const auto designs = designsAsked(losses);
    QCOMPARE(designs.size(), size_t(1));
    const auto face = verificationOpenedWith(designs[0]);
    QVERIFY(face);
    QCOMPARE(face->fields.at(std::string(v::kPd)), std::string("21.8"));
    const std::string sentence = face->calculator.origin()->sentence;
    QVERIFY(sentence.starts_with("Pd dalle perdite e temperatura di lavoro: 21.8 W"));
    QCOMPARE(recordNotices(*face).front(), sentence);
    // Another datum changed is still the same Pd.
    face->type(v::kTa, "45");
    QCOMPARE(recordNotices(*face).front(), sentence);
    // Pd edited is the user's own, even typed back as it was.
    face->type(v::kPd, "21");
    face->type(v::kPd, "21.8");
    for (const std::string& notice : recordNotices(*face))
        QVERIFY2(notice != sentence, notice.c_str());
    QVERIFY(!face->calculator.origin());
}

void TestLossesHandOff::theOriginOutlivesALanguageChange() {
    FakeFace losses(calc::kLosses);
    typeWorkedCase(losses);
    losses.calculator.commandPressed(c::kWorkingTj);
    losses.calculator.commandPressed(c::kToVerification);
    const auto face = verificationOpenedWith(designsAsked(losses).at(0));
    QVERIFY(face);
    face->calculator.commandPressed(v::kCalculate);
    FakeFace again(calc::kVerification);
    face->calculator.replayInto(again.calculator);
    QCOMPARE(again.calculator.origin(), face->calculator.origin());
    const auto replayed = again.calculator.currentRecord();
    const auto first = face->calculator.currentRecord();
    QVERIFY(replayed && first);
    QCOMPARE(replayed->notices, first->notices);
    QCOMPARE(first->notices.front(), face->calculator.origin()->sentence);
    // The losses window made again does not ask for the design once more.
    FakeFace lossesAgain(calc::kLosses);
    losses.calculator.replayInto(lossesAgain.calculator);
    QVERIFY(designsAsked(lossesAgain).empty());
}

void TestLossesHandOff::theQuestionComesWhenTypingWouldBeLost() {
    FakeDesktop desktop;
    FakeFace& losses = desktop.window(calc::kLosses);
    losses.calculator.optionActivated(c::kExampleBuck);
    losses.calculator.commandPressed(c::kWorkingTj);
    // An example is one press away: nothing typed would be lost.
    QCOMPARE(calc::questionBeforeDesign(desktop, calc::kMainWindow), std::string());
    losses.type(c::kRsa, "12");
    losses.calculator.commandPressed(c::kWorkingTj);
    const std::string question = calc::questionBeforeDesign(desktop, calc::kMainWindow);
    QVERIFY2(question.find(text::kCaption) != std::string::npos, question.c_str());
    // The target holding typing is asked about too.
    losses.calculator.optionActivated(c::kExampleBuck);
    desktop.window(calc::kVerification).type(v::kPd, "3");
    const std::string aboutTarget = calc::questionBeforeDesign(desktop, calc::kMainWindow);
    QVERIFY2(aboutTarget.find("Verifica con dissipatore") != std::string::npos,
             aboutTarget.c_str());
}

void TestLossesHandOff::aDesignSaysWherePdCameFromOnlyAsText_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("kept");
    const std::string notText = calc::fillFormula(calc::text::design::kNotText, {"pdOrigin"});
    const std::string control =
        calc::fillFormula(calc::text::design::kControlCharacter, {"pdOrigin"});
    QTest::newRow("none, as older designs") << ""
                                            << "" << false;
    QTest::newRow("a sentence") << R"(, "pdOrigin": "Pd dal banco: 3 W")"
                                << "" << true;
    QTest::newRow("a number") << R"(, "pdOrigin": 3)" << notText.c_str() << false;
    QTest::newRow("a line end") << R"(, "pdOrigin": "Pd\ndal banco")" << control.c_str() << false;
}

void TestLossesHandOff::aDesignSaysWherePdCameFromOnlyAsText() {
    QFETCH(QString, origin);
    QFETCH(QString, notice);
    QFETCH(bool, kept);
    const std::string file = R"({"format": "calvento-design", "version": 2, "calculator": )"
                             R"("verification", "fields": {"Pd": "3", "Ta": "40"})" +
                             origin.toStdString() + "}";
    const calc::design::Opened opened = calc::design::read(file);
    QCOMPARE(QString::fromStdString(opened.notice), notice);
    QCOMPARE(opened.origin.has_value(), kept);
    if (kept) {
        QCOMPARE(opened.origin->field, std::string(v::kPd));
        QCOMPARE(opened.origin->sentence, std::string("Pd dal banco: 3 W"));
    }
}

QTEST_GUILESS_MAIN(TestLossesHandOff)
#include "tst_losses_handoff.moc"
