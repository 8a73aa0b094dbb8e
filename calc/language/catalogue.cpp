// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/catalogue.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace calc::language {
namespace {

struct InUse {
    std::string code{kItalian};
    std::span<const Entry> entries; // sorted by source, for a binary search
};

InUse& current() {
    static InUse language;
    return language;
}

const std::string_view* translationOf(std::span<const Entry> entries, std::string_view source) {
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), source,
        [](const Entry& entry, std::string_view text) { return entry.source < text; });
    return it != entries.end() && it->source == source ? &it->translation : nullptr;
}

// A numbered row's text in Italian, to the pattern and number it was made
// of; a map's keys stay where they are, so the rows may point into them.
struct Numbered {
    std::string_view pattern;
    int number;
};
std::map<std::string, Numbered, std::less<>>& numberedRows() {
    static std::map<std::string, Numbered, std::less<>> rows;
    return rows;
}

bool isHole(std::string_view text, size_t at) {
    return at + 1 < text.size() && text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9';
}

std::string numberedText(std::string_view pattern, int number) {
    std::string out;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (isHole(pattern, at) && pattern[at + 1] == '1') {
            out += std::to_string(number);
            ++at;
        } else {
            out += pattern[at];
        }
    }
    return out;
}

} // namespace

void use(std::string_view code, std::span<const Entry> entries) {
    current() = {std::string(code), entries};
}

std::string_view inUse() {
    return current().code;
}

std::string_view translated(std::string_view source) {
    const std::string_view* translation = translationOf(current().entries, source);
    return translation ? *translation : source;
}

std::string shown(std::string_view text) {
    const std::span<const Entry> entries = current().entries;
    if (entries.empty() || text.empty())
        return std::string(text);
    if (const std::string_view* translation = translationOf(entries, text))
        return std::string(*translation);
    if (const auto row = numberedRows().find(text); row != numberedRows().end())
        return numberedText(translated(row->second.pattern), row->second.number);
    return std::string(text);
}

std::string_view numberedRowText(std::string_view pattern, int number) {
    // A pattern the page's core has as an id has no %1 to number: its rows
    // are told apart by the number after it.
    std::string text = pattern.starts_with(kIdMark)
                           ? std::string(pattern) + ' ' + std::to_string(number)
                           : numberedText(pattern, number);
    return numberedRows().try_emplace(std::move(text), Numbered{pattern, number}).first->first;
}

std::string pseudo(std::string_view source) {
    static constexpr std::string_view kPlain = "aeiouAEIOU";
    static constexpr std::string_view kAccented[] = {"á", "ë", "ï", "ô", "ū",
                                                     "Á", "Ë", "Ï", "Ô", "Ū"};
    std::string out;
    size_t letters = 0;
    for (size_t at = 0; at < source.size(); ++at) {
        const char c = source[at];
        if (isHole(source, at)) {
            out.append(source.substr(at, 2));
            ++at;
            continue;
        }
        if (const size_t vowel = kPlain.find(c); vowel != std::string_view::npos)
            out += kAccented[vowel];
        else
            out += c;
        if (std::isalpha(static_cast<unsigned char>(c)) != 0)
            ++letters;
    }
    // 40 % more, in words of five marks, as long words of a longer language
    // would wrap: the tests' measure of room, not a word of any language.
    const size_t more = (source.size() * 2 + 4) / 5;
    if (letters > 0)
        for (size_t i = 0; i < more; ++i)
            out += i % 6 == 0 ? ' ' : '~';
    return out;
}

std::string_view chosen(const std::vector<std::string>& preferred) {
    bool anyPreference = false;
    for (const std::string& code : preferred) {
        const std::string base = code.substr(0, code.find_first_of("_-.@"));
        if (base.empty() || base == "C" || base == "POSIX")
            continue;
        anyPreference = true;
        std::string lower;
        for (char c : base)
            lower += char(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view have : kLanguages)
            if (lower == have)
                return have;
    }
    return anyPreference ? kEnglish : kItalian;
}

} // namespace calc::language
