// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text files the user opens: a design, or the points of a curve saved by a
// spreadsheet or a plot digitiser.
namespace calc::text_file {

// Whether the bytes are UTF-8 a text editor would write: every sequence
// whole, none overlong, no surrogate, nothing past U+10FFFF, and no NUL,
// which stands in every other byte of UTF-16 text.
bool plainUtf8(std::string_view bytes);

// What the page's file picker offers for a table.
inline constexpr std::string_view kTableTypes =
    ".csv,.tsv,.txt,text/csv,text/plain,text/tab-separated-values";

// A digitiser's table of 10,000 points, each a line of two numbers of up to
// 17 digits with their exponents, fits in 512 KiB; anything far larger is
// not one.
inline constexpr size_t kMostLinesBytes = 512 * 1024;

// A line of a table as its numbers are read: every space of another width or
// script (the no-break space of text copied from a PDF or a web page, a thin
// space, a byte-order mark) as a plain space, and without the double quotes
// a spreadsheet writes around its values. Other bytes stay as they are.
std::string plainLine(std::string_view line);

// The cells of a line, made plain, cut at its separators: tabs and
// semicolons when it has any, and then its commas are decimal commas; else
// commas and spaces. A separator that ends the line ends no cell
// ("0,001;0,5;", "0.001,0.5;").
std::vector<std::string> cellsOf(std::string_view line);

// Whether a line, made plain, starts with a number after any blanks: a sign,
// a point or a comma may come before its first digit. The lines of a table
// before the first that does are its header ("x,Curve1", "# fig 11").
bool startsWithNumber(std::string_view line);

// The text a field of several lines takes from a file of a table: its lines
// as they are, each ending in "\n" whatever the file's line ends, without a
// byte-order mark, the header lines (startsWithNumber; a column's name may
// be in another encoding) or the empty lines at the end.
// Nothing when the file is too large, is not UTF-8 text past its header or
// holds no number.
std::optional<std::string> linesOf(std::string_view bytes);

} // namespace calc::text_file
