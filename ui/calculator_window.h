#pragma once

#include "window.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class OptionButton;

namespace view {

// A text the example or clear action writes into a field.
struct FieldText {
    QLineEdit* field;
    const char* text;
};

// One window's parts and data, given to CalculatorWindow after setupUi.
struct CalculatorDesign {
    QColor background;
    QColor text;     // of the labels and options on the background
    QPoint topLeft;  // the designed place of the window
    QSize outerSize; // and its designed outer size, at 96 dpi
    QLabel* picture;
    std::vector<QLabel*> displays; // the results written into labels
    // The two examples write their texts in order; "Azzera" empties the
    // fields in order, then the displays.
    QLineEdit* firstField; // where the keyboard focus is when the window opens
    OptionButton* example2N3055;
    std::vector<FieldText> data2N3055;
    OptionButton* exampleTBA800;
    std::vector<FieldText> dataTBA800;
    OptionButton* clear;
    std::vector<QLineEdit*> clearOrder;
    QAbstractButton* calculate;
    void (*calculation)(calc::Window&);
    QAbstractButton* close;
};

// What the three calculator windows have in common: a top-level window that
// is discarded when closed, carries out its commands and its example and
// clear actions, and gives the calculation commands its controls by name.
class CalculatorWindow : public QWidget, public calc::Window {
    Q_OBJECT

  public:
    QString Msg; // the text of the notice being shown

    // The window operations of the calculation commands.
    std::string fieldText(std::string_view field) const override;
    void setFieldText(std::string_view field, std::string_view text) override;
    void setLabelText(std::string_view label, std::string_view text) override;
    void setLabelVisible(std::string_view label, bool visible) override;
    void setCommandEnabled(std::string_view command, bool enabled) override;
    void showNotice(std::string_view text) override;
    std::string decimalSeparator() const override;

  protected:
    CalculatorWindow();

    // After setupUi: colours, fonts, icon, picture, accessibility, actions and
    // the window's place.
    void setUp(const CalculatorDesign& design);
    // All of setUp but the place, for a window that adds its own parts first.
    void prepare(const CalculatorDesign& design);
    void place(const CalculatorDesign& design);

    // The control a command names; a name the window does not have is a
    // programming error, and stops the program in every build.
    template <class Control> Control* control(std::string_view name) const;
};

} // namespace view
