// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_file.h"

#include "calculator.h"
#include "calculators.h"
#include "json_reader.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

#ifndef CALVENTO_VERSION
#define CALVENTO_VERSION "0"
#endif
#ifndef CALVENTO_PAGE_ADDRESS
#define CALVENTO_PAGE_ADDRESS ""
#endif

namespace calc::design {
namespace {

namespace t = text::design;

void appendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string file(const Blueprint& calculator, const FieldTexts& fields, bool compact) {
    const std::string_view line = compact ? "" : "\n  ", field = compact ? "" : "\n    ";
    const std::string_view colon = compact ? ":" : ": ";
    std::string out = "{";
    auto member = [&](std::string_view key) {
        if (out.size() > 1)
            out += ',';
        out += line;
        appendQuoted(out, key);
        out += colon;
    };
    member("format");
    appendQuoted(out, kFormat);
    member("version");
    out += std::to_string(kVersion);
    member("program");
    appendQuoted(out, "Calvento " CALVENTO_VERSION);
    member("calculator");
    appendQuoted(out, calculator.form);
    member("fields");
    out += '{';
    bool first = true;
    for (const Row& row : calculator.inputs) {
        const auto it = fields.find(row.control);
        if (row.kind == Row::Kind::Display || it == fields.end())
            continue;
        out += first ? "" : ",";
        out += field;
        first = false;
        appendQuoted(out, row.control);
        out += colon;
        appendQuoted(out, it->second);
    }
    out += first ? "}" : std::string(line) + "}";
    out += compact ? "}" : "\n}\n";
    return out;
}

const Blueprint* calculatorNamed(std::string_view form) {
    for (const Choice& choice : kMainWindow.choices)
        if (choice.opens->form == form)
            return choice.opens;
    return nullptr;
}

const Row* inputNamed(const Blueprint& calculator, std::string_view name) {
    const auto it = std::find_if(calculator.inputs.begin(), calculator.inputs.end(),
                                 [name](const Row& row) { return row.control == name; });
    return it != calculator.inputs.end() && it->kind != Row::Kind::Display ? &*it : nullptr;
}

// The field as the window names it to the user: its symbol.
std::string shownName(const Row& row) {
    std::string_view symbol = row.symbol;
    while (!symbol.empty() && symbol.front() == ' ')
        symbol.remove_prefix(1);
    while (!symbol.empty() && symbol.back() == ' ')
        symbol.remove_suffix(1);
    return std::string(symbol.empty() ? row.control : symbol);
}

Opened refused(std::string_view pattern, std::initializer_list<std::string> values = {}) {
    return {nullptr, {}, fillFormula(pattern, values)};
}

// Why a field's text cannot go into its field, or nothing.
std::optional<std::string> fieldRefusal(const Row& row, const json::Value& value) {
    const std::string* text = value.string();
    if (!text)
        return fillFormula(t::kNotText, {shownName(row)});
    if (std::any_of(text->begin(), text->end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return fillFormula(t::kControlCharacter, {shownName(row)});
    if (row.kind == Row::Kind::Toggle && !text->empty() && *text != kToggleOn)
        return fillFormula(t::kBadToggle, {shownName(row)});
    return std::nullopt;
}

Opened fieldsOf(const Blueprint& calculator, const json::Object& fields) {
    if (const NumberedRows& rows = calculator.numberedRows; rows.keep) {
        FieldTexts names;
        for (const auto& [name, value] : fields)
            names[name];
        if (const int count = numberedRowsIn(rows, names); count > rows.most)
            return refused(rows.tooMany, {std::to_string(count), std::to_string(rows.most)});
    }
    Opened opened{&calculator, {}, {}};
    for (const auto& [name, value] : fields) {
        const Row* row = inputNamed(calculator, name);
        if (!row)
            return refused(t::kUnknownField, {name, std::string(calculator.caption)});
        if (auto refusal = fieldRefusal(*row, value))
            return {nullptr, {}, std::move(*refusal)};
        opened.fields[name] = *value.string();
    }
    return opened;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Letters, digits and the few marks an address carries as they are.
bool keptInLink(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Whether the bytes are UTF-8 a text editor would write: every sequence
// whole, none overlong, no surrogate, nothing past U+10FFFF, and no NUL,
// which stands in every other byte of UTF-16 text.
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

} // namespace

std::string write(const Blueprint& calculator, const FieldTexts& fields) {
    return file(calculator, fields, false);
}

Opened read(std::string_view text) {
    if (text.size() > kMostBytes)
        return refused(t::kTooLarge);
    // A byte-order mark, as some editors write before UTF-8, says nothing more.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (!plainUtf8(text))
        return refused(t::kNotUtf8);
    const auto document = json::read(text);
    if (!document)
        return refused(t::kNotJson);
    const json::Object* top = document->object();
    const json::Value* format = nullptr;
    if (top)
        if (auto it = top->find("format"); it != top->end())
            format = &it->second;
    if (!format || !format->string() || *format->string() != kFormat)
        return refused(t::kOtherProgram);
    const auto member = [top](std::string_view key) -> const json::Value* {
        const auto it = top->find(key);
        return it == top->end() ? nullptr : &it->second;
    };
    const json::Value* version = member("version");
    const double* number = version ? version->number() : nullptr;
    if (!number || *number < 1 || *number != std::floor(*number))
        return refused(t::kBadVersion);
    if (*number > kVersion)
        return refused(t::kLaterVersion,
                       {*number < 1e9 ? std::to_string(static_cast<long>(*number)) : "?",
                        std::to_string(kVersion)});
    const json::Value* form = member("calculator");
    const std::string* formName = form ? form->string() : nullptr;
    const Blueprint* calculator = formName ? calculatorNamed(*formName) : nullptr;
    if (!calculator)
        return refused(t::kUnknownCalculator, {formName ? *formName : std::string()});
    const json::Value* fields = member("fields");
    if (!fields || !fields->object())
        return refused(t::kNoFields);
    return fieldsOf(*calculator, *fields->object());
}

std::string link(std::string_view page, const Blueprint& calculator, const FieldTexts& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(page.substr(0, page.find('#')));
    out += '#';
    out += kLinkKey;
    for (const char c : file(calculator, fields, true)) {
        if (keptInLink(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

std::string_view pageAddress() {
    return CALVENTO_PAGE_ADDRESS;
}

std::string withLink(std::string copied, std::string_view page, const Blueprint& calculator,
                     const FieldTexts& fields) {
    if (page.empty())
        return copied;
    if (!copied.empty() && !copied.ends_with('\n'))
        copied += '\n';
    return copied + fillFormula(t::kLinkLine, {link(page, calculator, fields)}) + '\n';
}

Opened readLink(std::string_view fragment) {
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (!fragment.starts_with(kLinkKey) || fragment.size() > 3 * kMostBytes)
        return refused(t::kBadLink);
    fragment.remove_prefix(kLinkKey.size());
    std::string file;
    for (size_t at = 0; at < fragment.size(); ++at) {
        if (fragment[at] != '%') {
            file += fragment[at];
            continue;
        }
        const int high = at + 2 < fragment.size() ? hexDigit(fragment[at + 1]) : -1;
        const int low = high >= 0 ? hexDigit(fragment[at + 2]) : -1;
        if (low < 0)
            return refused(t::kBadLink);
        file += static_cast<char>(high * 16 + low);
        at += 2;
    }
    Opened opened = read(file);
    if (!opened.calculator && opened.notice == t::kNotJson)
        opened.notice = t::kBadLink; // a cut link is seldom valid JSON
    return opened;
}

} // namespace calc::design
