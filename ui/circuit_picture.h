// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculation.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QPainter;

namespace view {

// The thermal circuit picture: Tj - Rjc - Tc - Rcs - Ts - Rsa - Ta with Pd
// flowing from the junction, drawn at any scale. Given the chain of a
// calculation it grows in height to carry the numbers: Pd over its arrow,
// each resistance under its symbol, each temperature under its node; a
// device in free air is drawn as Tj - Rja - Ta, without a sink.
namespace circuit {

inline constexpr int kWidth = 366;
inline constexpr int kPlainHeight = 84;
inline constexpr int kNumbersHeight = 112;

// A number of the picture where it is drawn: each stays inside its own room
// (between its neighbours), in a smaller size when it is long, and with a
// visible "…" when even the smallest size is too wide.
struct PlacedText {
    QString text; // as drawn
    QRect box;    // in picture units
    QFont font;
};
std::vector<PlacedText> placeNumbers(const calc::Circuit& numbers);

// Paints at (0, 0), kWidth wide, in the painter's units; `numbers` may be null.
void paint(QPainter& painter, const calc::Circuit* numbers);

QPixmap picture(const calc::Circuit* numbers, qreal devicePixelRatio);

// Shows the picture in `label`, crisp on its screen, with the name and the
// description a screen reader reads: the chain of one device, or the star of
// several devices on one sink, plain or with its numbers.
void show(QLabel* label, calc::CircuitShape shape, const calc::Circuit* numbers);

// The same for the plain chain of the main window, which never changes: kept
// as the drawing itself, which the label replays when it paints, and not as
// pixels held for the window's life.
void showPlain(QLabel* label);

// The star of several devices on one sink: a branch for each device, Tj -
// Rjc - Tc - Rcs, joining at the sink, Ts - Rsa - Ta. Plain, it shows three
// branches numbered 1, 2 and n.
inline constexpr int kMostBranches = 8;
int starHeight(int branches, bool numbers);
void paintStar(QPainter& painter, const calc::Circuit* numbers);
QPixmap starPicture(const calc::Circuit* numbers, qreal devicePixelRatio);

} // namespace circuit
} // namespace view
