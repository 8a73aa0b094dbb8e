#include "form4.h"

#include "appearance.h"
#include "commands.h"
#include "texts.h"

Form4::Form4() {
    ui.setupUi(this);
    view::setButtonColour(ui.Command1, view::kGreen);

    setUp({
        .question = view::text::kQuestionVerification,
        .background = view::kYellow,
        .text = Qt::black,
        .topLeft = {149, 174},
        .outerSize = {779, 502},
        .picture = ui.Picture1,
        .inputs = {ui.Text1, ui.Text5, ui.Text6, ui.Text2, ui.Text4},
        .results = {ui.Label27, ui.Label7},
        .example2N3055 = ui.Option1,
        .data2N3055 = {{ui.Text1, "5"},
                       {ui.Text2, "10"},
                       {ui.Text4, "40"},
                       {ui.Text5, "1.5"},
                       {ui.Text6, "1"}},
        .exampleTBA800 = ui.Option2,
        .dataTBA800 = {{ui.Text1, "15"},
                       {ui.Text2, "1.72"},
                       {ui.Text4, "25"},
                       {ui.Text5, "12"},
                       {ui.Text6, "1"}},
        .clear = ui.Option3,
        .clearOrder = {ui.Text1, ui.Text2, ui.Text4, ui.Text5, ui.Text6},
        .calculate = ui.Command1,
        .calculation = calc::verifyWithKnownSink,
        .close = ui.Command3,
    });
}
