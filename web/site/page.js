// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, builds the main view, opens one calculator at a
// time (opening one discards the others' data, as on the desktop) and
// forwards the user's actions to the core.
import {loadCore} from './core.js';
import {noticeOpen, setNoticeCaption} from './notice.js';
import {PageWindow} from './page_window.js';
import {fillNoRecord, fillRecord} from './record.js';
import {calculatorView, mainView} from './views.js';

// The decimal separator of the browser's language, for the derived numbers.
const decimalSeparator = new Intl.NumberFormat(navigator.language)
                             .formatToParts(1.5)
                             .find((part) => part.type === 'decimal')
                             ?.value ??
                         '.';

let open = null; // {window, view, opener}: the open calculator

const core = await loadCore();
const texts = core.texts();
const mainBlueprint = core.mainBlueprint();
setNoticeCaption(texts.noticeCaption);
const views = document.getElementById('views');
const calculatorSlot = document.createElement('div');
calculatorSlot.className = 'calculator-slot';

// "Esci": the calculator closes, its data discarded; the keyboard goes back to
// the option that opened it.
function close() {
    if (!open || open.window.busy)
        return;
    const {window, view, opener} = open;
    open = null;
    core.close(window.handle);
    view.element.remove();
    opener?.focus();
}

// A main-window option: the core's navigation rule says what closes and what
// opens or comes forward. Nothing reaches the core under a notice.
function choose(option, opener) {
    if (open?.window.busy || noticeOpen())
        return;
    const chosen = core.choose(option, decimalSeparator);
    if (chosen.refused)
        return;
    if (open && chosen.closed.includes(open.window.handle)) {
        open.view.element.remove();
        open = null;
    }
    if (!chosen.opened) {
        open?.view.firstField().focus(); // already open: it comes forward as it is
        return;
    }
    const {handle, blueprint, operations} = chosen.opened;
    const window = new PageWindow(handle, null);
    const view = calculatorView(blueprint, texts, {
        typed: (field, text) => window.play(core.typed(handle, field, text)),
        option: (name) => window.play(core.option(handle, name)),
        command: (name) => window.play(core.command(handle, name)),
        copy: () => copyRecord(),
        save: () => saveRecord(),
        close,
    });
    window.view = view;
    calculatorSlot.replaceChildren(view.element);
    open = {window, view, opener};
    // The start state, then the first field takes the keyboard.
    window.play(operations).then(() => view.firstField().focus());
}

// The record of the last calculation, or null once the core's notice that
// says why there is none has been closed.
async function currentRecord() {
    if (!open)
        return null;
    const {operations, record} = core.record(open.window.handle);
    await open.window.play(operations);
    return record;
}

async function copyRecord() {
    const record = await currentRecord();
    if (record)
        await navigator.clipboard.writeText(record.copiedText);
}

// The page's save command prints once the core has a record, or shows the
// core's notice that says why there is none.
async function saveRecord() {
    if (await currentRecord())
        window.print();
}

// Whatever prints, by the save command or by the browser's own, is the record
// of the calculation on screen as the core has it now, or the core's line that
// says there is none; nothing of it stays for a later print.
const printed = document.getElementById('record');
window.addEventListener('beforeprint', () => {
    const record = core.currentRecord(open ? open.window.handle : -1);
    if (record.none)
        fillNoRecord(printed, record.none, texts);
    else
        fillRecord(printed, record, texts, core.recordDate(new Date()));
});
window.addEventListener('afterprint', () => printed.replaceChildren());

// Ctrl+C with nothing selected copies the calculation, as on the desktop;
// Ctrl+S saves its record.
document.addEventListener('copy', (event) => {
    if (!open || noticeOpen() || String(document.getSelection()) !== '')
        return;
    const field = document.activeElement;
    if (field instanceof HTMLInputElement && field.selectionStart !== field.selectionEnd)
        return;
    event.preventDefault();
    if (open.window.busy)
        return;
    const {operations, record} = core.record(open.window.handle);
    if (record)
        event.clipboardData.setData('text/plain', record.copiedText);
    else
        open.window.play(operations);
});
document.addEventListener('keydown', (event) => {
    if (open && !noticeOpen() && (event.ctrlKey || event.metaKey) &&
        event.key.toLowerCase() === 's') {
        event.preventDefault();
        saveRecord();
    }
});

const main = mainView(mainBlueprint, texts,
                      (index, opener) => choose(mainBlueprint.choices[index].option, opener));
views.append(main.element, calculatorSlot);
main.drawCircuit(null);
views.removeAttribute('aria-busy');
// When the first view can be used: what the page's load time is measured to.
performance.mark('calvento:usable');
