// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The record of the calculation on screen: copied, printed by the save
// command or by the browser's own print, and copied by Ctrl+C with nothing
// selected, as on the desktop.
import {noticeOpen} from './notice.js';
import {fillPrinted} from './record.js';

/** @typedef {import('./core_types.js').DesignRecord} DesignRecord */
/** @typedef {import('./page_state.js').PageState} PageState */

/** @param {PageState} page */
export function recordActions(page) {
    const {core} = page;

    // The record of the last calculation, or null once the core's notice that
    // says why there is none has been closed.
    /** @returns {Promise<DesignRecord | null>} */
    async function currentRecord() {
        if (!page.open)
            return null;
        const {operations, record} = core.record(page.open.calculator.handle);
        await page.open.calculator.play(operations);
        return record;
    }

    // Whatever prints, by the save command or by the browser's own, is the
    // record of the calculation on screen as the core has it now, or the
    // core's line that says there is none; nothing of it stays for a later
    // print.
    const printed = /** @type {HTMLElement} */ (document.getElementById('record'));
    window.addEventListener('beforeprint', () => {
        fillPrinted(
            printed, core.printed(page.open ? page.open.calculator.handle : -1, new Date()));
    });
    window.addEventListener('afterprint', () => printed.replaceChildren());

    document.addEventListener('copy', (event) => {
        const {open} = page;
        if (!open || noticeOpen() || String(document.getSelection()) !== '')
            return;
        const field = document.activeElement;
        if (field instanceof HTMLInputElement && field.selectionStart !== field.selectionEnd)
            return;
        event.preventDefault();
        if (open.calculator.busy)
            return;
        const {operations, record} = core.record(open.calculator.handle);
        if (record)
            event.clipboardData?.setData('text/plain', record.copiedText);
        else
            open.calculator.play(operations);
    });

    return {
        async copy() {
            const record = await currentRecord();
            if (record)
                await navigator.clipboard.writeText(record.copiedText);
        },
        // The page's save command prints once the core has a record, or shows
        // the core's notice that says why there is none.
        async save() {
            if (await currentRecord())
                window.print();
        },
    };
}
