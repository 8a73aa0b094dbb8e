// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace view {

inline QColor colour(calc::Colour c) {
    return QColor(c.red, c.green, c.blue);
}

void setBackground(QWidget* widget, const QColor& colour);
// The ground and the letters a window or option keeps on any desktop theme;
// its labels and options take the letters' colour.
void setColours(QWidget* widget, const QColor& background, const QColor& text);
void setButtonColour(QPushButton* button, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
void setBold(QWidget* widget);

// The contrast ratio of two colours, from 1 to 21 (WCAG 2.2).
double contrastRatio(const QColor& a, const QColor& b);
// The least contrast of an option's round mark against its ground, as for
// any part of a control a user must see (WCAG 2.2, 1.4.11).
inline constexpr double kOptionMarkContrast = 3;
// Gives the option's round mark a ground that stands out from the option's
// own, whatever the desktop theme: call it once the option has its colours.
void keepOptionMarkVisible(QRadioButton* option);

// The common look of a calculator window: design font size, bold right-aligned
// fields black on white, and displays that are bordered, bold, right-aligned,
// black on light grey, and reached and selected by keyboard as well as mouse.
void styleCalculator(QWidget* form, const std::vector<QLabel*>& displays);

// The labels of the row a field or display stands in: those the row names, or
// "<control>Symbol", "<control>Unit" and "<control>Description".
struct RowLabels {
    QLabel* symbol;
    QLabel* unit;
    QLabel* description;
};
RowLabels rowLabels(QWidget* form, const calc::Row& row);

// Gives the control the accessible name "<symbol> <unit>" and the description
// of its row, and makes its symbol label its buddy.
void describeRow(QWidget* control, const RowLabels& labels);

// Lets a hidden label keep its place, so that hiding it moves nothing.
void keepPlaceWhenHidden(QLabel* label);

// Writes each caption into its label or button; a caption for a control the
// form lacks is a programming error and stops the program.
void setCaptions(QWidget* form, std::span<const calc::Caption> captions);

// Opens the window at its designed place and outer size (at 96 dpi), or
// larger where its texts need more room.
void placeWindow(QWidget* window, const calc::Placement& placement);

} // namespace view
