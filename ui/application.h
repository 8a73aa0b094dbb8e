// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace view {

// What the program sets once, before its first window: its name and icon,
// Qt's own dialogs and menus in Italian, and a style that caches no pixmaps
// (see application.cpp).
void setUpApplication();

} // namespace view
