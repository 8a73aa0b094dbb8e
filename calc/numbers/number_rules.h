// SPDX-License-Identifier: GPL-3.0-or-later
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

// A text that is one whole number and nothing else: an optional sign, digits
// with at most one decimal point among or around them, then an optional
// exponent of e or E, an optional sign and digits ("-1.5", ".5", "5.", "2E-3").
// Returns nothing for any other text ("10.5.1", "1-2", "5e", "-", ".") and for
// a number too large for a double; one too small for one reads as 0.
std::optional<double> wholeTextToNumber(std::string_view text);

// The value of a decimal number already checked by its reader's grammar (an
// optional "-", digits with at most one point, an optional exponent), read
// whole and correctly rounded, "." whatever the locale: infinite when too
// large for a double. Nothing when some of the text is not the number's.
std::optional<double> decimalValue(std::string_view number);

// A temperature as a whole number: ties go to the even neighbour. Returns
// nothing when the value is not finite or does not fit -32768..32767.
std::optional<std::string> wholeNumberText(double value);

// Rsa with exactly one decimal ("0.0" pattern): a value exactly halfway between
// two tenths goes away from zero. Returns nothing when the value is not finite.
std::optional<std::string> oneDecimalText(double value, std::string_view separator = ".");

// The leading number of an accepted text as the user typed it, the part that
// textToNumber reads ("1.2.3" gives "1.2", "+7" stays "+7"); "0" when that
// part has no digit.
std::string numberAsTyped(std::string_view text);

// The same number for a sentence the program writes (a formula, a legend, a
// description): as typed, but with the user's decimal separator, so that it
// reads like the derived numbers beside it ("0.001" stands as "0,001").
std::string typedInText(std::string_view text, std::string_view separator);

// A number the program derived, for the formulas and the picture: rounded to
// six significant digits, trailing zeros dropped ("0.0209373", "60.903",
// "123457000"); in plain form when the rounded number lies from 0.001 to below
// a billion, otherwise in the exponent form the fields accept ("1.5E302",
// "9.99999E-4"), with `separator` as the decimal separator. exponentForm:
// always the exponent form ("1E6", "1E-2", "1.5E0"), for numbers that stand
// beside others in that form.
std::string derivedNumber(double value, std::string_view separator = ".",
                          bool exponentForm = false);

// A derived Rsa: the one-decimal display where it is short enough to read,
// otherwise derivedNumber.
std::string derivedRsa(double value, std::string_view separator = ".");

// How far, relative to a value, the rounding of a few operations on typed
// decimals may carry it: 150 - 20 × 2.52 - 40 gives 59.599999999999994 for
// 59.6. Far below anything a thermometer or a data sheet tells.
inline constexpr double kArithmeticNoise = 1e-12;

// A largest allowed value (Rsa max) shown without ever exceeding it: rounded
// down to three significant figures (a value within kArithmeticNoise below
// three figures is taken as them: 2.9799999999999995 shows 2.98), in plain form from 0.001 to below
// a billion, otherwise in the exponent form the fields accept ("1.23E-5"), with `separator` as the
// decimal separator. `shown` receives the value of the text. Nothing when the value is not finite
// and above zero.
std::optional<std::string> roundedDownText(double value, std::string_view separator,
                                           double* shown = nullptr);

// Temperatures shown in tenths of a degree on the safe side: a temperature
// rounded up, a margin down. A value within kArithmeticNoise of a tenth is
// taken as that tenth, so that 136.2 computed as 136.20000000000002 stays
// 136.2. Nothing when the value is not finite or
// beyond ±32767.9.
std::optional<long long> tenthsUp(double value);
// `scale`: the size of the numbers a difference came from (Tj max for a
// margin), for the noise of their arithmetic.
std::optional<long long> tenthsDown(double value, double scale = 0);
// The same as values: the tenth at or above, none when it cannot be shown;
// the tenth at or below, the value itself when it cannot be shown.
std::optional<double> tenthUp(double value);
double tenthDown(double value, double scale = 0);
// Tenths as text with one decimal: 1362 gives "136.2", -3 gives "-0.3".
std::string tenthsText(long long tenths, std::string_view separator = ".");

} // namespace calc
