// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_switch.h"

#include "application.h"
#include "calculator_window.h"
#include "option_button.h"
#include "qt_desktop.h"
#include "qt_main_window.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace view {
namespace {

// `again` where `old` was, as large, scrolled and minimised as it, with the
// focus on the control of the same name; `old` closes.
void takePlace(QWidget* old, QWidget* again) {
    again->restoreGeometry(old->saveGeometry());
    const QString focused = old->focusWidget() ? old->focusWidget()->objectName() : QString();
    if (old->isMinimized())
        again->showMinimized();
    else
        again->show();
    auto* oldScroll = old->findChild<QScrollArea*>();
    auto* scroll = again->findChild<QScrollArea*>();
    if (oldScroll && scroll) {
        scroll->verticalScrollBar()->setValue(oldScroll->verticalScrollBar()->value());
        scroll->horizontalScrollBar()->setValue(oldScroll->horizontalScrollBar()->value());
    }
    if (QWidget* control = focused.isEmpty() ? nullptr : again->findChild<QWidget*>(focused))
        control->setFocus();
    old->close();
}

} // namespace

void showWindowsInLanguage() {
    useQtTextsInLanguage();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A window whose notice or dialog is open stays as it is: its command
    // has not finished.
    for (QWidget* window : windows)
        if (auto* old = qobject_cast<CalculatorWindow*>(window);
            old && !old->isHidden() && !old->isBusy())
            takePlace(old, remadeCalculatorWindow(*old));
    for (QWidget* window : windows)
        if (auto* old = qobject_cast<MainWindow*>(window); old && !old->isHidden()) {
            auto* again = new MainWindow;
            for (OptionButton* option : old->findChildren<OptionButton*>())
                if (option->isChecked())
                    if (auto* same = again->findChild<OptionButton*>(option->objectName()))
                        same->setChecked(true);
            takePlace(old, again);
            again->activateWindow();
        }
}

} // namespace view
