// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/blueprint.h"
#include "engine/window.h"

#include <vector>

namespace calc {

// One of a window's numbered rows (a device, a pair of a network): the groups
// it is shown in, the fields the user types and the displays its results go
// to.
struct RowControls {
    std::vector<Name> groups, fields, displays;
};

// A kind of numbered rows and the commands that add one and take the last
// away; `row(i)` gives the controls of row i + 1.
struct RowKind {
    int most;
    Name add, remove;
    RowControls (*row)(int index);
};

// How many rows the window shows: they are shown from the first on.
int rowsShown(const Window& window, const RowKind& kind);

// Shows the first `rows` rows; a row that goes is emptied first, so that no
// hidden row counts. Adding is possible below the most, taking away above one.
void keepRows(Window& window, const RowKind& kind, int rows);

} // namespace calc
