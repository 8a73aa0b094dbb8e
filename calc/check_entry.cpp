#include "check_entry.h"

#include "number_rules.h"
#include "window.h"

namespace calc {

std::string EntryText;
std::int16_t EntryRejected = 0;
std::string MissingMessage;
std::string MalformedMessage;

namespace {

bool isAcceptedSign(char c) {
    return c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
}

} // namespace

void CheckEntry(const std::string& text, Window& window) {
    EntryRejected = 0;
    if (text.empty()) {
        window.showNotice(MissingMessage);
        EntryRejected = 1;
        return;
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
    if (refused.empty() && textToNumber(text).has_value())
        return;

    window.showNotice(MalformedMessage);
    EntryRejected = 1;
}

} // namespace calc
