#pragma once

#include <functional>

class QAbstractButton;

namespace view {

// Runs `action` when a mouse button pressed on `button` is released: any
// button, any modifier keys. Selecting the button from the keyboard does not
// run it.
void onMouseRelease(QAbstractButton* button, std::function<void()> action);

} // namespace view
