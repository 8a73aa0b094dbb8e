#pragma once

class QWidget;

namespace ui {

enum class Calculator { Resistances, Powers, Verification };

// Closes the two other calculator windows (their data is discarded), then
// opens the chosen one, or brings it forward unchanged when it is open.
QWidget* chooseCalculator(Calculator chosen);

} // namespace ui
