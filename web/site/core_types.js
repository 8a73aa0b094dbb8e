// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The JSON the core hands the page (web/page_json.cpp writes it), in one
// place: the views, the circuit and the record are built from nothing else.
// Names of controls are the desktop's object names; a name or text the core
// has none of is the empty string, never missing.

// The views' blueprints and the window operations are described once, in
// the core (protocol_types.js is written from it); here under their names.
/** @typedef {import('./protocol_types.js').Colour} Colour */
/** @typedef {import('./protocol_types.js').Caption} Caption */
/** @typedef {import('./protocol_types.js').Tint} Tint */
/** @typedef {import('./protocol_types.js').Row} Row */
/** @typedef {import('./protocol_types.js').ChangeRule} ChangeRule */
/** @typedef {import('./protocol_types.js').Blueprint} Blueprint */
/** @typedef {import('./protocol_types.js').Choice} Choice */
/** @typedef {import('./protocol_types.js').MainBlueprint} MainBlueprint */
/** @typedef {import('./protocol_types.js').CircuitShape} CircuitShape */
/** @typedef {import('./protocol_types.js').Operation} Operation */

/**
 * The program's own texts that no blueprint carries.
 * @typedef {object} Texts
 * @property {string} noticeCaption
 * @property {string} openCalculatorHowTo
 * @property {string} updateReady said when a new version of the site waits
 * @property {string} languageChoice the words of the choice of language
 * @property {{code: string, name: string}[]} languages to choose from
 * @property {string} language the code of the one in use
 * @property {string} openingWhenLoaded said once an option of the written
 *     main view is pressed before the page's script or core has loaded
 * @property {string} exampleHowTo
 * @property {string} clearHowTo
 * @property {string} copyAction
 * @property {string} saveAction
 * @property {string} changedSince
 * @property {string} inputsHeading
 * @property {string} resultsHeading
 * @property {string} noticesHeading
 * @property {string} noNotices
 * @property {string} formulasHeading
 * @property {string} circuitHeading
 * @property {string} plotHeading
 * @property {string} plotData
 * @property {string} reportTitle
 * @property {string} reportDate with '%1' where the date goes
 * @property {string} saveDesign
 * @property {string} openDesign
 * @property {string} copyLink
 * @property {string} linkCopied
 * @property {string} designFileKind
 * @property {string} replaceOpen the answer that opens a design over typing
 * @property {string} replaceKeep the answer that keeps the typing
 * @property {string} designExtension ".calvento"
 * @property {string} designType the design file's MIME type
 * @property {number} designMostBytes a larger file is no design
 * @property {string} linesFileOpen the button that fills a field of several
 *     lines from a file
 * @property {string} linesFileAccept what its file picker offers
 * @property {number} linesFileMostBytes a larger file is no table of points
 * @property {{name: string, colour: string}[]} inks the pictures' inks, as
 *     the site's build writes them into its style sheet
 */

/**
 * A point of a picture: x, then y downwards, in the picture's pixels.
 * @typedef {[number, number]} Point
 */

/**
 * What a primitive is painted with: a meaning, which the style sheet colours.
 * @typedef {'ground' | 'line' | 'text' | 'accent' | 'shade' | 'limit'
 *     | 'curve1' | 'curve2' | 'curve3' | 'curve4'} Ink
 */

/**
 * How a stroke is drawn: whole, or broken.
 * @typedef {'solid' | 'dashed' | 'dotted'} Dash
 */

/**
 * @typedef {object} Line
 * @property {'line'} kind
 * @property {Point} from
 * @property {Point} to
 * @property {Ink} ink
 * @property {number} width
 * @property {Dash} dash
 */

/**
 * A rectangle with an edge, half inside it, when edgeWidth is above 0.
 * @typedef {object} Box
 * @property {'box'} kind
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {Ink} fill
 * @property {Ink} edge
 * @property {number} edgeWidth
 */

/**
 * @typedef {object} Dot
 * @property {'dot'} kind
 * @property {Point} centre
 * @property {number} radius
 * @property {Ink} ink
 */

/**
 * Points joined in order; filled, the shape they close, with no edge.
 * @typedef {object} Polyline
 * @property {'polyline'} kind
 * @property {Point[]} points
 * @property {Ink} ink
 * @property {number} width
 * @property {boolean} closed
 * @property {boolean} filled
 * @property {Dash} dash
 */

/**
 * @typedef {object} Arrow
 * @property {'arrow'} kind
 * @property {Line} shaft
 * @property {Polyline} head
 */

/**
 * A text as the core fits it in its room: what of it is shown, starting at
 * (x, y) on its baseline, at `size` pixels.
 * @typedef {object} FittedText
 * @property {'text'} kind
 * @property {string} text
 * @property {number} x
 * @property {number} y
 * @property {number} size
 * @property {boolean} bold
 * @property {Ink} ink
 */

/** @typedef {Line | Box | Dot | Polyline | Arrow | FittedText} Primitive */

/**
 * A picture as the core lays it out: its size, its primitives in painting
 * order, and its name and description for a screen reader.
 * @typedef {object} Drawing
 * @property {number} width
 * @property {number} height
 * @property {Primitive[]} primitives
 * @property {string} name
 * @property {string} description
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
 * @property {string} copiedText what the copy command puts on the clipboard
 */

/**
 * A block of the printed sheet: a paragraph of a kind, a table of rows or a
 * picture.
 * @typedef {object} PrintedBlock
 * @property {'title' | 'caption' | 'question' | 'changed' | 'text' | 'formula' | 'rows' |
 *     'picture'} kind
 * @property {string} [text]
 * @property {RecordRow[]} [rows]
 * @property {Drawing} [drawing]
 * @property {boolean} [plot] the picture is a plot
 */

/**
 * A part of the printed sheet under its heading; a whole one is never split.
 * @typedef {object} PrintedPart
 * @property {string} heading
 * @property {boolean} whole
 * @property {PrintedBlock[]} blocks
 */

/**
 * The sheet the browser prints, as the core lays it out: the columns of its
 * tables of rows, each with its share of the width, and its parts.
 * @typedef {object} PrintedSheet
 * @property {{holds: 'symbol' | 'description' | 'value' | 'unit', share: number}[]} columns
 * @property {PrintedPart[]} parts
 */

/**
 * The circuit picture as the core shows it: whether it carries the numbers
 * of a calculation, and its drawing.
 * @typedef {object} CircuitPicture
 * @property {boolean} withNumbers
 * @property {Drawing} drawing
 */

/**
 * A plot's numbers, row by row, under the names of its columns.
 * @typedef {object} PlotTable
 * @property {string} caption the plot's name
 * @property {string[]} header
 * @property {string[][]} rows
 */

/**
 * A plot the core laid out, with the plots below it, and their numbers.
 * @typedef {object} Plot
 * @property {Drawing} drawing
 * @property {PlotTable[]} tables
 */

/**
 * What a main-window option did: refused while a calculator may not close;
 * else the calculators it closed, and the one it opened with its start state
 * or the one already open that came forward.
 * @typedef {{refused: true}
 *     | {closed: number[], raised: number, operations: Operation[]}
 *     | {closed: number[],
 *        opened: {handle: number, option: string, blueprint: Blueprint,
 *                 operations: Operation[]}}} Chosen
 */

/**
 * What opening a design did: the notice that says why it cannot be opened,
 * the question to ask before it replaces typing not saved (nothing changed
 * yet), or the choice of its calculator, whose operations write its fields.
 * @typedef {{notice: string} | {question: string} | Chosen} OpenedDesign
 */

/**
 * A calculator's design, to save: the file's text and the name it is offered
 * under; or the notice that says why it is not saved, when the file could not
 * be opened again.
 * @typedef {{file: string, name: string} | {notice: string}} DesignFile
 */

/**
 * A calculator's link, to copy; or the notice that says why not, when it is
 * too long to reach whoever opens it whole.
 * @typedef {{link: string} | {notice: string}} CopiedLink
 */

/**
 * The record the copy and save commands ask for: null when the core showed,
 * by its operations, the notice that says why there is none.
 * @typedef {object} AskedRecord
 * @property {Operation[]} operations
 * @property {DesignRecord | null} record
 */

export {};
