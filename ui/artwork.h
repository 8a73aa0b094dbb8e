#pragma once

#include <QIcon>
#include <QPixmap>

class QLabel;

namespace view {

// The application icon, drawn from its vector source at 16 and 32 pixels and
// at the larger sizes a scaled desktop asks for.
QIcon applicationIcon();

// The thermal circuit picture (366 x 84 at scale 1), rendered for a screen
// with the given device pixel ratio so that it stays crisp.
QPixmap circuitPicture(qreal devicePixelRatio);

// Shows the circuit picture in `label`, crisp on its screen, with the name
// and the description in words that a screen reader reads.
void showCircuitPicture(QLabel* label);

} // namespace view
