// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_writer.h"
#include "numbers/fmt_headers.h"

#include <cassert>
#include <cmath>

namespace calc::json {

std::string jsonString(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                // The other control characters have no short escape.
                out += "\\u00";
                out += kDigits[byte >> 4];
                out += kDigits[byte & 15];
            } else {
                // Bytes of UTF-8 sequences too: JSON is UTF-8 text.
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::separate() {
    if (open_.empty())
        return;
    if (!open_.back().empty)
        out_ += ',';
    open_.back().empty = false;
    newLine();
}

void JsonWriter::newLine() {
    if (indent_.empty())
        return;
    out_ += '\n';
    for (size_t depth = 0; depth < open_.size(); ++depth)
        out_ += indent_;
}

void JsonWriter::beginValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // Outside an object's key: an element of an array, or the one value of
    // the whole text.
    assert(open_.empty() ? out_.empty() : open_.back().end == ']');
    separate();
}

void JsonWriter::open(char begin, char end) {
    beginValue();
    out_ += begin;
    open_.push_back({end});
}

void JsonWriter::close(char end) {
    assert(!open_.empty() && open_.back().end == end && !afterKey_);
    const bool empty = open_.back().empty;
    open_.pop_back();
    if (!empty)
        newLine();
    out_ += end;
}

JsonWriter& JsonWriter::beginObject() {
    open('{', '}');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[', ']');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    assert(!open_.empty() && open_.back().end == '}' && !afterKey_);
    separate();
    out_ += jsonString(name);
    out_ += indent_.empty() ? ":" : ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beginValue();
    out_ += jsonString(text);
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    beginValue();
    if (std::isfinite(value))
        out_ += fmt::format(FMT_COMPILE("{}"), value);
    else
        out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beginValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beginValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::written(std::string_view json) {
    beginValue();
    out_ += json;
    return *this;
}

} // namespace calc::json
