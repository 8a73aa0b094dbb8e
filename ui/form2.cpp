#include "form2.h"

#include "appearance.h"
#include "commands.h"

Form2::Form2() {
    ui.setupUi(this);
    finishSetUp(ui::kGreen, {76, 116}, {708, 547}, {"Label19", "Label27"});
    ui::setButtonColour(ui.Command1, ui::kGreen);
    ui::setTextColour(ui.Label23, ui::kYellow);

    // The Rsa row is hidden until a sizing needs it.
    for (QLabel* label : {ui.Label19, ui.Label20, ui.Label21, ui.Label22})
        label->hide();

    onRelease(ui.Option1, [this] {
        writeFields({{"Text1", "39.7"},
                     {"Text2", "10"},
                     {"Text3", "190"},
                     {"Text4", "40"},
                     {"Text5", "1.5"},
                     {"Text6", "1"}});
    });
    onRelease(ui.Option2, [this] {
        writeFields({{"Text1", "70"},
                     {"Text2", "1.72"},
                     {"Text3", "100"},
                     {"Text4", "25"},
                     {"Text5", "12"},
                     {"Text6", "1"}});
    });
    onRelease(ui.Option3, [this] {
        writeFields({{"Text1", ""},
                     {"Text2", ""},
                     {"Text3", ""},
                     {"Text4", ""},
                     {"Text5", ""},
                     {"Text6", ""},
                     {"Text8", ""}});
        clearLabels({"Label19", "Label27"});
    });

    // The change rule: new input data disarms the recalculation, a new Tc arms it.
    applyChangeRule({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6}, ui.Text8,
                    ui.Command2);

    connect(ui.Command1, &QPushButton::clicked, this,
            [this] { calc::sizeFromResistances(operations()); });
    connect(ui.Command2, &QPushButton::clicked, this,
            [this] { calc::recalculateRsaFromResistances(operations()); });
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}
