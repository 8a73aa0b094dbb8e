// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace view {

// The first text a window measures makes fontconfig read its configuration,
// some fifty files, and nothing can be laid out before it has. Started first
// thing, on a thread of its own, the reading overlaps Qt's connection to the
// display and the building of the main window. Where the program runs
// without fontconfig, the thread does nothing.
std::thread startReadingFontConfiguration();

} // namespace view
