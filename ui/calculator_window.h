#pragma once

#include "widget_window.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace ui {

// What the three calculator windows have in common: a top-level window that
// is discarded when closed, keeps the text of its notice in Msg, and lets the
// calculation commands reach its controls by name.
class CalculatorWindow : public QWidget {
    Q_OBJECT

  public:
    QString Msg; // the text of the notice being shown

  protected:
    CalculatorWindow();

    // After setupUi: colours, fonts, icon, picture, accessibility and place.
    void finishSetUp(const QColor& background, QPoint topLeft, QSize outerSize,
                     const QStringList& displays);

    // The sizing windows' change rule: a change of any input disables the
    // recalculation, a change of Tc enables it (program writes included).
    void applyChangeRule(std::initializer_list<QLineEdit*> inputs, QLineEdit* tc,
                         QAbstractButton* recalculate);

    // Binds an option's example or clear action to the mouse-up on it.
    void onRelease(QAbstractButton* option, std::function<void()> action);

    // Writes texts into fields, in the order given (each a change of its field).
    void writeFields(std::initializer_list<std::pair<const char*, const char*>> texts);
    void clearLabels(std::initializer_list<const char*> labels);

    calc::Window& operations() { return operations_; }

  private:
    void notify(const QString& text);

    WidgetWindow operations_;
};

} // namespace ui
