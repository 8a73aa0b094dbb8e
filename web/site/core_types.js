// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The JSON the core hands the page (web/page_json.cpp writes it), in one
// place: the views, the circuit and the record are built from nothing else.
// Names of controls are the desktop's object names; a name or text the core
// has none of is the empty string, never missing.

/**
 * A colour as CSS writes it: '#RRGGBB'.
 * @typedef {string} Colour
 */

/**
 * The fixed text of a control: an option, a command, a heading or a hint.
 * @typedef {object} Caption
 * @property {string} control
 * @property {string} text
 */

/**
 * A control drawn in a colour of its own: a command's ground or a label's
 * letters.
 * @typedef {object} Tint
 * @property {string} control
 * @property {Colour} colour
 */

/**
 * One row of a calculator: a field or a display with its symbol, unit and
 * description, each a label of its own name.
 * @typedef {object} Row
 * @property {'field' | 'display'} kind
 * @property {string} control
 * @property {string} symbol
 * @property {string} unit
 * @property {string} description
 * @property {string} symbolLabel
 * @property {string} unitLabel
 * @property {string} descriptionLabel
 * @property {string} heading a heading that opens a group of rows here, or ''
 * @property {string} group the group whose line the row stands on, or ''
 */

/**
 * On the sizing calculators: the command a change of the data disarms, and
 * the label that explains it; both '' where there is no such rule.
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
 */

/**
 * The main view: the program's name, the data sheet's explanations and a
 * choice for each calculator, in the order of `captions`.
 * @typedef {object} MainBlueprint
 * @property {string} form
 * @property {string} caption
 * @property {Colour} background
 * @property {Colour} text
 * @property {string} header the control that holds the program's name
 * @property {Caption[]} captions
 * @property {Choice[]} choices in the order of the calculators
 * @property {string} close
 */

/**
 * The program's own texts that no blueprint carries.
 * @typedef {object} Texts
 * @property {string} noticeCaption
 * @property {string} openCalculatorHowTo
 * @property {string} exampleHowTo
 * @property {string} clearHowTo
 * @property {string} circuitName
 * @property {string} circuitFreeAir
 * @property {string} plainCircuitDescription
 * @property {string} copyAction
 * @property {string} saveAction
 * @property {string} changedSince
 * @property {string} inputsHeading
 * @property {string} resultsHeading
 * @property {string} noticesHeading
 * @property {string} noNotices
 * @property {string} formulasHeading
 * @property {string} circuitHeading
 * @property {string} reportTitle
 * @property {string} reportDate with '%1' where the date goes
 */

/**
 * One device's branch of the star of several devices on one sink, each
 * number with its unit.
 * @typedef {object} Branch
 * @property {string} device its number, with its name when given
 * @property {string} pd
 * @property {string} tj
 * @property {string} tc
 * @property {string} rjc
 * @property {string} rcs
 */

/**
 * The numbers of a calculation on its circuit, each with its unit: the chain
 * through a sink (rjc, rcs, rsa, ts), the device alone in free air (rja), or
 * the star of several devices (branches not empty).
 * @typedef {object} Circuit
 * @property {CircuitShape} shape
 * @property {boolean} withSink
 * @property {string} pd
 * @property {string} tj
 * @property {string} tc
 * @property {string} ts
 * @property {string} ta
 * @property {string} rjc
 * @property {string} rcs
 * @property {string} rsa
 * @property {string} rja
 * @property {Branch[]} branches
 * @property {string} description the circuit in words, for a screen reader
 */

/**
 * A row of a design record, as the calculator showed it.
 * @typedef {object} RecordRow
 * @property {string} symbol
 * @property {string} description
 * @property {string} value
 * @property {string} unit
 */

/**
 * The record of the last calculation of a calculator.
 * @typedef {object} DesignRecord
 * @property {string} caption
 * @property {string} question
 * @property {RecordRow[]} inputs
 * @property {RecordRow[]} results
 * @property {string[]} notices in the order they were shown
 * @property {string[]} formulas with the numbers put in
 * @property {Circuit} circuit
 * @property {boolean} changedSince a field has changed since the calculation
 * @property {string} copiedText what the copy command puts on the clipboard
 */

/**
 * In place of a record: the text that says why there is none.
 * @typedef {object} NoRecord
 * @property {string} none
 */

/**
 * The picture's shape: one device's chain, or the star of several devices on
 * one sink.
 * @typedef {'chain' | 'star'} CircuitShape
 */

/**
 * The circuit picture as the core shows it: its shape, the numbers of a
 * calculation or null for the plain picture, and what a screen reader is told.
 * @typedef {object} CircuitPicture
 * @property {CircuitShape} shape
 * @property {Circuit | null} numbers
 * @property {string} description
 */

/**
 * A window operation of the core, played by the page in order.
 * @typedef {{op: 'field' | 'label', name: string, text: string}
 *     | {op: 'visible', name: string, visible: boolean}
 *     | {op: 'enabled', name: string, enabled: boolean}
 *     | {op: 'notice', text: string}
 *     | ({op: 'circuit'} & CircuitPicture)} Operation
 */

/**
 * What a main-window option did: refused while a calculator may not close;
 * else the calculators it closed, and the one it opened with its start state
 * or the one already open that came forward.
 * @typedef {{refused: true}
 *     | {closed: number[], raised: number}
 *     | {closed: number[],
 *        opened: {handle: number, blueprint: Blueprint, operations: Operation[]}}} Chosen
 */

/**
 * The record the copy and save commands ask for: null when the core showed,
 * by its operations, the notice that says why there is none.
 * @typedef {object} AskedRecord
 * @property {Operation[]} operations
 * @property {DesignRecord | null} record
 */

export {};
