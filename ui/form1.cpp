#include "form1.h"

#include "appearance.h"
#include "artwork.h"
#include "mouse_release.h"
#include "navigation.h"

Form1::Form1() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setWindowIcon(view::applicationIcon());

    QFont design = font();
    design.setPointSizeF(view::kDesignPointSize);
    setFont(design);
    view::setBackground(this, view::kOrange);
    // Each option wears the colour of the window it opens.
    view::setBackground(ui.Option1, view::kGreen);
    view::setBackground(ui.Option2, view::kBlue);
    view::setTextColour(ui.Option2, Qt::white);
    view::setBackground(ui.Option3, view::kYellow);
    ui.Picture1->setPixmap(view::circuitPicture(devicePixelRatioF()));
    view::placeWindow(this, {186, 114}, {826, 402});

    using view::Calculator;
    view::onMouseRelease(ui.Option1, [] { view::chooseCalculator(Calculator::Resistances); });
    view::onMouseRelease(ui.Option2, [] { view::chooseCalculator(Calculator::Powers); });
    view::onMouseRelease(ui.Option3, [] { view::chooseCalculator(Calculator::Verification); });
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
