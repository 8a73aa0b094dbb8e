// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace view {

// The application icon: a red disc with a white rim and eight short red rays
// on a transparent ground, drawn in code at whatever size is asked for. The
// install step draws the icon theme's SVG and PNG files with the same code.
void paintIcon(QPainter& painter, const QRectF& rect);

// The icon of every window, at 16 and 32 pixels and at the larger sizes a
// scaled desktop asks for.
QIcon applicationIcon();

} // namespace view
