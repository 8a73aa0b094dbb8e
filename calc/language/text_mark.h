// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// N_("...") marks a text the user reads where it is written, in Italian, the
// program's own language: scripts/extract_texts.py takes into
// po/calvento.pot the marked literals and no other, each with the context of
// the constant or field it is written in. The mark leaves the literal as it
// is, constant data; the text is translated where it leaves the core
// (language::shown), a pattern before its %1..%9 are filled
// (fillFormula), as gettext's N_ and gettext() share the work.
//
// The page's core (CALVENTO_TEXT_IDS) is built with a short id in place of
// each text but the shortest (scripts/text_ids.py), and fetches the Italian
// as it fetches any other language: the page downloads no text twice. A
// marked text missing from the template stops that build.
#ifndef CALVENTO_TEXT_IDS
#define N_(text) text
// A text whose context its place does not give: the context written out.
#define NC_(context, text) text
#else
#include <array>
#include <string_view>

#include "language/text_ids.h"

namespace calc::language::marks {

// What idNumberOf gives a text the template lacks.
inline constexpr int kNotInTemplate = -2;

consteval int idNumberOf(std::string_view text) {
    const auto& texts = text_ids::kTexts;
    size_t low = 0, high = std::size(texts);
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (texts[middle] < text)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == std::size(texts) || texts[low] != text)
        return kNotInTemplate;
    return text_ids::kNumbers[low];
}

constexpr size_t digitsOf(int number) {
    size_t digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// The id of text number `Number`, as scripts/text_ids.py writes it.
template <int Number> consteval std::array<char, digitsOf(Number) + 2> idText() {
    std::array<char, digitsOf(Number) + 2> id{};
    id[0] = '\x7f';
    int rest = Number;
    for (size_t at = digitsOf(Number); at > 0; --at, rest /= 10)
        id[at] = char('0' + rest % 10);
    return id;
}
template <int Number> inline constexpr auto kIdText = idText<Number>();

template <int Number> consteval const char* marked(const char* literal) {
    static_assert(Number != kNotInTemplate,
                  "a marked text is not in po/calvento.pot: run scripts/extract_texts.py");
    if constexpr (Number < 0)
        return literal;
    else
        return kIdText<Number>.data();
}

} // namespace calc::language::marks

#define N_(text) (::calc::language::marks::marked<::calc::language::marks::idNumberOf(text)>(text))
#define NC_(context, text) N_(text)
#endif
