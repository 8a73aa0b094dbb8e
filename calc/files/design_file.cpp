// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_file.h"

#include "engine/calculator.h"
#include "engine/text_file.h"
#include "engine/texts.h"
#include "files/json_reader.h"
#include "files/json_writer.h"
#include "language/catalogue.h"
#include "program/calculators.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#ifndef CALVENTO_VERSION
#define CALVENTO_VERSION "0"
#endif
#ifndef CALVENTO_PAGE_ADDRESS
#define CALVENTO_PAGE_ADDRESS ""
#endif

namespace calc::design {

// The field as the window names it to the user: its symbol.
std::string shownName(const Row& row) {
    std::string_view symbol = row.symbol;
    while (!symbol.empty() && symbol.front() == ' ')
        symbol.remove_prefix(1);
    while (!symbol.empty() && symbol.back() == ' ')
        symbol.remove_suffix(1);
    return std::string(symbol.empty() ? row.control : symbol);
}

Place placeOf(const Blueprint& calculator, const Row& row) {
    std::string key = shownName(row);
    const NumberedRows& rows = calculator.numberedRows;
    if (rows.inDesign.empty() || !row.control.starts_with(rows.prefix))
        return {0, key};
    int number = 0;
    for (size_t at = rows.prefix.size();
         at < row.control.size() && row.control[at] >= '0' && row.control[at] <= '9'; ++at)
        number = number * 10 + (row.control[at] - '0');
    const std::string digits = std::to_string(number);
    if (number > 0 && key.ends_with(digits)) {
        key.resize(key.size() - digits.size());
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
    }
    return {number, key};
}

std::vector<const Row*> inputsOf(const Blueprint& calculator) {
    std::vector<const Row*> inputs;
    for (const Row& row : calculator.inputs)
        if (row.kind != Row::Kind::Display)
            inputs.push_back(&row);
    return inputs;
}

namespace {

namespace t = text::design;

// The file: its fields by their symbols, in the window's order, each
// numbered row an object of an array; compact for a link.
std::string file(const Blueprint& calculator, const FieldTexts& fields, bool compact,
                 std::string_view pdOrigin = {}) {
    json::JsonWriter out(compact ? "" : "  ");
    out.beginObject();
    out.key("format").string(kFormat);
    out.key("version").number(kVersion);
    out.key("program").string("Calvento " CALVENTO_VERSION);
    out.key("calculator").string(calculator.inDesign);
    if (!pdOrigin.empty())
        out.key(kPdOriginKey).string(pdOrigin);
    out.key("fields").beginObject();
    const std::vector<const Row*> inputs = inputsOf(calculator);
    for (const Row* row : inputs)
        if (const auto it = fields.find(row->control);
            it != fields.end() && placeOf(calculator, *row).row == 0)
            out.key(shownName(*row)).string(it->second);
    if (const NumberedRows& rows = calculator.numberedRows; !rows.inDesign.empty()) {
        out.key(rows.inDesign).beginArray();
        const int count = std::min(numberedRowsIn(rows, fields), rows.most);
        for (int number = 1; number <= count; ++number) {
            out.beginObject();
            for (const Row* row : inputs)
                if (const Place place = placeOf(calculator, *row); place.row == number)
                    if (const auto it = fields.find(row->control); it != fields.end())
                        out.key(place.key).string(it->second);
            out.endObject();
        }
        out.endArray();
    }
    out.endObject().endObject();
    return compact ? out.text() : out.text() + "\n";
}

// The calculator a design names: by its name in design files, or, in a file
// of the first version, by its window's object name.
const Blueprint* calculatorNamed(std::string_view name, int version) {
    for (const Choice& choice : kMainWindow.choices)
        if ((version == 1 ? choice.opens->form : choice.opens->inDesign) == name)
            return choice.opens;
    return nullptr;
}

const Row* inputNamed(const Blueprint& calculator, std::string_view name) {
    const auto it = std::find_if(calculator.inputs.begin(), calculator.inputs.end(),
                                 [name](const Row& row) { return row.control == name; });
    return it != calculator.inputs.end() && it->kind != Row::Kind::Display ? &*it : nullptr;
}

Opened refused(std::string_view pattern, std::initializer_list<std::string> values = {}) {
    return {nullptr, {}, fillFormula(pattern, values)};
}

// Why a field's text cannot go into its field, or nothing.
std::optional<std::string> fieldRefusal(const Row& row, const json::Value& value) {
    const std::string* text = value.string();
    if (!text)
        return fillFormula(t::kNotText, {shownName(row)});
    // A field of several lines holds line ends and tabs, as pasted; no
    // field holds any other control character.
    const bool lines = row.kind == Row::Kind::Lines;
    if (std::any_of(text->begin(), text->end(), [lines](char c) {
            if (lines && (c == '\n' || c == '\t' || c == '\r'))
                return false;
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }))
        return fillFormula(t::kControlCharacter, {shownName(row)});
    if (row.kind == Row::Kind::Toggle && !text->empty() && *text != kToggleOn)
        return fillFormula(t::kBadToggle, {shownName(row)});
    if (row.kind == Row::Kind::Choice && !text->empty() && !itemOf(row, *text))
        return fillFormula(t::kBadChoice, {language::shown(shownName(row)), *text});
    return std::nullopt;
}

// Each field of a file of the first version, named by its control.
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
            return refused(t::kUnknownField, {name, language::shown(calculator.caption)});
        if (auto refusal = fieldRefusal(*row, value))
            return {nullptr, {}, std::move(*refusal)};
        opened.fields[name] = *value.string();
    }
    return opened;
}

// Each field of a file of the current version, named by its symbol, or in
// an object of the numbered rows' array by its symbol in the row.
Opened fieldsByPlace(const Blueprint& calculator, const json::Object& fields) {
    const NumberedRows& rows = calculator.numberedRows;
    Opened opened{&calculator, {}, {}};
    const std::vector<const Row*> inputs = inputsOf(calculator);
    const auto take = [&](int number, const std::string& key,
                          const json::Value& value) -> std::optional<Opened> {
        for (const Row* row : inputs)
            if (const Place place = placeOf(calculator, *row);
                place.row == number && place.key == key) {
                if (auto refusal = fieldRefusal(*row, value))
                    return Opened{nullptr, {}, std::move(*refusal)};
                opened.fields[std::string(row->control)] = *value.string();
                return std::nullopt;
            }
        return refused(t::kUnknownField, {key, language::shown(calculator.caption)});
    };
    for (const auto& [key, value] : fields) {
        if (rows.inDesign.empty() || key != rows.inDesign) {
            if (auto refusal = take(0, key, value))
                return std::move(*refusal);
            continue;
        }
        const json::Array* numbered = value.array();
        if (!numbered)
            return refused(t::kRowsNotList, {key});
        if (numbered->size() > size_t(rows.most))
            return refused(rows.tooMany,
                           {std::to_string(numbered->size()), std::to_string(rows.most)});
        for (size_t k = 0; k < numbered->size(); ++k) {
            const json::Object* row = (*numbered)[k].object();
            if (!row)
                return refused(t::kRowsNotList, {key});
            // A row with none of its fields still counts: the window shows it.
            for (const Row* input : inputs)
                if (placeOf(calculator, *input).row == int(k) + 1)
                    opened.fields.try_emplace(std::string(input->control));
            for (const auto& [name, text] : *row)
                if (auto refusal = take(int(k) + 1, name, text))
                    return std::move(*refusal);
        }
    }
    return opened;
}

// Where the design's Pd came from: its sentence and the field it speaks of,
// the calculator's Pd (the first device's where there are several); none
// for a calculator without one. Nothing when the value cannot be a sentence.
std::optional<std::optional<FieldOrigin>>
pdOrigin(const Blueprint& calculator, const json::Value& value, const FieldTexts& fields) {
    const std::string* sentence = value.string();
    if (!sentence || std::any_of(sentence->begin(), sentence->end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }))
        return std::nullopt;
    for (const Row* row : inputsOf(calculator))
        if (const Place place = placeOf(calculator, *row);
            place.key == "Pd" && place.row <= 1 && fields.contains(row->control))
            return std::optional(FieldOrigin{std::string(row->control), *sentence});
    return std::optional<FieldOrigin>();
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

} // namespace

std::string write(const Blueprint& calculator, const FieldTexts& fields,
                  std::string_view pdOrigin) {
    return file(calculator, fields, false, pdOrigin);
}

Opened read(std::string_view text) {
    if (text.size() > kMostBytes)
        return refused(t::kTooLarge);
    // A byte-order mark, as some editors write before UTF-8, says nothing more.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (!text_file::plainUtf8(text))
        return refused(t::kNotUtf8);
    std::optional<std::string> keyGivenTwice;
    const auto document = json::read(text, &keyGivenTwice);
    if (keyGivenTwice)
        return refused(t::kKeyGivenTwice, {*keyGivenTwice});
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
    const int read = int(*number);
    const json::Value* form = member("calculator");
    const std::string* formName = form ? form->string() : nullptr;
    if (!formName || formName->empty())
        return refused(t::kNoCalculator);
    const Blueprint* calculator = calculatorNamed(*formName, read);
    if (!calculator)
        return refused(t::kUnknownCalculator, {*formName});
    const json::Value* fields = member("fields");
    if (!fields || !fields->object())
        return refused(t::kNoFields);
    // The first version named each field by its control.
    Opened opened = read == 1 ? fieldsOf(*calculator, *fields->object())
                              : fieldsByPlace(*calculator, *fields->object());
    if (const json::Value* origin = member(kPdOriginKey); origin && opened.calculator) {
        auto said = pdOrigin(*calculator, *origin, opened.fields);
        if (!said)
            return refused(origin->string() ? t::kControlCharacter : t::kNotText,
                           {std::string(kPdOriginKey)});
        opened.origin = std::move(*said);
    }
    return opened;
}

std::string whyNotReopened(std::string_view file) {
    // read() refuses past the bound: saving refuses the same files.
    return file.size() > kMostBytes ? std::string(language::translated(t::kTooLargeToSave))
                                    : std::string();
}

std::string whyLinkNotReopened(std::string_view link) {
    return link.size() > kMostLinkBytes
               ? fillFormula(t::kLinkTooLong, {std::to_string(kMostLinkBytes)})
               : std::string();
}

std::string_view linkKey() {
    for (const auto& other : kOtherLinkKeys)
        if (other.language == language::inUse())
            return other.key;
    return kLinkKey;
}

std::string link(std::string_view page, const Blueprint& calculator, const FieldTexts& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(page.substr(0, page.find('#')));
    out += '#';
    out += linkKey();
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

Copied withLink(std::string copied, std::string_view page, const Blueprint& calculator,
                const FieldTexts& fields) {
    if (page.empty())
        return {std::move(copied), {}};
    const std::string linked = link(page, calculator, fields);
    if (linked.size() > kMostLinkBytes)
        return {std::move(copied),
                fillFormula(t::kCopiedWithoutLink, {std::to_string(kMostLinkBytes)})};
    if (!copied.empty() && !copied.ends_with('\n'))
        copied += '\n';
    return {copied + fillFormula(t::kLinkLine, {linked}) + '\n', {}};
}

Opened readLink(std::string_view fragment) {
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    size_t keySize = fragment.starts_with(kLinkKey) ? kLinkKey.size() : 0;
    for (const auto& other : kOtherLinkKeys)
        if (fragment.starts_with(other.key))
            keySize = other.key.size();
    if (keySize == 0 || fragment.size() > 3 * kMostBytes)
        return refused(t::kBadLink);
    fragment.remove_prefix(keySize);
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
    // A cut link is seldom valid JSON. The notice is in the language in use.
    if (!opened.calculator && opened.notice == fillFormula(t::kNotJson, {}))
        opened.notice = fillFormula(t::kBadLink, {});
    return opened;
}

} // namespace calc::design
