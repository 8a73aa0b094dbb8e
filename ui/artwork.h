// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace view {

// The icon of every window, at 16 and 32 pixels and at the larger sizes a
// scaled desktop asks for: the program's one icon drawing
// (packaging/it.calvento.Calvento.svg), drawn at those sizes when the program
// is built; the install step and the web page use the drawing as well.
QIcon applicationIcon();

} // namespace view
