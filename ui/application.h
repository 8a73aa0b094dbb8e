// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace view {

// What the program sets once, before its first window: its name and icon,
// Qt's own dialogs and menus in the program's language when they are first
// needed, and a style that caches no pixmaps (see application.cpp).
void setUpApplication();

// Qt's own texts (a context menu's commands, the save dialog and its
// question, the buttons of a notice, the names of the actions a screen reader
// is offered) in the language in use, whatever the desktop's language: Qt's
// translations, as the system has them, beside the program's catalogue; Qt's
// English where the system has none. The main window shows none of them, so
// they are loaded only when first needed: before the first context menu by
// themselves, before a dialog by whoever opens it, at once when the language
// changes.
void useQtTextsInLanguage();

} // namespace view
