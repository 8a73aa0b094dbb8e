// SPDX-License-Identifier: LicenseRef-proprietary
#include "calculation.h"

#include <charconv>
#include <cmath>

namespace calc {

std::string formulaNumber(double value) {
    if (value == 0)
        return "0"; // no "-0"
    char buffer[64];
    // Shortest exact form first: what the user typed reads back the same.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc{} ? end : buffer);
    const auto point = text.find('.');
    if (text.find('e') != std::string::npos || point == std::string::npos ||
        text.size() - point - 1 <= 2)
        return text;
    // A derived value: two decimals, without trailing zeros.
    auto [fixedEnd, fixedEc] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (fixedEc != std::errc{})
        return text;
    text.assign(buffer, fixedEnd);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string fillFormula(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            if (index < values.size())
                text += *(values.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace calc
