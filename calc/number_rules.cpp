// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_rules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calc {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal magnitude of a number from_chars found out of range: positive for an
// overflow, negative for an underflow. Out-of-range numbers lie hundreds of
// decades away from 1, so a rough position of the first significant digit is
// enough to tell them apart.
long magnitudeOf(std::string_view mantissa, std::string_view exponent) {
    long exp = 0;
    size_t i = 0;
    bool expNegative = false;
    if (i < exponent.size() && (exponent[i] == '+' || exponent[i] == '-'))
        expNegative = exponent[i++] == '-';
    for (; i < exponent.size(); ++i)
        exp = std::min(exp * 10 + (exponent[i] - '0'), 100'000'000L);
    if (expNegative)
        exp = -exp;

    long position = 0; // digits before the point, counted from the first non-zero one
    bool seenPoint = false, seenSignificant = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenSignificant && c == '0') {
            if (seenPoint)
                --position;
        } else {
            seenSignificant = true;
            if (!seenPoint)
                ++position;
        }
        if (seenSignificant && seenPoint)
            break;
    }
    return position + exp;
}

// Where the leading number of a text lies, as textToNumber reads it.
struct NumberSpan {
    bool anyDigit;
    size_t mantissaStart, mantissaEnd, exponentStart, end;
};

NumberSpan findNumber(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;

    const size_t mantissaStart = i;
    bool anyDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            anyDigit = true;
        else if (text[i] == '.' && !seenPoint)
            seenPoint = true;
        else
            break;
    }
    if (!anyDigit)
        return {false, mantissaStart, i, i, i};
    const size_t mantissaEnd = i;

    // The exponent belongs to the number only when it has at least one digit:
    // "1e" and "1e+" are worth 1.
    size_t end = mantissaEnd, exponentStart = mantissaEnd;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t k = j;
        while (k < n && isDigit(text[k]))
            ++k;
        if (k > j) {
            exponentStart = i + 1;
            end = k;
        }
    }

    return {true, mantissaStart, mantissaEnd, exponentStart, end};
}

} // namespace

std::optional<double> textToNumber(std::string_view text) {
    const auto [anyDigit, mantissaStart, mantissaEnd, exponentStart, end] = findNumber(text);
    if (!anyDigit)
        return 0.0;
    const bool negative = mantissaStart > 0 && text[0] == '-';

    // from_chars takes no leading '+', and never looks at the locale.
    double value = 0.0;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        std::string_view exponent = end > mantissaEnd
                                        ? text.substr(exponentStart, end - exponentStart)
                                        : std::string_view{};
        if (magnitudeOf(mantissa, exponent) > 0)
            return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc{} || ptr != last) {
        // Cannot happen for the span selected above; read it as no number.
        value = 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::string> wholeNumberText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below; // exact for any double
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return std::to_string(static_cast<int>(rounded));
}

std::optional<std::string> oneDecimalText(double value, std::string_view separator) {
    if (!std::isfinite(value))
        return std::nullopt;

    std::string digits; // the value in tenths, without sign or separator
    bool negative = std::signbit(value);

    // A value exactly halfway between two tenths is an odd number of
    // twentieths; fma proves that value * 20 was computed without rounding.
    const double twentieths = value * 20.0;
    const bool exactTwentieths = std::isfinite(twentieths) &&
                                 std::fma(value, 20.0, -twentieths) == 0.0 &&
                                 twentieths == std::trunc(twentieths);
    if (exactTwentieths && std::fabs(std::fmod(twentieths, 2.0)) == 1.0) {
        const double tenths = (std::fabs(twentieths) + 1.0) / 2.0; // away from zero
        digits = std::to_string(static_cast<long long>(tenths));
    } else {
        char buffer[400];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::fixed, 1);
        if (ec != std::errc{})
            return std::nullopt;
        for (const char* p = buffer; p != end; ++p)
            if (*p != '.')
                digits += *p;
    }

    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    if (digits.find_first_not_of('0') == std::string::npos)
        negative = false; // no "-0.0"

    std::string text = negative ? "-" : "";
    text.append(digits, 0, digits.size() - 1);
    text += separator;
    text += digits.back();
    return text;
}

std::string numberAsTyped(std::string_view text) {
    const NumberSpan number = findNumber(text);
    if (!number.anyDigit)
        return "0";
    return std::string(text.substr(0, number.end));
}

namespace {

std::string withSeparator(std::string text, std::string_view separator) {
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

void dropTrailingZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos)
        return;
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
}

} // namespace

std::string derivedNumber(double value, std::string_view separator) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "?" : (value > 0 ? "∞" : "-∞");
    char buffer[64];
    const double magnitude = std::fabs(value);
    std::string text;
    if (magnitude >= 1e-3 && magnitude < 1e9) {
        const int wholeDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
        const int decimals = std::max(0, 6 - wholeDigits);
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, decimals);
        text.assign(buffer, ec == std::errc{} ? end : buffer);
        dropTrailingZeros(text);
    } else if (magnitude != 0) {
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 5);
        text.assign(buffer, ec == std::errc{} ? end : buffer);
        const auto e = text.find('e');
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        dropTrailingZeros(mantissa);
        if (exponent[0] == '+')
            exponent.erase(0, 1);
        const bool negativeExponent = exponent[0] == '-';
        if (negativeExponent)
            exponent.erase(0, 1);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        text = mantissa + "E" + (negativeExponent ? "-" : "") + exponent;
    }
    if (text.empty() || text == "-0")
        text = "0";
    return withSeparator(text, separator);
}

std::string derivedRsa(double value, std::string_view separator) {
    if (std::isfinite(value) && std::fabs(value) < 1e9)
        if (const auto shown = oneDecimalText(value, separator))
            return *shown;
    return derivedNumber(value, separator);
}

} // namespace calc
