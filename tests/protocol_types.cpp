// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's type notes of what the core hands it, from the one
// description of it (face_protocol.h), to standard output: the file
// web/site/protocol_types.js is what this writes, and the test
// protocol_types fails when the two differ. After a change to the
// description:
//   build/tests/protocol_types > web/site/protocol_types.js
#include "engine/face_protocol.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace p = calc::protocol;

// Each type of the description as the page's JavaScript reads it.
template <class Type> struct Js;
template <> struct Js<p::String> {
    static std::string type() { return "string"; }
};
template <> struct Js<p::Text> : Js<p::String> {};
template <> struct Js<p::Option> : Js<p::String> {};
template <> struct Js<p::Boolean> {
    static std::string type() { return "boolean"; }
};
template <> struct Js<p::Colour> {
    static std::string type() { return "Colour"; }
};
template <> struct Js<p::Shape> {
    static std::string type() { return "CircuitShape"; }
};
template <> struct Js<p::RowKind> {
    static std::string type() {
        std::string names;
        for (std::string_view kind : p::kRowKinds)
            names += (names.empty() ? "'" : " | '") + std::string(kind) + "'";
        return names;
    }
};
template <> struct Js<p::Names> {
    static std::string type() { return "string[]"; }
};
template <> struct Js<p::Commands> : Js<p::Names> {};
template <> struct Js<p::RowCommands> : Js<p::Names> {};
template <> struct Js<p::Options> {
    static std::string type() { return "[string, string]"; }
};
template <> struct Js<p::Drawing> {
    static std::string type() { return "Drawing"; }
};
template <> struct Js<p::PlotOrNone> {
    static std::string type() { return "Plot | null"; }
};

// The objects by their names.
template <class Object> struct Named;
#define CALVENTO_NAMED(Type, keys, note)                                                           \
    template <> struct Named<calc::Type> { static constexpr std::string_view name = #Type; };
CALVENTO_PAGE_OBJECTS(CALVENTO_NAMED)

template <class Object> struct Js<p::One<Object>> {
    static std::string type() { return std::string(Named<Object>::name); }
};
template <class Object> struct Js<p::List<Object>> {
    static std::string type() { return std::string(Named<Object>::name) + "[]"; }
};
template <class Object> struct Js<p::ListIfAny<Object>> : Js<p::List<Object>> {
    static constexpr bool optional = true;
};

template <class Type> constexpr bool isOptional() {
    if constexpr (requires { Js<Type>::optional; })
        return Js<Type>::optional;
    return false;
}

// A note wrapped to the page's line length, each line opened by " * ".
std::string comment(std::string_view text) {
    std::string out, line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > 96) {
            out += " * " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        at = end + 1;
    }
    return out + " * " + line + "\n";
}

// A line of a note cut where a word ends, before the page's line length; the
// rest indented under it.
std::string wrapped(const std::string& line) {
    constexpr size_t kWidth = 100;
    if (line.size() <= kWidth)
        return line + "\n";
    const size_t cut = line.rfind(' ', kWidth);
    return line.substr(0, cut) + "\n" + wrapped(" *     " + line.substr(cut + 1));
}

// A key as JSDoc notes it, and as the tests' table of keys holds it.
template <class Type> std::string property(std::string_view key, std::string_view note) {
    const std::string name = isOptional<Type>() ? "[" + std::string(key) + "]" : std::string(key);
    return wrapped(" * @property {" + Js<Type>::type() + "} " + name + (note.empty() ? "" : " ") +
                   std::string(note));
}

template <class Type> std::string entry(std::string_view key) {
    const std::string name = std::string(key) + (isOptional<Type>() ? "?" : "");
    return "        '" + name + "': \"" + Js<Type>::type() + "\",\n";
}

} // namespace

int main() {
    std::cout << R"(// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The JSON the core hands the page for its views and window operations, as
// calc/engine/face_protocol.h describes it. Written by tests/protocol_types.cpp:
// change the description, not this file (the test protocol_types compares).

/** @typedef {import('./core_types.js').Drawing} Drawing */
/** @typedef {import('./core_types.js').Plot} Plot */

/**
 * A colour as CSS writes it: '#RRGGBB'.
 * @typedef {string} Colour
 */

/**
 * The picture's shape: one device's chain, or the star of several devices on
 * one sink.
 * @typedef {'chain' | 'star'} CircuitShape
 */
)";
#define CALVENTO_PROPERTY(key, Type, value, note) << property<p::Type>(#key, note)
#define CALVENTO_TYPEDEF(Type, keys, note)                                                         \
    std::cout << "\n/**\n"                                                                         \
              << comment(note) << " * @typedef {object} " #Type "\n" keys(CALVENTO_PROPERTY)       \
              << " */\n";
    CALVENTO_PAGE_OBJECTS(CALVENTO_TYPEDEF)

    // The operations as one union.
    std::string operations;
#define CALVENTO_MEMBER(key, Type, value, note) +", " #key ": " + Js<p::Type>::type()
#define CALVENTO_OPERATION(op, member, parameters, keys)                                           \
    operations += std::string(operations.empty() ? " * @typedef {" : " *     | ") +                \
                  "{op: '" #op "'" keys(CALVENTO_MEMBER) + "}\n";
    CALVENTO_FACE_OPERATIONS(CALVENTO_OPERATION)
    std::cout << "\n/**\n * A window operation of the core, played by the page in order.\n"
              << operations.substr(0, operations.size() - 1) << "} Operation\n */\n";

    // The same keys as data, for the tests that check each answer of the
    // core against them.
    std::cout << "\n// Every key of each object, with its type; '?' after a key that may be "
                 "missing.\nexport const objects = {\n";
#define CALVENTO_ENTRY(key, Type, value, note) << entry<p::Type>(#key)
#define CALVENTO_OBJECT_ENTRIES(Type, keys, note)                                                  \
    std::cout << "    " #Type ": {\n" keys(CALVENTO_ENTRY) << "    },\n";
    CALVENTO_PAGE_OBJECTS(CALVENTO_OBJECT_ENTRIES)
    std::cout << "};\n\n// Each operation's keys beside 'op'.\nexport const operations = {\n";
#define CALVENTO_OPERATION_ENTRIES(op, member, parameters, keys)                                   \
    std::cout << "    " #op ": {\n" keys(CALVENTO_ENTRY) << "    },\n";
    CALVENTO_FACE_OPERATIONS(CALVENTO_OPERATION_ENTRIES)
    std::cout << "};\n";
    return 0;
}
