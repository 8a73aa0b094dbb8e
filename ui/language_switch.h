// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace view {

// After the language changed: Qt's own texts in it, and every open window
// made again in it as it was: each calculator with its data, results, record,
// picture and plot, where it was, minimised or not; the main window last, on
// top, its option still selected.
void showWindowsInLanguage();

} // namespace view
