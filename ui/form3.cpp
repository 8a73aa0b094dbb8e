#include "form3.h"

#include "appearance.h"
#include "commands.h"

Form3::Form3() {
    ui.setupUi(this);
    finishSetUp(ui::kBlue, {76, 116}, {797, 563}, {"Label19", "Label27"});
    ui::setButtonColour(ui.Command1, ui::kGreen);

    // White letters on the blue ground; the fields and displays keep theirs.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget))
            ui::setTextColour(widget, Qt::white);
    }
    for (QLabel* display : {ui.Label19, ui.Label27})
        ui::setTextColour(display, Qt::black);

    onRelease(ui.Option1, [this] {
        writeFields({{"Text10", "200"},
                     {"Text9", "25"},
                     {"Text7", "25"},
                     {"Text1", "4.4"},
                     {"Text5", "115"},
                     {"Text2", "10"},
                     {"Text3", "190"},
                     {"Text4", "40"}});
    });
    onRelease(ui.Option2, [this] {
        writeFields({{"Text10", "150"},
                     {"Text9", "80"},
                     {"Text7", "90"},
                     {"Text1", "1"},
                     {"Text5", "5"},
                     {"Text2", "1.72"},
                     {"Text3", "100"},
                     {"Text4", "25"},
                     {"Text6", "1"}});
    });
    onRelease(ui.Option3, [this] {
        writeFields({{"Text10", ""},
                     {"Text9", ""},
                     {"Text7", ""},
                     {"Text1", ""},
                     {"Text5", ""},
                     {"Text2", ""},
                     {"Text3", ""},
                     {"Text4", ""},
                     {"Text8", ""},
                     {"Text6", ""}});
        clearLabels({"Label19", "Label27"});
    });

    applyChangeRule(
        {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text9, ui.Text10},
        ui.Text8, ui.Command2);

    connect(ui.Command1, &QPushButton::clicked, this,
            [this] { calc::sizeFromPowers(operations()); });
    connect(ui.Command2, &QPushButton::clicked, this,
            [this] { calc::recalculateRsaFromPowers(operations()); });
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}
