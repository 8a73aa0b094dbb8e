#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace view {

inline const QColor kOrange(0xFF, 0x80, 0x00);
inline const QColor kGreen(0x00, 0xC0, 0x00);
inline const QColor kBlue(0x00, 0x00, 0xFF);
inline const QColor kYellow(0xFF, 0xFF, 0x00);
// The displays' ground: a light grey of its own, whatever the desktop's colours.
inline const QColor kDisplayGrey(0xF0, 0xF0, 0xF0);

// The size of the calculator windows' text: 8.25 point, as designed.
inline constexpr qreal kDesignPointSize = 8.25;

void setBackground(QWidget* widget, const QColor& colour);
// The ground and the letters a window or option keeps on any desktop theme;
// its labels and options take the letters' colour.
void setColours(QWidget* widget, const QColor& background, const QColor& text);
void setButtonColour(QPushButton* button, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
void setBold(QWidget* widget);

// The common look of a calculator window: design font size, bold right-aligned
// fields black on white, and displays that are bordered, bold, right-aligned,
// black on light grey, and reached and selected by keyboard as well as mouse.
void styleCalculator(QWidget* form, const std::vector<QLabel*>& displays);

// The labels of the row a field or display stands in: "<control>Symbol",
// "<control>Unit" and "<control>Description", or the Rsa row's own; any of
// them may be missing.
struct RowLabels {
    QLabel* symbol;
    QLabel* unit;
    QLabel* description;
};
RowLabels rowLabels(QWidget* control);

// Gives each field and display the accessible name "<symbol> <unit>" and the
// description of its row, and makes its symbol label its buddy.
void describeRows(QWidget* form);

// Opens the window at its designed place and outer size (at 96 dpi), or
// larger where its texts need more room.
void placeWindow(QWidget* window, QPoint topLeft, QSize outerSize);

} // namespace view
