// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calculation.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace calc {

class Window;

// A control by its object name (controls.h names each by meaning).
using Name = std::string_view;

// A colour as red, green and blue bytes.
struct Colour {
    unsigned char red, green, blue;
};

// Where a window opens and its outer size, in pixels at 96 dots per inch.
struct Placement {
    int left, top, width, height;
};

// The fixed text of a control: an option, a command, a heading or a hint.
struct Caption {
    Name control;
    std::string_view text;
};

// One entry of a choice: the text a design holds for it, and its words.
struct ChoiceItem {
    std::string_view key, text;
};

// One row of a window: a field or a display with its symbol, unit and
// description. A face names the row's labels after the control
// ("<control>Symbol", "<control>Unit", "<control>Description") unless the row
// names them itself.
struct Row {
    // A toggle is a field that is on when it holds a text: a face shows it as
    // a check box and sends kToggleOn or "" as what the user typed.
    // Lines: a field of several lines, such as points pasted from a table.
    // Choice: a field that holds the key of one of `items`, shown as a list
    // of their words.
    enum class Kind { Field, Display, Toggle, Lines, Choice };
    Kind kind;
    Name control;
    std::string_view symbol, unit, description;
    std::string_view initial = {}; // the text a field starts with
    Name symbolLabel = {}, unitLabel = {}, descriptionLabel = {};
    // A heading that opens a group of rows here, for a face that lays the
    // rows out in order rather than by a designed form.
    Name heading = {};
    // Rows of one group stand on one line, under the group's caption, and are
    // shown or hidden together by the group's name.
    Name group = {};
    std::span<const ChoiceItem> items = {}; // a choice's entries, in order
};

// A label of a row: the one the row names (`own`), or the control's name with
// the label's part after it ("Symbol", "Unit", "Description").
inline std::string labelOf(const Row& row, Name own, std::string_view part) {
    return own.empty() ? std::string(row.control) + std::string(part) : std::string(own);
}

// The entry of a choice whose key is `key`, or none.
inline const ChoiceItem* itemOf(const Row& row, std::string_view key) {
    for (const ChoiceItem& item : row.items)
        if (item.key == key)
            return &item;
    return nullptr;
}

// A text an example writes into a field.
struct Write {
    Name field;
    std::string_view text;
};

// Every field's text by its name.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// An option that fills the fields with a device's data, in order.
struct Example {
    Name option;
    std::span<const Write> writes;
    // Sets the window's rows first: exactly those the example fills.
    void (*arrange)(Window&) = nullptr;
};

// "Azzera": empties the fields in order, then the displays; then `restore`
// puts back what the window starts with beyond empty fields.
struct Clear {
    Name option;
    std::span<const Name> fields;
    std::span<const Name> displays;
    void (*restore)(Window&) = nullptr;
};

// A command button and the calculation it runs.
struct Action {
    Name command;
    void (*run)(Window&);
    bool calculates = true; // false: it changes the window, not the results
};

// On the sizing windows: a change of any input disarms the recalculation, a
// change of Tc arms it. No command: the window has no change rule.
struct ChangeRule {
    Name command;
    std::span<const Name> disarmedBy;
    Name armedBy;
    Name hint = {}; // the label that explains the rule, shown with the command
};

// Rows numbered from 1 that the user adds and takes away (devices, stages):
// the fields of row n are named `prefix` + n + what the field is.
struct NumberedRows {
    std::string_view prefix;
    int most = 0, atStart = 0;
    // Shows the first `rows`, hides and empties the others.
    void (*keep)(Window&, int rows) = nullptr;
    // Why a design with more rows cannot be opened: %1 its rows, %2 `most`.
    std::string_view tooMany = {};
    // What a design file calls the rows: "devices".
    std::string_view inDesign = {};
};

// A control drawn in a colour of its own: a command's ground, or a label's
// letters.
struct Tint {
    Name control;
    Colour colour;
};

// Everything a calculator window is: its texts, colours and place, its rows,
// its examples and clear action, its commands and its change rule. A face
// builds the window from this and forwards its events to a Calculator.
struct Blueprint {
    Name form;
    // The calculator as a design file names it, whatever its window's texts:
    // "verification".
    std::string_view inDesign;
    std::string_view caption;
    std::string_view question; // what the window answers, for its design record
    // The label that introduces the window, above its options; none: no
    // caption is shown but those of the window's controls.
    Name introduction = {};
    Colour background, text; // the window's ground and the letters on it
    Placement placement;
    Name picture;
    CircuitShape pictureShape = CircuitShape::Chain;
    std::span<const Caption> captions = {};
    std::span<const Row> inputs = {};  // reading order; the keyboard starts in the first
    std::span<const Row> results = {}; // reading order
    std::span<const Tint> commandGrounds = {}, labelLetters = {};
    std::span<const Name> bold = {};            // labels in bold beyond the rows' symbols and units
    std::span<const Name> keepingPlace = {};    // labels that keep their place when hidden
    std::span<const Name> hiddenAtStart = {};   // labels
    std::span<const Name> disabledAtStart = {}; // commands
    Example examples[2] = {};
    Clear clear = {};
    std::span<const Action> actions = {};
    Name close = {};
    ChangeRule changeRule = {};
    // Labels that mark a result and are emptied when a field changes after it.
    std::span<const Name> marksOfResult = {};
    // Whether a field, with the window's fields as they are, holds data of a
    // calculation: only such fields go into a record and change it. None:
    // every field does.
    bool (*holdsData)(Name field, const FieldTexts& texts) = nullptr;
    NumberedRows numberedRows = {};
    // Displays that tell where some fields came from (a fit's figures beside
    // the pairs it wrote): emptied once one of those fields changes other
    // than by a calculating command, as they no longer describe them.
    struct Source {
        std::span<const Name> fields, displays;
    };
    Source source = {};
};

// The main window: the choice of a calculator.
struct Choice {
    Name option;
    Colour background, text; // the colours of the window it opens
    const Blueprint* opens;
    // Whether what was typed in it outlives its window for the program's
    // session when another option closes it; the first three calculators'
    // windows are discarded with their data.
    bool keepsTypingWhenLeft = false;
};

struct MainBlueprint {
    Name form;
    std::string_view caption;
    Colour background, text;
    Placement placement;
    Name picture;
    Name header; // the program's name, large and bold
    double headerPointSize;
    std::span<const Caption> captions;
    std::span<const Choice> choices;
    Name close;
};

// The size of the windows' text, as designed.
inline constexpr double kDesignPointSize = 8.25;

// The ground of the result displays, whatever the desktop's colours.
inline constexpr Colour kDisplayGround{0xF0, 0xF0, 0xF0};

// What a toggle holds when on.
inline constexpr std::string_view kToggleOn = "1";

} // namespace calc
