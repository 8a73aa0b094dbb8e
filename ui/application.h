// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace view {

// What the program sets once, before its first window: its name and icon,
// Qt's own dialogs and menus in Italian when they are first needed, and a
// style that caches no pixmaps (see application.cpp).
void setUpApplication();

// Qt's own texts (a context menu's commands, the save dialog and its
// question, the buttons of a notice, the names of the actions a screen reader
// is offered) in Italian, whatever the desktop's language. The main window
// shows none of them, so they are loaded only when first needed: before the
// first context menu by themselves, before a dialog by whoever opens it.
void useItalianQtTexts();

} // namespace view
