// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScrollArea;
class QWidget;

// A window on a screen too small for it keeps all of itself within reach: it
// stays within the screen, frame and caption included, and its content
// scrolls.
namespace view {

// A scroll area filling `window`, over `content`: a frame for the controls
// only, which Tab passes by (it follows the focus).
QScrollArea* scrollOver(QWidget* window, QWidget* content);

// The window's designed layout moved into a scrolled content; the scroll
// area the window has, where it scrolls already.
QScrollArea* scrollDesignedLayout(QWidget* window);

// Whether the window, where it is placed, lies within its screen.
bool withinScreen(const QWidget* window);

// As tall as the content wants (grow), or as the window is, never taller or
// wider than the screen's room, past which the content scrolls; then moved
// back within the screen.
void fitToScreen(QWidget* window, QScrollArea* scroll, bool grow);

// The layouts a command changed (rows shown or hidden, lines that wrap
// anew), laid out now rather than at the next turn of the event loop, so
// that what comes next in the command finds every row in its place.
void settleLayouts();

} // namespace view
