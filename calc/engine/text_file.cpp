// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace calc::text_file {

bool plainUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead == 0)
            return false;
        const int more = lead < 0x80                   ? 0
                         : lead >= 0xC2 && lead < 0xE0 ? 1
                         : lead >= 0xE0 && lead < 0xF0 ? 2
                         : lead >= 0xF0 && lead < 0xF5 ? 3
                                                       : -1;
        if (more < 0 || at + size_t(more) >= bytes.size())
            return false;
        unsigned int code = lead & (0x7F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[at + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned int least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += size_t(more) + 1;
    }
    return true;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The UTF-8 of the spaces Unicode has besides U+0020 and the tab, and of the
// zero-width ones a copy may carry along (U+200B, U+FEFF).
constexpr std::string_view kOtherSpaces[] = {
    "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u200B", "\u202F", "\u205F", "\u3000", "\uFEFF"};

} // namespace

std::vector<std::string> cellsOf(std::string_view line) {
    const size_t last = line.find_last_not_of(" \t\r;,");
    line = line.substr(0, last == std::string_view::npos ? 0 : last + 1);
    const bool tabbed = line.find_first_of("\t;") != std::string_view::npos;
    const std::string_view separators = tabbed ? "\t;" : ", \t";
    std::vector<std::string> cells;
    std::string cell;
    for (const char ch : line) {
        if (separators.find(ch) != std::string_view::npos) {
            if (!cell.empty())
                cells.push_back(std::exchange(cell, {}));
            continue;
        }
        if (tabbed && ch == ',')
            cell += '.';
        else if (ch != ' ' && ch != '\r')
            cell += ch;
    }
    if (!cell.empty())
        cells.push_back(cell);
    return cells;
}

std::string plainLine(std::string_view line) {
    std::string plain;
    plain.reserve(line.size());
    while (!line.empty()) {
        if (line.front() == '"') {
            line.remove_prefix(1);
            continue;
        }
        const auto space = std::find_if(std::begin(kOtherSpaces), std::end(kOtherSpaces),
                                        [&](std::string_view s) { return line.starts_with(s); });
        if (space != std::end(kOtherSpaces)) {
            plain += ' ';
            line.remove_prefix(space->size());
            continue;
        }
        plain += line.front();
        line.remove_prefix(1);
    }
    return plain;
}

bool startsWithNumber(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    line.remove_prefix(first);
    const size_t digit = line.find_first_not_of("+-.,");
    return digit != std::string_view::npos && digit <= 2 && isDigit(line[digit]);
}

std::optional<std::string> linesOf(std::string_view bytes) {
    if (bytes.size() > kMostLinesBytes)
        return std::nullopt;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::string text;
    bool dataBegun = false;
    while (!bytes.empty()) {
        // A line ends in "\n", "\r\n" or a lone "\r" (old spreadsheets).
        const size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() &&
            bytes[next] == '\n')
            ++next;
        bytes.remove_prefix(next);
        dataBegun = dataBegun || startsWithNumber(plainLine(line));
        if (!dataBegun)
            continue;
        if (!plainUtf8(line))
            return std::nullopt;
        text.append(line).push_back('\n');
    }
    // The empty lines at the end say nothing; a file of no number is no table.
    const size_t last = text.find_last_not_of(" \t\n");
    if (last == std::string::npos)
        return std::nullopt;
    text.resize(text.find('\n', last) + 1);
    return text;
}

} // namespace calc::text_file
