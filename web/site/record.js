// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The sheet the browser prints, as the core lays it out: the record's parts
// in order, each under its heading, on as many A4 pages as it takes by the
// print style sheet, each heading kept with what it heads and a whole part
// never split. The browser's print dialog saves it as PDF.
import {newCircuit, newPlot, paintDrawing} from './drawing.js';

/** @typedef {import('./core_types.js').PrintedBlock} PrintedBlock */
/** @typedef {import('./core_types.js').PrintedSheet} PrintedSheet */
/** @typedef {import('./core_types.js').RecordRow} RecordRow */

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {string} [className]
 * @param {string} [text]
 * @returns {HTMLElementTagNameMap[K]}
 */
function make(tag, className, text) {
    const e = document.createElement(tag);
    if (className)
        e.className = className;
    if (text !== undefined)
        e.textContent = text;
    return e;
}

/**
 * Rows in the core's columns, each at its share of the width, so that a long
 * value wraps in its own column.
 * @param {RecordRow[]} rows
 * @param {PrintedSheet['columns']} columns
 */
function rowsTable(rows, columns) {
    const table = make('table', 'record-rows');
    const widths = make('colgroup');
    for (const column of columns) {
        const col = make('col', column.holds);
        col.style.width = `${column.share * 100}%`;
        widths.append(col);
    }
    table.append(widths);
    for (const row of rows) {
        const tr = table.insertRow();
        for (const {holds} of columns)
            tr.append(make(holds === 'symbol' ? 'th' : 'td', holds, row[holds]));
    }
    return table;
}

/** @type {Record<string, [keyof HTMLElementTagNameMap, string]>} */
const paragraphs = {
    title: ['h1', ''],
    caption: ['h2', ''],
    question: ['p', 'question'],
    changed: ['p', 'changed'],
    text: ['p', ''],
    formula: ['p', 'formula'],
};

/**
 * A block's element; a picture is painted once it is in the page, where its
 * letters can be measured.
 * @param {PrintedBlock} block
 * @param {PrintedSheet['columns']} columns
 * @param {(() => void)[]} paintings
 * @returns {Element}
 */
function blockElement(block, columns, paintings) {
    if (block.kind === 'rows')
        return rowsTable(block.rows ?? [], columns);
    const drawing = block.drawing;
    if (block.kind === 'picture' && drawing) {
        const picture = block.plot ? newPlot() : newCircuit();
        paintings.push(() => paintDrawing(picture, drawing));
        return picture;
    }
    const [tag, className] = paragraphs[block.kind];
    return make(tag, className, block.text);
}

/**
 * @param {HTMLElement} article
 * @param {PrintedSheet} sheet
 */
export function fillPrinted(article, sheet) {
    /** @type {(() => void)[]} */
    const paintings = [];
    article.replaceChildren(...sheet.parts.map((part) => {
        const section = make('section', part.whole ? 'record-part whole' : 'record-part');
        if (part.heading)
            section.append(make('h2', '', part.heading));
        section.append(
            ...part.blocks.map((block) => blockElement(block, sheet.columns, paintings)));
        return section;
    }));
    for (const paint of paintings)
        paint();
}
