// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "appearance.h"
#include "artwork.h"
#include "calculators.h"
#include "design_files.h"
#include "option_button.h"
#include "picture_painter.h"
#include "press_on_enter.h"
#include "qt_desktop.h"
#include "qt_text.h"
#include "texts.h"

#include <QAction>

namespace view {

MainWindow::MainWindow() : QWidget(nullptr) {
    const calc::MainBlueprint& b = calc::kMainWindow;
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setWindowIcon(applicationIcon());
    setWindowTitle(qt(b.caption));
    setCaptions(this, b.captions);

    QFont design = font();
    design.setPointSizeF(calc::kDesignPointSize);
    setFont(design);
    auto* header = findChild<QLabel*>(qt(b.header));
    QFont large = header->font();
    large.setPointSizeF(b.headerPointSize);
    large.setBold(true);
    header->setFont(large);
    setColours(this, colour(b.background), colour(b.text));
    circuit::showPlain(findChild<QLabel*>(qt(b.picture)));
    placeWindow(this, b.placement);

    for (const calc::Choice& choice : b.choices) {
        auto* option = findChild<OptionButton*>(qt(choice.option));
        setColours(option, colour(choice.background), colour(choice.text));
        option->setAction([name = choice.option] { chooseCalculator(name); },
                          qt(calc::text::kOpenCalculatorHowTo));
    }
    findChild<QWidget*>(qt(b.choices.front().option))->setFocus();
    // Ctrl+O opens a design from here too, as from every calculator.
    auto* openDesign = new QAction(qt(calc::text::design::kOpen), this);
    openDesign->setShortcut(QKeySequence::Open);
    connect(openDesign, &QAction::triggered, this, [this] {
        if (const auto path = askDesignToOpen(this))
            openDesignFile(*path, dialogsOver(this));
    });
    addAction(openDesign);
    auto* close = findChild<QPushButton*>(qt(b.close));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(close);
}

} // namespace view
