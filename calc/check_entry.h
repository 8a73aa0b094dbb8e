#pragma once

#include <cstdint>
#include <string>

namespace calc {

class Window;

// The state of the check step, shared by every window for the life of the
// program. The caller fills EntryText, MissingMessage and MalformedMessage;
// CheckEntry sets EntryRejected (0 accepted, 1 rejected).
extern std::string EntryText;
extern std::int16_t EntryRejected;
extern std::string MissingMessage;
extern std::string MalformedMessage;

// Accepts a text made only of the digits 0-9 and the signs . e E - +, whose
// leading number fits a double. An empty text is refused with MissingMessage,
// any other refusal shows MalformedMessage; the notice goes to `window`.
void CheckEntry(const std::string& text, Window& window);

} // namespace calc
