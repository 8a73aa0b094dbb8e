// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace calc {

class Window;

// What the check step says of one field's text: refused, or accepted with the
// number it is worth (read once, here).
struct EntryVerdict {
    bool rejected = false;
    double value = 0;
};

// Accepts a text made only of the digits 0-9 and the signs . e E - +, whose
// leading number fits a double. An empty text is refused with `missing`; any
// other refusal shows `malformed`. At most one notice, shown on `window`.
EntryVerdict CheckEntry(std::string_view text, std::string_view missing, std::string_view malformed,
                        Window& window);

// The same check, but a text must be one whole number (wholeTextToNumber):
// "10.5.1", "1-2", "5e" or "-" are refused with `malformed`, where CheckEntry
// reads their leading number.
EntryVerdict CheckWholeEntry(std::string_view text, std::string_view missing,
                             std::string_view malformed, Window& window);

} // namespace calc
