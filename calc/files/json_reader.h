// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calc::json {

struct Value;
using Object = std::map<std::string, Value, std::less<>>;
using Array = std::vector<Value>;

// One JSON value. Numbers are kept as doubles: a design file holds only its
// format's version as a number.
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> held;

    const Object* object() const { return std::get_if<Object>(&held); }
    const std::string* string() const { return std::get_if<std::string>(&held); }
    const double* number() const { return std::get_if<double>(&held); }
    const Array* array() const { return std::get_if<Array>(&held); }
};

// How deep arrays and objects may nest: a design file needs two levels, and a
// bound keeps a hostile file from exhausting the stack.
inline constexpr int kDeepest = 32;

// Reads one JSON text (RFC 8259) whole: nothing but white space may follow
// it. Strict: no comments, no trailing commas, no duplicate keys in an
// object, strings of valid UTF-8. Returns nothing for anything else. A text
// that is JSON but gives a key twice in one object is refused all the same,
// as which value is meant cannot be told; `keyGivenTwice`, when given, then
// holds the first such key, so that the refusal can name it.
std::optional<Value> read(std::string_view text,
                          std::optional<std::string>* keyGivenTwice = nullptr);

} // namespace calc::json
