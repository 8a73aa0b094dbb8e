// SPDX-License-Identifier: GPL-3.0-or-later
// The design record as a printed page: the same headings, rows, notices,
// formulas and circuit as the desktop's PDF, laid on one A4 page by the print
// style sheet. The browser's print dialog saves it as PDF.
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
    for (const row of rows) {
        const tr = table.insertRow();
        tr.append(make('th', 'symbol', row.symbol), make('td', 'value', row.value),
                  make('td', 'unit', row.unit), make('td', 'description', row.description));
    }
    return table;
}

export function fillRecord(article, record, texts, when = new Date()) {
    // "13 dicembre 2026, 22:39", as the desktop's record dates it.
    const part = (options) => new Intl.DateTimeFormat('it-IT', options).format(when);
    const date = `${part({day : 'numeric', month : 'long', year : 'numeric'})}, ${
        part({hour : '2-digit', minute : '2-digit', hourCycle : 'h23'})}`;
    article.replaceChildren(
        make('h1', '', texts.reportTitle),
        make('p', '', texts.reportDate.replace('%1', date)),
        make('h2', '', record.caption),
        make('p', 'question', record.question),
    );
    if (record.changedSince)
        article.append(make('p', 'changed', texts.changedSince));
    article.append(make('h2', '', texts.inputsHeading), rowsTable(record.inputs),
                   make('h2', '', texts.resultsHeading), rowsTable(record.results),
                   make('h2', '', texts.noticesHeading));
    if (!record.notices.length)
        article.append(make('p', '', texts.noNotices));
    for (const notice of record.notices)
        article.append(make('p', '', notice));
    article.append(make('h2', '', texts.formulasHeading));
    for (const formula of record.formulas)
        article.append(make('p', 'formula', formula));
    article.append(make('h2', '', texts.circuitHeading));
    const picture = newCircuit();
    article.append(picture);
    drawCircuit(picture, record.circuit, texts);
}
