#include "form3.h"

#include "appearance.h"
#include "commands.h"
#include "texts.h"

Form3::Form3() {
    ui.setupUi(this);
    view::setButtonColour(ui.Command1, view::kGreen);

    setUp(
        {
            .question = view::text::kQuestionPowers,
            .background = view::kBlue,
            .text = Qt::white,
            .topLeft = {76, 116},
            .outerSize = {797, 563},
            .picture = ui.Picture1,
            .inputs = {ui.Text10, ui.Text9, ui.Text7, ui.Text1, ui.Text5, ui.Text2, ui.Text3,
                       ui.Text4, ui.Text6},
            .results = {ui.Label19, ui.Label27, ui.Text8},
            .example2N3055 = ui.Option1,
            .data2N3055 = {{ui.Text10, "200"},
                           {ui.Text9, "25"},
                           {ui.Text7, "25"},
                           {ui.Text1, "4.4"},
                           {ui.Text5, "115"},
                           {ui.Text2, "10"},
                           {ui.Text3, "190"},
                           {ui.Text4, "40"}}, // Rcs keeps its text
            .exampleTBA800 = ui.Option2,
            .dataTBA800 = {{ui.Text10, "150"},
                           {ui.Text9, "80"},
                           {ui.Text7, "90"},
                           {ui.Text1, "1"},
                           {ui.Text5, "5"},
                           {ui.Text2, "1.72"},
                           {ui.Text3, "100"},
                           {ui.Text4, "25"},
                           {ui.Text6, "1"}},
            .clear = ui.Option3,
            .clearOrder = {ui.Text10, ui.Text9, ui.Text7, ui.Text1, ui.Text5, ui.Text2, ui.Text3,
                           ui.Text4, ui.Text8, ui.Text6},
            .calculate = ui.Command1,
            .calculation = calc::sizeFromPowers,
            .close = ui.Command3,
        },
        {
            .rsaRowShownAtStart = true,
            .recalculation = calc::recalculateRsaFromPowers,
        });
}
