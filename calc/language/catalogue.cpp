// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace calc::language {
namespace {

// A catalogue text with placeholders, cut at them: the words between and
// the number of each placeholder, in order.
struct Pattern {
    std::vector<std::string_view> words = {}; // one more than the placeholders
    std::vector<int> holes = {};              // 1 to 9
    std::string_view translation;
    size_t wordsLength = 0;
};

struct InUse {
    std::string code{kItalian};
    std::vector<Entry> exact; // sorted by source, for a binary search
    std::vector<Pattern> patterns;
};

const std::string_view* translationOf(const InUse& language, std::string_view source) {
    const auto it = std::lower_bound(
        language.exact.begin(), language.exact.end(), source,
        [](const Entry& entry, std::string_view text) { return entry.source < text; });
    return it != language.exact.end() && it->source == source ? &it->translation : nullptr;
}

InUse& current() {
    static InUse language;
    return language;
}

bool isHole(std::string_view text, size_t at) {
    return at + 1 < text.size() && text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9';
}

Pattern cut(std::string_view source, std::string_view translation) {
    Pattern pattern{.translation = translation};
    size_t start = 0;
    for (size_t at = 0; at < source.size(); ++at)
        if (isHole(source, at)) {
            pattern.words.push_back(source.substr(start, at - start));
            pattern.holes.push_back(source[at + 1] - '0');
            start = at + 2;
            ++at;
        }
    pattern.words.push_back(source.substr(start));
    for (std::string_view word : pattern.words)
        pattern.wordsLength += word.size();
    return pattern;
}

// The values that fill `pattern`'s holes to give `text`, if any do: each
// the shortest that lets the rest follow, none empty.
bool fill(const Pattern& pattern, std::string_view text, std::vector<std::string_view>& values) {
    values.clear();
    const std::string_view first = pattern.words.front(), last = pattern.words.back();
    if (text.size() < pattern.wordsLength + pattern.holes.size() || !text.starts_with(first) ||
        !text.ends_with(last))
        return false;
    const size_t end = text.size() - last.size();
    size_t at = first.size();
    for (size_t hole = 0; hole < pattern.holes.size(); ++hole) {
        size_t found = end;
        if (hole + 1 < pattern.holes.size()) {
            found = text.find(pattern.words[hole + 1], at + 1);
            if (found == std::string_view::npos || found >= end)
                return false;
        }
        if (found <= at)
            return false;
        values.push_back(text.substr(at, found - at));
        at = found + pattern.words[hole + 1].size();
    }
    return true;
}

std::string filled(std::string_view translation, const Pattern& pattern,
                   const std::vector<std::string_view>& values) {
    std::string out;
    for (size_t at = 0; at < translation.size(); ++at) {
        if (isHole(translation, at)) {
            const int hole = translation[at + 1] - '0';
            const auto it = std::find(pattern.holes.begin(), pattern.holes.end(), hole);
            if (it != pattern.holes.end()) {
                out += values[size_t(it - pattern.holes.begin())];
                ++at;
                continue;
            }
        }
        out += translation[at];
    }
    return out;
}

} // namespace

void use(std::string_view code, std::span<const Entry> entries) {
    InUse& language = current();
    language.code = code;
    language.exact.clear();
    language.patterns.clear();
    language.exact.assign(entries.begin(), entries.end());
    for (const Entry& entry : entries) {
        if (entry.source.find('%') != std::string_view::npos) {
            Pattern pattern = cut(entry.source, entry.translation);
            // A pattern of a few letters around its holes ("R%1") would
            // match names and numbers alike: only the whole text is taken.
            if (!pattern.holes.empty() && pattern.wordsLength >= 4)
                language.patterns.push_back(std::move(pattern));
        }
    }
}

std::string_view inUse() {
    return current().code;
}

std::string_view translated(std::string_view source) {
    const std::string_view* translation = translationOf(current(), source);
    return translation ? *translation : source;
}

std::string shown(std::string_view text) {
    const InUse& language = current();
    if (language.exact.empty() || text.empty())
        return std::string(text);
    if (const std::string_view* translation = translationOf(language, text))
        return std::string(*translation);
    // The pattern with the most words that fills to the text: "Tj max del
    // dispositivo %1: %2" rather than "%1: %2".
    std::vector<std::string_view> values, best;
    const Pattern* match = nullptr;
    for (const Pattern& pattern : language.patterns)
        if ((!match || pattern.wordsLength > match->wordsLength) && fill(pattern, text, values)) {
            match = &pattern;
            best = values;
        }
    return match ? filled(match->translation, *match, best) : std::string(text);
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
