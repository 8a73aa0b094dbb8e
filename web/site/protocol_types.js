// SPDX-License-Identifier: GPL-3.0-or-later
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

/**
 * The fixed text of a control: an option, a command, a heading or a hint.
 * @typedef {object} Caption
 * @property {string} control
 * @property {string} text
 */

/**
 * A control drawn in a colour of its own: a command's ground or a label's letters.
 * @typedef {object} Tint
 * @property {string} control
 * @property {Colour} colour
 */

/**
 * One entry of a choice: the key a design holds for it, and its words.
 * @typedef {object} ChoiceItem
 * @property {string} key
 * @property {string} text
 */

/**
 * One row of a calculator: a field or a display with its symbol, unit and description, each a
 * label of its own name.
 * @typedef {object} Row
 * @property {'field' | 'display' | 'toggle' | 'lines' | 'choice'} kind a toggle is a check box, '1'
 *     when on; lines a field of several lines; a choice holds the key of one of its items
 * @property {string} control
 * @property {string} symbol
 * @property {string} unit
 * @property {string} description
 * @property {string} symbolLabel
 * @property {string} unitLabel
 * @property {string} descriptionLabel
 * @property {string} heading a heading that opens a group of rows here, or ''
 * @property {string} group the group whose line the row stands on, or ''
 * @property {ChoiceItem[]} [items] a choice's entries
 */

/**
 * On the sizing calculators: the command a change of the data disarms, and the label that explains
 * it; both '' where there is no such rule.
 * @typedef {object} ChangeRule
 * @property {string} command
 * @property {string} hint
 */

/**
 * Everything a calculator's view is built from.
 * @typedef {object} Blueprint
 * @property {string} form
 * @property {string} caption
 * @property {string} question what the calculator answers, for its record
 * @property {string} introduction the label that introduces the calculator, under its title, or ''
 * @property {Colour} background
 * @property {Colour} text the letters on the background
 * @property {string} picture the control that holds the circuit
 * @property {CircuitShape} pictureShape the shape of every picture it shows
 * @property {Caption[]} captions
 * @property {Row[]} inputs in reading order; the keyboard starts in the first
 * @property {Row[]} results in reading order
 * @property {Tint[]} commandGrounds
 * @property {Tint[]} labelLetters
 * @property {string[]} bold labels in bold
 * @property {string[]} keepingPlace labels that keep their place when hidden
 * @property {[string, string]} examples the two options that fill in a device
 * @property {string} clear the option that empties the fields
 * @property {string[]} actions every command, in order
 * @property {string[]} rowCommands the commands that change the rows rather than calculate
 * @property {string} close
 * @property {ChangeRule} changeRule
 */

/**
 * An option of the main view and the colours of the calculator it opens.
 * @typedef {object} Choice
 * @property {string} option
 * @property {Colour} background
 * @property {Colour} text
 * @property {string} opens the form of the calculator it opens
 */

/**
 * The main view: the program's name, the data sheet's explanations and a choice for each
 * calculator, in the order of `captions`.
 * @typedef {object} MainBlueprint
 * @property {string} form
 * @property {string} caption
 * @property {Colour} background
 * @property {Colour} text
 * @property {string} header the control that holds the program's name
 * @property {Caption[]} captions
 * @property {Choice[]} choices in the order of the calculators
 * @property {string} close
 * @property {Drawing} drawing the plain circuit
 */

/**
 * A window operation of the core, played by the page in order.
 * @typedef {{op: 'field', name: string, text: string}
 *     | {op: 'label', name: string, text: string}
 *     | {op: 'visible', name: string, visible: boolean}
 *     | {op: 'enabled', name: string, enabled: boolean}
 *     | {op: 'notice', text: string}
 *     | {op: 'circuit', withNumbers: boolean, drawing: Drawing}
 *     | {op: 'plot', plot: Plot | null}
 *     | {op: 'design', text: string}} Operation
 */

// Every key of each object, with its type; '?' after a key that may be missing.
export const objects = {
    Caption: {
        'control': "string",
        'text': "string",
    },
    Tint: {
        'control': "string",
        'colour': "Colour",
    },
    ChoiceItem: {
        'key': "string",
        'text': "string",
    },
    Row: {
        'kind': "'field' | 'display' | 'toggle' | 'lines' | 'choice'",
        'control': "string",
        'symbol': "string",
        'unit': "string",
        'description': "string",
        'symbolLabel': "string",
        'unitLabel': "string",
        'descriptionLabel': "string",
        'heading': "string",
        'group': "string",
        'items?': "ChoiceItem[]",
    },
    ChangeRule: {
        'command': "string",
        'hint': "string",
    },
    Blueprint: {
        'form': "string",
        'caption': "string",
        'question': "string",
        'introduction': "string",
        'background': "Colour",
        'text': "Colour",
        'picture': "string",
        'pictureShape': "CircuitShape",
        'captions': "Caption[]",
        'inputs': "Row[]",
        'results': "Row[]",
        'commandGrounds': "Tint[]",
        'labelLetters': "Tint[]",
        'bold': "string[]",
        'keepingPlace': "string[]",
        'examples': "[string, string]",
        'clear': "string",
        'actions': "string[]",
        'rowCommands': "string[]",
        'close': "string",
        'changeRule': "ChangeRule",
    },
    Choice: {
        'option': "string",
        'background': "Colour",
        'text': "Colour",
        'opens': "string",
    },
    MainBlueprint: {
        'form': "string",
        'caption': "string",
        'background': "Colour",
        'text': "Colour",
        'header': "string",
        'captions': "Caption[]",
        'choices': "Choice[]",
        'close': "string",
        'drawing': "Drawing",
    },
};

// Each operation's keys beside 'op'.
export const operations = {
    field: {
        'name': "string",
        'text': "string",
    },
    label: {
        'name': "string",
        'text': "string",
    },
    visible: {
        'name': "string",
        'visible': "boolean",
    },
    enabled: {
        'name': "string",
        'enabled': "boolean",
    },
    notice: {
        'text': "string",
    },
    circuit: {
        'withNumbers': "boolean",
        'drawing': "Drawing",
    },
    plot: {
        'plot': "Plot | null",
    },
    design: {
        'text': "string",
    },
};
