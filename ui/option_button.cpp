// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// What a screen reader sees of an option: a radio button whose first (default)
// action runs the option, then the toolkit's toggle, which only selects it.
class OptionAccessible : public QAccessibleWidget {
  public:
    explicit OptionAccessible(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = option()->text().remove(QLatin1Char('&'));
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // After the reply to the screen reader: the action may open a window.
            QTimer::singleShot(0, option(), [option = QPointer(option())] {
                if (option)
                    option->activate();
            });
        } else if (name == toggleAction()) {
            option()->setChecked(true);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

  private:
    OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* optionAccessible(const QString&, QObject* object) {
    if (auto* option = qobject_cast<OptionButton*>(object))
        return new OptionAccessible(option);
    return nullptr;
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    static const bool installed = (QAccessible::installFactory(optionAccessible), true);
    Q_UNUSED(installed);
}

void OptionButton::setAction(std::function<void()> action, const QString& howTo) {
    action_ = std::move(action);
    setAccessibleDescription(howTo);
}

void OptionButton::activate() {
    setChecked(true);
    if (action_)
        action_();
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event) {
    // Any button, pressed on the option; the option still updates its mark.
    if (action_)
        action_();
    QRadioButton::mouseReleaseEvent(event);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}
