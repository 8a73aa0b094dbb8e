// SPDX-License-Identifier: GPL-3.0-or-later
// The design record as a printed page: the same headings, rows, notices,
// formulas and circuit as the desktop's PDF, laid on A4 pages by the print
// style sheet, each heading kept with what it heads. The browser's print
// dialog saves it as PDF.
import {drawCircuit, newCircuit} from './circuit.js';

function make(tag, className, text) {
    const e = document.createElement(tag);
    if (className)
        e.className = className;
    if (text !== undefined)
        e.textContent = text;
    return e;
}

function rowsTable(rows) {
    const table = make('table', 'record-rows');
    // Fixed columns, so that a long value wraps in its own column.
    const columns = make('colgroup');
    for (const name of ['symbol', 'value', 'unit', 'description'])
        columns.append(make('col', name));
    table.append(columns);
    for (const row of rows) {
        const tr = table.insertRow();
        tr.append(make('th', 'symbol', row.symbol), make('td', 'value', row.value),
                  make('td', 'unit', row.unit), make('td', 'description', row.description));
    }
    return table;
}

// A heading with what it heads, kept together on the printed page; `whole`
// keeps the part from being split at all.
function part(heading, content, whole = false) {
    const section = make('section', whole ? 'record-part whole' : 'record-part');
    section.append(make('h2', '', heading), ...content);
    return section;
}

// `date`: when the record is made, as the core dates it.
export function fillRecord(article, record, texts, date) {
    const heading = make('section', 'record-part whole');
    heading.append(make('h1', '', texts.reportTitle),
                   make('p', '', texts.reportDate.replace('%1', date)),
                   make('h2', '', record.caption), make('p', 'question', record.question));
    if (record.changedSince)
        heading.append(make('p', 'changed', texts.changedSince));
    const notices = record.notices.length ? record.notices : [ texts.noNotices ];
    const picture = newCircuit();
    article.replaceChildren(
        heading, part(texts.inputsHeading, [ rowsTable(record.inputs) ]),
        part(texts.resultsHeading, [ rowsTable(record.results) ]),
        part(texts.noticesHeading, notices.map((notice) => make('p', '', notice))),
        part(texts.formulasHeading,
             record.formulas.map((formula) => make('p', 'formula', formula))),
        part(texts.circuitHeading, [ picture ], true));
    drawCircuit(picture, record.circuit, texts);
}

// The printed page when there is no record: the core's text that says why.
export function fillNoRecord(article, why, texts) {
    article.replaceChildren(make('h1', '', texts.reportTitle), make('p', 'none', why));
}
