#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads the longest leading decimal number of a text ("+1.5e3xyz" gives 1500),
// always with "." as the decimal point, whatever the process locale. A leading
// part without any digit is worth 0. Returns nothing when the number is too
// large for a double; a number too small for one reads as 0.
std::optional<double> textToNumber(std::string_view text);

// A temperature as a whole number: ties go to the even neighbour. Returns
// nothing when the value is not finite or does not fit -32768..32767.
std::optional<std::string> wholeNumberText(double value);

// Rsa with exactly one decimal ("0.0" pattern): a value exactly halfway between
// two tenths goes away from zero. Returns nothing when the value is not finite.
std::optional<std::string> oneDecimalText(double value, std::string_view separator = ".");

} // namespace calc
