#include "form2.h"

#include "appearance.h"
#include "commands.h"
#include "texts.h"

Form2::Form2() {
    ui.setupUi(this);
    view::setButtonColour(ui.Command1, view::kGreen);
    view::setTextColour(ui.Label23, view::kYellow);

    setUp(
        {
            .question = view::text::kQuestionResistances,
            .background = view::kGreen,
            .text = Qt::black,
            .topLeft = {76, 116},
            .outerSize = {708, 547},
            .picture = ui.Picture1,
            .inputs = {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6},
            .results = {ui.Label19, ui.Label27, ui.Text8},
            .example2N3055 = ui.Option1,
            .data2N3055 = {{ui.Text1, "39.7"},
                           {ui.Text2, "10"},
                           {ui.Text3, "190"},
                           {ui.Text4, "40"},
                           {ui.Text5, "1.5"},
                           {ui.Text6, "1"}},
            .exampleTBA800 = ui.Option2,
            .dataTBA800 = {{ui.Text1, "70"},
                           {ui.Text2, "1.72"},
                           {ui.Text3, "100"},
                           {ui.Text4, "25"},
                           {ui.Text5, "12"},
                           {ui.Text6, "1"}},
            .clear = ui.Option3,
            .clearOrder = {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text8},
            .calculate = ui.Command1,
            .calculation = calc::sizeFromResistances,
            .close = ui.Command3,
        },
        {
            .rsaRowShownAtStart = false,
            .recalculation = calc::recalculateRsaFromResistances,
        });
}
