#include "form1.h"

#include "appearance.h"
#include "artwork.h"
#include "mouse_release.h"
#include "navigation.h"

Form1::Form1() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setWindowIcon(ui::applicationIcon());

    QFont design = font();
    design.setPointSizeF(ui::kDesignPointSize);
    setFont(design);
    ui::setBackground(this, ui::kOrange);
    // Each option wears the colour of the window it opens.
    ui::setBackground(ui.Option1, ui::kGreen);
    ui::setBackground(ui.Option2, ui::kBlue);
    ui::setTextColour(ui.Option2, Qt::white);
    ui::setBackground(ui.Option3, ui::kYellow);
    ui.Picture1->setPixmap(ui::circuitPicture(devicePixelRatioF()));
    ui::placeWindow(this, {186, 114}, {826, 402});

    using ui::Calculator;
    ui::onMouseRelease(ui.Option1, [] { ui::chooseCalculator(Calculator::Resistances); });
    ui::onMouseRelease(ui.Option2, [] { ui::chooseCalculator(Calculator::Powers); });
    ui::onMouseRelease(ui.Option3, [] { ui::chooseCalculator(Calculator::Verification); });
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
