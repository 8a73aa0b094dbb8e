// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What passes between the core and a face, said once: the operations a face
// shows, and every object of a blueprint as the page's JSON carries it. Each
// side expands these lists: Face declares its members from them, the page's
// JSON writer (web/page_json.cpp) writes their keys and nothing else, and
// tests/protocol_types.cpp writes the page's type notes from them
// (web/site/protocol_types.js, checked by the test protocol_types), against
// which the differential run checks every answer of the core.
//
// A key is written K(key, type, value, note): `value` is an expression over
// `o`, the object written, or over an operation's parameters; `type` one of
// the names below, which each side reads in its own way (JSON, a JavaScript
// type); `note` what the page is told of it.

#include "engine/blueprint.h"
#include "engine/calculation.h"

#include <iterator>
#include <string_view>

namespace calc::protocol {

struct String; // a name of a control, or a text shown as it is
// A text of the program in the language in use: one handed over in Italian,
// such as why there is no record to copy, shows translated; one already in
// the language in use shows as it is.
struct Text;
struct Boolean;
struct Colour;      // '#RRGGBB', as CSS takes it
struct Shape;       // a CircuitShape: 'star', or 'chain' for any other
struct RowKind;     // a Row::Kind, by its name in lower case
struct Names;       // a list of names
struct Options;     // the examples' options, two
struct Option;      // the option of a Clear
struct Commands;    // every Action's command
struct RowCommands; // the commands of the Actions that do not calculate
struct Drawing;     // a picture as the core lays it out (drawing_json.h)
struct PlotOrNone;  // a plot and its tables, or null
template <class Object> struct List;
template <class Object> struct ListIfAny; // left out when empty
template <class Object> struct One;

// The names of a Row::Kind, as the page reads them.
inline constexpr std::string_view kRowKinds[] = {"field", "display", "toggle", "lines", "choice"};
static_assert(std::size(kRowKinds) == size_t(Row::Kind::Choice) + 1);

} // namespace calc::protocol

// The operations of a face, in the order of its members:
// X(op, Face's member, its parameters, the keys of the JSON operation).
// A face shows what the calculator decided; nothing it is told comes back to
// the calculator as an event.
#define CALVENTO_FACE_OPERATIONS(X)                                                                \
    X(field, setFieldText, (std::string_view field, std::string_view text), CALVENTO_FIELD_KEYS)   \
    /* A label's text, or the caption of a group of rows (Row::group). */                          \
    X(label, setLabelText, (std::string_view label, std::string_view text), CALVENTO_LABEL_KEYS)   \
    /* A label, or a group of rows (Row::group) with all its controls. */                          \
    X(visible, setLabelVisible, (std::string_view label, bool visible), CALVENTO_VISIBLE_KEYS)     \
    X(enabled, setCommandEnabled, (std::string_view command, bool enabled), CALVENTO_ENABLED_KEYS) \
    /* A modal notice. A face that can wait returns once the user has dismissed it; */             \
    /* one that cannot shows it, and what follows, in order. */                                    \
    X(notice, showNotice, (std::string_view text), CALVENTO_NOTICE_KEYS)                           \
    /* The circuit picture of the given shape: plain (null), or carrying the numbers */            \
    /* of a calculation. */                                                                        \
    X(circuit, showCircuit, (calc::CircuitShape shape, const calc::Circuit* numbers),              \
      CALVENTO_CIRCUIT_KEYS)                                                                       \
    /* The plot of the last calculation, or none (null) when there is none or the */               \
    /* data changed since. */                                                                      \
    X(plot, showPlot, (const calc::plot::Plot* plot), CALVENTO_PLOT_KEYS)                          \
    /* A design's file to open once the command that asks for it has ended, as a design */         \
    /* file opens: the question first when it would replace typing not kept. */                    \
    X(design, openDesignText, (std::string_view design), CALVENTO_DESIGN_KEYS)

// Each operation's keys beside "op", from the member's parameters.
#define CALVENTO_FIELD_KEYS(K)                                                                     \
    K(name, String, field, "")                                                                     \
    K(text, String, text, "")
#define CALVENTO_LABEL_KEYS(K)                                                                     \
    K(name, String, label, "")                                                                     \
    K(text, String, text, "")
#define CALVENTO_VISIBLE_KEYS(K)                                                                   \
    K(name, String, label, "")                                                                     \
    K(visible, Boolean, visible, "")
#define CALVENTO_ENABLED_KEYS(K)                                                                   \
    K(name, String, command, "")                                                                   \
    K(enabled, Boolean, enabled, "")
#define CALVENTO_NOTICE_KEYS(K) K(text, Text, text, "")
#define CALVENTO_CIRCUIT_KEYS(K)                                                                   \
    K(withNumbers, Boolean, numbers != nullptr, "")                                                \
    K(drawing, Drawing, calc::circuitDrawing(shape, numbers), "")
#define CALVENTO_PLOT_KEYS(K) K(plot, PlotOrNone, plot, "")
#define CALVENTO_DESIGN_KEYS(K) K(text, String, design, "the design's file, as saved")

// The objects of a blueprint as the page gets them, each X(name, keys, note);
// a name or text the core has none of is the empty string, never missing.
#define CALVENTO_PAGE_OBJECTS(X)                                                                   \
    X(Caption, CALVENTO_CAPTION_KEYS,                                                              \
      "The fixed text of a control: an option, a command, a heading or a hint.")                   \
    X(Tint, CALVENTO_TINT_KEYS,                                                                    \
      "A control drawn in a colour of its own: a command's ground or a label's letters.")          \
    X(ChoiceItem, CALVENTO_CHOICE_ITEM_KEYS,                                                       \
      "One entry of a choice: the key a design holds for it, and its words.")                      \
    X(Row, CALVENTO_ROW_KEYS,                                                                      \
      "One row of a calculator: a field or a display with its symbol, unit and description, "      \
      "each a label of its own name.")                                                             \
    X(ChangeRule, CALVENTO_CHANGE_RULE_KEYS,                                                       \
      "On the sizing calculators: the command a change of the data disarms, and the label "        \
      "that explains it; both '' where there is no such rule.")                                    \
    X(Blueprint, CALVENTO_BLUEPRINT_KEYS, "Everything a calculator's view is built from.")         \
    X(Choice, CALVENTO_CHOICE_KEYS,                                                                \
      "An option of the main view and the colours of the calculator it opens.")                    \
    X(MainBlueprint, CALVENTO_MAIN_BLUEPRINT_KEYS,                                                 \
      "The main view: the program's name, the data sheet's explanations and a choice for each "    \
      "calculator, in the order of `captions`.")

#define CALVENTO_CAPTION_KEYS(K)                                                                   \
    K(control, String, o.control, "")                                                              \
    K(text, Text, o.text, "")
#define CALVENTO_TINT_KEYS(K)                                                                      \
    K(control, String, o.control, "")                                                              \
    K(colour, Colour, o.colour, "")
#define CALVENTO_CHOICE_ITEM_KEYS(K)                                                               \
    K(key, String, o.key, "")                                                                      \
    K(text, Text, o.text, "")
#define CALVENTO_ROW_KEYS(K)                                                                       \
    K(kind, RowKind, o.kind,                                                                       \
      "a toggle is a check box, '1' when on; lines a field of several lines; a choice holds "      \
      "the key of one of its items")                                                               \
    K(control, String, o.control, "")                                                              \
    K(symbol, Text, o.symbol, "")                                                                  \
    K(unit, Text, o.unit, "")                                                                      \
    K(description, Text, o.description, "")                                                        \
    K(symbolLabel, String, calc::labelOf(o, o.symbolLabel, "Symbol"), "")                          \
    K(unitLabel, String, calc::labelOf(o, o.unitLabel, "Unit"), "")                                \
    K(descriptionLabel, String, calc::labelOf(o, o.descriptionLabel, "Description"), "")           \
    K(heading, String, o.heading, "a heading that opens a group of rows here, or ''")              \
    K(group, String, o.group, "the group whose line the row stands on, or ''")                     \
    K(items, ListIfAny<calc::ChoiceItem>, o.items, "a choice's entries")
#define CALVENTO_CHANGE_RULE_KEYS(K)                                                               \
    K(command, String, o.command, "")                                                              \
    K(hint, String, o.hint, "")
#define CALVENTO_BLUEPRINT_KEYS(K)                                                                 \
    K(form, String, o.form, "")                                                                    \
    K(caption, Text, o.caption, "")                                                                \
    K(question, Text, o.question, "what the calculator answers, for its record")                   \
    K(introduction, String, o.introduction,                                                        \
      "the label that introduces the calculator, under its title, or ''")                          \
    K(background, Colour, o.background, "")                                                        \
    K(text, Colour, o.text, "the letters on the background")                                       \
    K(picture, String, o.picture, "the control that holds the circuit")                            \
    K(pictureShape, Shape, o.pictureShape, "the shape of every picture it shows")                  \
    K(captions, List<calc::Caption>, o.captions, "")                                               \
    K(inputs, List<calc::Row>, o.inputs, "in reading order; the keyboard starts in the first")     \
    K(results, List<calc::Row>, o.results, "in reading order")                                     \
    K(commandGrounds, List<calc::Tint>, o.commandGrounds, "")                                      \
    K(labelLetters, List<calc::Tint>, o.labelLetters, "")                                          \
    K(bold, Names, o.bold, "labels in bold")                                                       \
    K(keepingPlace, Names, o.keepingPlace, "labels that keep their place when hidden")             \
    K(examples, Options, o.examples, "the two options that fill in a device")                      \
    K(clear, Option, o.clear, "the option that empties the fields")                                \
    K(actions, Commands, o.actions, "every command, in order")                                     \
    K(rowCommands, RowCommands, o.actions,                                                         \
      "the commands that change the rows rather than calculate")                                   \
    K(close, String, o.close, "")                                                                  \
    K(changeRule, One<calc::ChangeRule>, o.changeRule, "")
#define CALVENTO_CHOICE_KEYS(K)                                                                    \
    K(option, String, o.option, "")                                                                \
    K(background, Colour, o.background, "")                                                        \
    K(text, Colour, o.text, "")                                                                    \
    K(opens, String, o.opens->form, "the form of the calculator it opens")
#define CALVENTO_MAIN_BLUEPRINT_KEYS(K)                                                            \
    K(form, String, o.form, "")                                                                    \
    K(caption, Text, o.caption, "")                                                                \
    K(background, Colour, o.background, "")                                                        \
    K(text, Colour, o.text, "")                                                                    \
    K(header, String, o.header, "the control that holds the program's name")                       \
    K(captions, List<calc::Caption>, o.captions, "")                                               \
    K(choices, List<calc::Choice>, o.choices, "in the order of the calculators")                   \
    K(close, String, o.close, "")                                                                  \
    K(drawing, Drawing, calc::circuitDrawing(calc::CircuitShape::Chain, nullptr),                  \
      "the plain circuit")

// Face's members, one for each operation.
#define CALVENTO_FACE_MEMBER(op, member, parameters, keys) virtual void member parameters = 0;
// A face's own members, declared in its class.
#define CALVENTO_FACE_OVERRIDE(op, member, parameters, keys) void member parameters override;
