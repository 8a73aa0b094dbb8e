// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;

namespace view {

// Enter, Return and keypad Enter press the command while it has the focus,
// as Space does.
void pressOnEnter(QAbstractButton* command);

} // namespace view
