#include "widget_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace ui {

WidgetWindow::WidgetWindow(QWidget* form, std::function<void(const QString&)> notify)
    : form_(form), notify_(std::move(notify)) {}

template <class Control> Control* WidgetWindow::find(std::string_view name) const {
    auto* control =
        form_->findChild<Control*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    Q_ASSERT_X(control, "WidgetWindow", "a command names a control the window does not have");
    return control;
}

std::string WidgetWindow::fieldText(std::string_view field) const {
    auto* edit = find<QLineEdit>(field);
    return edit ? edit->text().toStdString() : std::string();
}

void WidgetWindow::setFieldText(std::string_view field, const std::string& text) {
    if (auto* edit = find<QLineEdit>(field))
        edit->setText(QString::fromStdString(text)); // textChanged runs the change rule
}

void WidgetWindow::setLabelText(std::string_view label, const std::string& text) {
    if (auto* display = find<QLabel>(label))
        display->setText(QString::fromStdString(text));
}

void WidgetWindow::setLabelVisible(std::string_view label, bool visible) {
    if (auto* display = find<QLabel>(label))
        display->setVisible(visible);
}

void WidgetWindow::setCommandEnabled(std::string_view command, bool enabled) {
    if (auto* button = find<QAbstractButton>(command))
        button->setEnabled(enabled);
}

void WidgetWindow::showNotice(const std::string& text) {
    notify_(QString::fromStdString(text));
}

std::string WidgetWindow::decimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

} // namespace ui
