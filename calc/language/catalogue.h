// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's texts in the user's language. Italian is the program's own:
// its texts are written in the sources and are the catalogue's keys; another
// language gives each of them a translation, from its PO file. A text leaves
// the core in the language in use: the faces show it, the record writes it.
namespace calc::language {

// A text in Italian and in the language in use.
struct Entry {
    std::string_view source, translation;
};

// What starts a text's id, in the page's core, built with ids in place of
// its texts (text_mark.h).
inline constexpr char kIdMark = '\x7f';

inline constexpr std::string_view kItalian = "it";
inline constexpr std::string_view kEnglish = "en";
// Every text 40 % longer and with accents, for the tests that prove each
// text fits where it is shown.
inline constexpr std::string_view kPseudo = "pseudo";

// The languages a user may choose, the program's own first.
inline constexpr std::string_view kLanguages[] = {kItalian, kEnglish};

// The language in use: its code and its entries, sorted by their keys'
// bytes, as the build writes every catalogue. A key is the Italian text; an
// Italian catalogue has none, but in the page's core, whose texts are ids
// (text_mark.h): there a key is a text's id, or a short text kept as
// written. The entries are looked up where they are: they must outlive their
// use.
void use(std::string_view code, std::span<const Entry> entries);
std::string_view inUse();

// A text as the language in use writes it: a text of the catalogue is
// translated, a numbered row's text is its pattern's translation numbered;
// any other (a number, a name, a text filled in the language in use) is left
// as it is.
std::string shown(std::string_view text);
// A catalogue text, such as a pattern about to be filled: its translation,
// or the text itself.
std::string_view translated(std::string_view source);

// The text of a window's numbered row (a device, a pair of a network) made
// when the program starts, before any language is chosen: `pattern`, a
// catalogue text, with its %1 filled with `number`, in Italian. Kept for the
// program's life, as the blueprint's rows point into it; `shown` gives it in
// the language in use, the pattern translated, then numbered.
std::string_view numberedRowText(std::string_view pattern, int number);

// The pseudo-language of `source`: its letters accented, its placeholders
// and symbols kept, lengthened by 40 %.
std::string pseudo(std::string_view source);

// The language the user prefers, among those Calvento has: `preferred` in
// order (a language code, such as "en_GB.UTF-8", "de" or "it-IT"). No
// preference, or only C or POSIX, is Italian; preferences none of which
// Calvento has, English.
std::string_view chosen(const std::vector<std::string>& preferred);

} // namespace calc::language
