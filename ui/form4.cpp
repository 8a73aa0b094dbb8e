#include "form4.h"

#include "appearance.h"
#include "commands.h"

Form4::Form4() {
    ui.setupUi(this);
    finishSetUp(ui::kYellow, {149, 174}, {779, 502}, {"Label27", "Label7"});
    ui::setButtonColour(ui.Command1, ui::kGreen);

    onRelease(ui.Option1, [this] {
        writeFields(
            {{"Text1", "5"}, {"Text2", "10"}, {"Text4", "40"}, {"Text5", "1.5"}, {"Text6", "1"}});
    });
    onRelease(ui.Option2, [this] {
        writeFields(
            {{"Text1", "15"}, {"Text2", "1.72"}, {"Text4", "25"}, {"Text5", "12"}, {"Text6", "1"}});
    });
    onRelease(ui.Option3, [this] {
        writeFields({{"Text1", ""}, {"Text2", ""}, {"Text4", ""}, {"Text5", ""}, {"Text6", ""}});
        clearLabels({"Label27", "Label7"});
    });

    connect(ui.Command1, &QPushButton::clicked, this,
            [this] { calc::verifyWithKnownSink(operations()); });
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}
