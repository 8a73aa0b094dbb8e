// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/check_entry.h"

#include "engine/window.h"
#include "numbers/number_rules.h"

namespace calc {
namespace {

bool isAcceptedSign(char c) {
    return c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
}

} // namespace

EntryVerdict CheckEntry(std::string_view text, std::string_view missing, std::string_view malformed,
                        Window& window) {
    if (text.empty()) {
        window.showNotice(missing);
        return {.rejected = true};
    }

    // The refused characters are gathered but never shown. Texts are UTF-8,
    // so every byte of a non-ASCII character is refused.
    std::string refused;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || isAcceptedSign(c))
            continue;
        refused += c;
    }

    // A number too large for a double has no value to compute with: it is
    // refused like a wrong character.
    if (refused.empty())
        if (const std::optional<double> value = textToNumber(text))
            return {.rejected = false, .value = *value};

    window.showNotice(malformed);
    return {.rejected = true};
}

EntryVerdict CheckWholeEntry(std::string_view text, std::string_view missing,
                             std::string_view malformed, Window& window) {
    if (text.empty()) {
        window.showNotice(missing);
        return {.rejected = true};
    }
    if (const std::optional<double> value = wholeTextToNumber(text))
        return {.rejected = false, .value = *value};
    window.showNotice(malformed);
    return {.rejected = true};
}

} // namespace calc
