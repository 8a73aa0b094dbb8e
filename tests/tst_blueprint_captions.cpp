// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of each calculator's blueprint: every one belongs to a control
// that both faces build from the blueprint, so that neither face has a caption
// left over to place by a rule of its own.
#include "engine/blueprint.h"
#include "program/calculators.h"

#include <QtTest>

#include <set>
#include <string_view>

Q_DECLARE_METATYPE(const calc::Blueprint*)

namespace {

// The controls a face builds and captions from the blueprint alone.
std::set<std::string_view> captionedControls(const calc::Blueprint& b) {
    std::set<std::string_view> controls = {b.clear.option, b.close, b.changeRule.hint};
    if (!b.introduction.empty())
        controls.insert(b.introduction);
    for (const calc::Example& example : b.examples)
        controls.insert(example.option);
    for (const calc::Action& action : b.actions)
        controls.insert(action.command);
    for (const auto rows : {b.inputs, b.results})
        for (const calc::Row& row : rows)
            for (calc::Name control : {row.heading, row.group})
                if (!control.empty())
                    controls.insert(control);
    return controls;
}

} // namespace

class TestBlueprintCaptions : public QObject {
    Q_OBJECT

  private slots:
    void everyCaptionBelongsToABuiltControl_data() {
        QTest::addColumn<const calc::Blueprint*>("blueprint");
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            QTest::newRow(choice.opens->form.data()) << choice.opens;
    }

    void everyCaptionBelongsToABuiltControl() {
        QFETCH(const calc::Blueprint*, blueprint);
        const std::set<std::string_view> controls = captionedControls(*blueprint);
        for (const calc::Caption& caption : blueprint->captions)
            QVERIFY2(controls.contains(caption.control),
                     qPrintable(QString::fromUtf8(caption.control.data(),
                                                  qsizetype(caption.control.size()))));
    }

    // The introduction is a caption: a face shows its text under the title.
    void anIntroductionHasItsText_data() { everyCaptionBelongsToABuiltControl_data(); }

    void anIntroductionHasItsText() {
        QFETCH(const calc::Blueprint*, blueprint);
        if (blueprint->introduction.empty())
            return;
        int captions = 0;
        for (const calc::Caption& caption : blueprint->captions)
            captions += caption.control == blueprint->introduction && !caption.text.empty();
        QCOMPARE(captions, 1);
    }

    // Which calculators have one is the blueprint's to say: those whose
    // window opens with a text before its options.
    void theCalculatorsWithAnIntroduction() {
        QStringList introduced;
        for (const calc::Choice& choice : calc::kMainWindow.choices)
            if (!choice.opens->introduction.empty())
                introduced << QString::fromUtf8(choice.opens->form.data(),
                                                qsizetype(choice.opens->form.size()));
        QCOMPARE(introduced, (QStringList{"Form4", "Form5", "Form6", "Form7", "Form8"}));
    }
};

QTEST_GUILESS_MAIN(TestBlueprintCaptions)
#include "tst_blueprint_captions.moc"
