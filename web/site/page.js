// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core, builds the main view, opens one calculator at a
// time (opening one discards the others' data, as on the desktop) and
// forwards the user's actions to the core.
import {loadCore} from './core.js';
import {noticeOpen, setNoticeCaption} from './notice.js';
import {PageWindow} from './page_window.js';
import {fillNoRecord, fillRecord} from './record.js';
import {calculatorView, mainView} from './views.js';

// The decimal separator of the browser's language, for the one-decimal Rsa.
const decimalSeparator = new Intl.NumberFormat(navigator.language)
                             .formatToParts(1.5)
                             .find((part) => part.type === 'decimal')
                             ?.value ??
                         '.';

let open = null; // { window, view, handle, opener }

// The core calls these with the handle of the calculator it runs for.
// Only one calculator is open at a time; its handle is known to the core
// before the open call returns it, for the start's writes.
const windowOf = (handle) => {
    open.handle = handle;
    open.window.handle = handle;
    return open.window;
};
const face = {
    fieldText : (handle, field) => windowOf(handle).fieldText(field),
    setFieldText : (handle, field, text) => windowOf(handle).setFieldText(field, text),
    setLabelText : (handle, label, text) => windowOf(handle).setLabelText(label, text),
    setLabelVisible : (handle, label, visible) => windowOf(handle).setLabelVisible(label, visible),
    setCommandEnabled : (handle, command, enabled) =>
        windowOf(handle).setCommandEnabled(command, enabled),
    showNotice : (handle, text) => windowOf(handle).showNotice(text),
    showCircuit : (handle, numbers) => windowOf(handle).showCircuit(numbers),
    decimalSeparator : () => decimalSeparator,
};

const core = await loadCore(face);
const texts = core.texts();
setNoticeCaption(texts.noticeCaption);
const views = document.getElementById('views');
const calculatorSlot = document.createElement('div');
calculatorSlot.className = 'calculator-slot';

function close() {
    if (!open || open.window.busy)
        return;
    const {handle, view, opener} = open;
    open = null;
    core.close(handle);
    view.element.remove();
    opener?.focus();
}

function choose(calculator, opener) {
    if (open?.window.busy || noticeOpen())
        return;
    if (open) {
        core.close(open.handle);
        open.view.element.remove();
        open = null;
    }
    const blueprint = core.blueprint(calculator);
    const window = new PageWindow(null, core);
    const view = calculatorView(blueprint, texts, {
        typed : (field, text) => window.typed(field, text),
        option : (option) => window.run(() => core.option(open.handle, option)),
        command : (command) => window.run(() => core.command(open.handle, command)),
        copy : () => copyRecord(),
        save : () => saveRecord(),
        close,
    });
    window.view = view;
    calculatorSlot.replaceChildren(view.element);
    open = {window, view, handle : -1, opener};
    // The core's start writes the start texts and state; the first field takes
    // the keyboard.
    window.run(() => windowOf(core.open(calculator))).then(() => view.firstField().focus());
}

// The record of the last calculation, or null once the core's notice that
// says why there is none has been closed.
async function currentRecord() {
    if (!open)
        return null;
    return open.window.run(() => core.record(open.handle));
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
    const record = core.currentRecord(open ? open.handle : -1);
    if (record.none)
        fillNoRecord(printed, record.none, texts);
    else
        fillRecord(printed, record, texts);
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
    const record = open.window.busy ? null : core.record(open.handle);
    if (record)
        event.clipboardData.setData('text/plain', record.copiedText);
    else
        open.window.run(() => {});
});
document.addEventListener('keydown', (event) => {
    if (open && !noticeOpen() && (event.ctrlKey || event.metaKey) &&
        event.key.toLowerCase() === 's') {
        event.preventDefault();
        saveRecord();
    }
});

const main = mainView(core.mainBlueprint(), texts, choose);
views.append(main.element, calculatorSlot);
main.drawCircuit(null);
views.removeAttribute('aria-busy');
// When the first view can be used: what the page's load time is measured to.
performance.mark('calvento:usable');
