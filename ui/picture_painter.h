// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/drawing.h"
#include "drawing/plot.h"
#include "engine/calculation.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QPainter;

// The desktop's painter of the pictures the core lays out: it turns each
// primitive into QPainter's calls, and fits each text in its room with the
// font's own metrics.
namespace view::picture {

QColor colour(calc::drawing::Ink ink);

// A text of the picture where it is drawn: inside its room, in a smaller size
// when it is long, and with a visible "…" when even the smallest size is too
// wide.
struct PlacedText {
    QString whole; // as the core gave it
    QString text;  // as drawn
    QRect box;     // in picture units
    QFont font;
    calc::drawing::Ink ink;
};
PlacedText place(const calc::drawing::TextSlot& slot);
std::vector<PlacedText> placeTexts(const calc::drawing::Drawing& drawing);

// Paints at (0, 0), drawing.width wide, in the painter's units.
void paint(QPainter& painter, const calc::drawing::Drawing& drawing);

QPixmap pixmap(const calc::drawing::Drawing& drawing, qreal devicePixelRatio);

} // namespace view::picture

namespace view::circuit {

// Shows the circuit picture in `label`, crisp on its screen, with the name and
// the description a screen reader reads: the chain of one device, or the star
// of several devices on one sink, plain or with its numbers.
void show(QLabel* label, calc::CircuitShape shape, const calc::Circuit* numbers);

// The same for the plain chain of the main window, which never changes: kept
// as the drawing itself, which the label replays when it paints, and not as
// pixels held for the window's life. The name and description are the label's
// at once; the drawing is recorded when the label first paints, so that its
// texts are not measured before the window first shows.
void showPlain(QLabel* label);

} // namespace view::circuit

namespace view::plot {

// Shows the plot of a calculation in `label`, crisp on its screen, with its
// name and, for a screen reader, its description and numbers; hides it when
// there is none.
void show(QLabel* label, const calc::plot::Plot* plot);

} // namespace view::plot
