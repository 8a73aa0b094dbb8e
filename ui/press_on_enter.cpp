// SPDX-License-Identifier: GPL-3.0-or-later
#include "press_on_enter.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace view {
namespace {

class PressOnEnter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* command = static_cast<QAbstractButton*>(watched);
        if (!key->isAutoRepeat() && command->isEnabled())
            command->click();
        return true;
    }
};

} // namespace

void pressOnEnter(QAbstractButton* command) {
    static auto* const filter = new PressOnEnter; // lives as long as the program
    command->installEventFilter(filter);
}

} // namespace view
