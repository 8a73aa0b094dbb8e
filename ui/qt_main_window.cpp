// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_main_window.h"

#include "appearance.h"
#include "artwork.h"
#include "design_files.h"
#include "engine/texts.h"
#include "language_choice.h"
#include "language_switch.h"
#include "option_button.h"
#include "picture_painter.h"
#include "press_on_enter.h"
#include "program/calculators.h"
#include "qt_desktop.h"
#include "qt_text.h"
#include "screen_room.h"

#include "wrapping_option.h"

#include <QAction>
#include <QBoxLayout>

namespace view {
namespace {

// The option of `choice`: the form's own, or, for a calculator the form does
// not list, one made like the others, under `previous` and after it in the
// tab order, so that adding a calculator to the list is enough.
OptionButton* optionOf(QWidget* window, const calc::Choice& choice, OptionButton* previous) {
    if (auto* own = window->findChild<OptionButton*>(qt(choice.option)))
        return own;
    auto* option = new WrappingOption(window);
    option->setObjectName(qt(choice.option));
    auto* layout = qobject_cast<QBoxLayout*>(window->layout());
    layout->insertWidget(layout->indexOf(previous) + 1, option);
    QWidget::setTabOrder(previous, option);
    return option;
}

} // namespace

MainWindow::MainWindow() : QWidget(nullptr) {
    const calc::MainBlueprint& b = calc::kMainWindow;
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setWindowIcon(applicationIcon());
    setWindowTitle(qt(b.caption));
    OptionButton* previous = nullptr;
    for (const calc::Choice& choice : b.choices)
        previous = optionOf(this, choice, previous);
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
    // On a screen too small for it (a laptop's at twice the scale), the
    // window comes within the screen and its content scrolls.
    if (!withinScreen(this))
        fitToScreen(this, scrollDesignedLayout(this), false);

    for (const calc::Choice& choice : b.choices) {
        auto* option = findChild<OptionButton*>(qt(choice.option));
        setColours(option, colour(choice.background), colour(choice.text));
        keepOptionMarkVisible(option);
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
    // The language, from the window's menu: every window is made again in
    // it at once, as it was.
    auto* language = new QAction(qtAsIs(calc::text::kLanguageChoice), this);
    connect(language, &QAction::triggered, this, [this] {
        if (askLanguage(this))
            showWindowsInLanguage();
    });
    addAction(language);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* close = findChild<QPushButton*>(qt(b.close));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(close);
}

} // namespace view
