#pragma once

#include "window.h"

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The window operations of the calculation commands for any of the windows:
// controls are looked up by object name among the children of `form`, and
// notices go to `notify` (the window keeps their text in its Msg).
class WidgetWindow : public calc::Window {
  public:
    WidgetWindow(QWidget* form, std::function<void(const QString&)> notify);

    std::string fieldText(std::string_view field) const override;
    void setFieldText(std::string_view field, const std::string& text) override;
    void setLabelText(std::string_view label, const std::string& text) override;
    void setLabelVisible(std::string_view label, bool visible) override;
    void setCommandEnabled(std::string_view command, bool enabled) override;
    void showNotice(const std::string& text) override;
    std::string decimalSeparator() const override;

  private:
    template <class Control> Control* find(std::string_view name) const;

    QWidget* form_;
    std::function<void(const QString&)> notify_;
};

} // namespace ui
