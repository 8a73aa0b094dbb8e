#include "form1.h"

#include "appearance.h"
#include "artwork.h"
#include "circuit_picture.h"
#include "navigation.h"
#include "texts.h"

Form1::Form1() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setWindowIcon(view::applicationIcon());

    QFont design = font();
    design.setPointSizeF(view::kDesignPointSize);
    setFont(design);
    view::setColours(this, view::kOrange, Qt::black);
    // Each option wears the colour of the window it opens.
    view::setColours(ui.Option1, view::kGreen, Qt::black);
    view::setColours(ui.Option2, view::kBlue, Qt::white);
    view::setColours(ui.Option3, view::kYellow, Qt::black);
    view::circuit::show(ui.Picture1);
    view::placeWindow(this, {186, 114}, {826, 402});
    ui.Option1->setFocus();

    using view::Calculator;
    ui.Option1->setAction([] { view::chooseCalculator(Calculator::Resistances); },
                          view::text::kOpenCalculatorHowTo);
    ui.Option2->setAction([] { view::chooseCalculator(Calculator::Powers); },
                          view::text::kOpenCalculatorHowTo);
    ui.Option3->setAction([] { view::chooseCalculator(Calculator::Verification); },
                          view::text::kOpenCalculatorHowTo);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
