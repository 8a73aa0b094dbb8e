#pragma once

namespace view {

enum class Calculator { Resistances, Powers, Verification };

// Closes every other calculator window (their data is discarded), then opens
// the chosen one, or brings it forward unchanged when it is open.
void chooseCalculator(Calculator chosen);

} // namespace view
