// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JSON writer for what the core writes: design files, and what it hands
// the page. Objects, arrays, strings, numbers, booleans and null, written in
// the order they are given; the writer puts the commas, colons and escapes,
// and for a person's reading each member and element on a line of its own.
// A string's bytes are taken as UTF-8 and kept as they are beyond the escapes
// JSON requires.
#include <string>
#include <string_view>
#include <vector>

namespace calc::json {

class JsonWriter {
  public:
    // Compact; or, with `indent`, a line for each member and element, the
    // deeper ones indented by it once more, and a space after each colon.
    explicit JsonWriter(std::string_view indent = {}) : indent_(indent) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // In an object: the name of the value that comes next.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    // The shortest text that reads back as `value`; null for what JSON has
    // no number for (infinities, NaN), as JavaScript's JSON.stringify does.
    JsonWriter& number(double value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    // A value another writer wrote whole (a blueprint, a record), as it is.
    JsonWriter& written(std::string_view json);

    // The JSON written so far: whole once every container is ended.
    const std::string& text() const { return out_; }

  private:
    // An open object or array: the bracket that ends it, and whether nothing
    // is in it yet.
    struct Container {
        char end;
        bool empty = true;
    };

    // The comma before every member or element but the first.
    void separate();
    // Before a value: a value of an object comes after its key.
    void beginValue();
    void open(char begin, char end);
    void close(char end);
    // A new line at the depth of the containers open, when indented.
    void newLine();

    std::string indent_;
    std::string out_;
    std::vector<Container> open_;
    bool afterKey_ = false;
};

// `text` as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

} // namespace calc::json
