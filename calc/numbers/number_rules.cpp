// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_rules.h"

#include "numbers/fmt_headers.h"

#ifndef __EMSCRIPTEN__
#include <fast_float/fast_float.h>
#endif

#include <cmath>
#include <limits>

namespace calc {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the leading number of a text lies, as textToNumber reads it.
struct NumberSpan {
    bool anyDigit;
    size_t mantissaStart, end; // the mantissa starts after the sign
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
        return {false, mantissaStart, i};
    // The exponent belongs to the number only when it has at least one digit:
    // "1e" and "1e+" are worth 1.
    size_t end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t k = j;
        while (k < n && isDigit(text[k]))
            ++k;
        if (k > j)
            end = k;
    }

    return {true, mantissaStart, end};
}

// The digits below come from fmt's own generator, correctly rounded (ties to
// even on the double's exact value): those fmt::format writes for "{:.1f}"
// and "{:.5e}", without fmt's writer of format strings, which also
// serves hexadecimal floats by the C library's printf: no number here needs
// that, and the web page would download it (some 8 KB gzipped).

// The value (finite, 0 or above) in tenths: 0.25 is "2", 1234.56 is "12346";
// a value that rounds to no tenth at all may come as "".
std::string tenthsDigits(double value) {
    fmt::memory_buffer buffer;
    fmt::detail::float_specs specs{};
    specs.format = fmt::detail::float_format::fixed;
    specs.showpoint = true;
    fmt::detail::format_float(value, 1, specs, buffer);
    return std::string(buffer.data(), buffer.size());
}

// The first `figures` significant digits of a value (finite, above 0) and
// the power of ten of the first: 1234.5 to three figures is "123" and 3.
struct Figures {
    std::string digits;
    int exponent;
};

Figures significantFigures(double value, int figures) {
    fmt::memory_buffer buffer;
    fmt::detail::float_specs specs{};
    specs.format = fmt::detail::float_format::exp;
    specs.showpoint = true; // the trailing zeros stay
    const int lastDigit = fmt::detail::format_float(value, figures, specs, buffer);
    std::string digits(buffer.data(), buffer.size());
    const int exponent = lastDigit + int(digits.size()) - 1;
    digits.resize(size_t(figures), '0');
    return {digits, exponent};
}

} // namespace

#ifdef __EMSCRIPTEN__
// The browser reads numbers as correctly as fast_float, and with nothing to
// download: fast_float's table of the powers of five would cost the page
// 10 KB gzipped, the C library's reader 4 KB of long-double arithmetic. The
// page's module gives it (web/decimal_reading.cpp).
extern "C" double calvento_decimal_value(const char* number, size_t length);
#endif

std::optional<double> decimalValue(std::string_view number) {
#ifdef __EMSCRIPTEN__
    // A text of the grammar's is always a number to the browser too.
    const double value = calvento_decimal_value(number.data(), number.size());
    if (std::isnan(value))
        return std::nullopt;
#else
    // Not the C library's: it reads by the process locale, which may write
    // "," as its decimal point.
    double value = 0.0;
    const char* last = number.data() + number.size();
    const auto [ptr, ec] =
        fast_float::from_chars(number.data(), last, value, fast_float::chars_format::general);
    if (ec != std::errc{} || ptr != last)
        return std::nullopt;
#endif
    return value;
}

std::optional<double> textToNumber(std::string_view text) {
    const auto [anyDigit, mantissaStart, end] = findNumber(text);
    if (!anyDigit)
        return 0.0;
    const bool negative = mantissaStart > 0 && text[0] == '-';

    // A number too large for a double comes back infinite, one too small as
    // zero. It takes no leading '+'.
    const double value =
        decimalValue(text.substr(mantissaStart, end - mantissaStart)).value_or(0.0);
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> wholeTextToNumber(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    bool seenPoint = false;
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && !seenPoint)
            seenPoint = true;
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const size_t exponentStart = i;
        while (i < n && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    // Anything after the number makes the text no number; the span read is
    // then the whole text, as textToNumber reads it.
    if (i != n)
        return std::nullopt;
    return textToNumber(text);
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
        digits = tenthsDigits(std::fabs(value));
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

std::string typedInText(std::string_view text, std::string_view separator) {
    return withSeparator(numberAsTyped(text), separator);
}

std::string derivedNumber(double value, std::string_view separator, bool exponentForm) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "?" : (value > 0 ? "∞" : "-∞");
    if (value == 0)
        return "0";
    // Six significant digits first, so that the form follows the number shown:
    // 0.0009999996 shows 0.001 and 999999999.6 shows 1E9.
    const auto [digits, exponent] = significantFigures(std::fabs(value), 6);
    std::string text = value < 0 ? "-" : "";
    if (!exponentForm && exponent >= -3 && exponent < 9) {
        const int whole = exponent + 1; // digits before the point; 0 or less: leading zeros
        std::string plain;
        if (whole >= int(digits.size()))
            plain = digits + std::string(size_t(whole) - digits.size(), '0');
        else if (whole > 0)
            plain = digits.substr(0, size_t(whole)) + "." + digits.substr(size_t(whole));
        else
            plain = "0." + std::string(size_t(-whole), '0') + digits;
        dropTrailingZeros(plain);
        text += plain;
    } else {
        std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
        dropTrailingZeros(mantissa);
        text += mantissa + "E" + std::to_string(exponent);
    }
    return withSeparator(text, separator);
}

std::string derivedRsa(double value, std::string_view separator) {
    if (std::isfinite(value) && std::fabs(value) < 1e9)
        if (const auto shown = oneDecimalText(value, separator))
            return *shown;
    return derivedNumber(value, separator);
}

std::optional<std::string> roundedDownText(double value, std::string_view separator,
                                           double* shown) {
    if (!std::isfinite(value) || !(value > 0))
        return std::nullopt;
    // The nearest three figures, then one step down when they lie above
    // beyond the noise of the arithmetic.
    const Figures nearest = significantFigures(value, 3);
    const std::string& d = nearest.digits;
    int mantissa = (d[0] - '0') * 100 + (d[1] - '0') * 10 + (d[2] - '0');
    int exponent = nearest.exponent;
    auto valueOf = [](int m, int e) {
        return textToNumber(std::to_string(m) + "E" + std::to_string(e - 2))
            .value_or(std::numeric_limits<double>::infinity());
    };
    if (!(valueOf(mantissa, exponent) - value <= value * kArithmeticNoise) && --mantissa < 100) {
        mantissa = 999;
        --exponent;
    }
    if (shown)
        *shown = valueOf(mantissa, exponent);

    const std::string digits = std::to_string(mantissa);
    std::string text;
    if (exponent >= 2 && exponent < 9) {
        text = digits + std::string(size_t(exponent - 2), '0');
    } else if (exponent >= -3 && exponent < 2) {
        const int whole = exponent + 1; // digits before the point; 0 or less: leading zeros
        text = whole > 0 ? digits.substr(0, size_t(whole)) + "." + digits.substr(size_t(whole))
                         : "0." + std::string(size_t(-whole), '0') + digits;
        dropTrailingZeros(text);
    } else {
        text = digits.substr(0, 1) + "." + digits.substr(1);
        dropTrailingZeros(text);
        text += "E" + std::to_string(exponent);
    }
    return withSeparator(text, separator);
}

namespace {

constexpr long long kMostTenths = 327679;

// How far a value may lie beyond a tenth and still be that tenth.
double slack(double tenths) {
    return kArithmeticNoise * std::max(1.0, std::fabs(tenths));
}

std::optional<long long> inRange(double tenths) {
    if (!std::isfinite(tenths) || std::fabs(tenths) > double(kMostTenths))
        return std::nullopt;
    return static_cast<long long>(tenths);
}

} // namespace

std::optional<long long> tenthsUp(double value) {
    const double tenths = value * 10;
    return inRange(std::ceil(tenths - slack(tenths)));
}

std::optional<long long> tenthsDown(double value, double scale) {
    const double tenths = value * 10;
    return inRange(std::floor(tenths + slack(std::max(std::fabs(tenths), std::fabs(scale * 10)))));
}

std::optional<double> tenthUp(double value) {
    const auto tenths = tenthsUp(value);
    return tenths ? std::optional<double>(double(*tenths) / 10) : std::nullopt;
}

double tenthDown(double value, double scale) {
    const auto tenths = tenthsDown(value, scale);
    return tenths ? double(*tenths) / 10 : value;
}

std::string tenthsText(long long tenths, std::string_view separator) {
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + std::string(separator) +
           std::to_string(magnitude % 10);
}

} // namespace calc
