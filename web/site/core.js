// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation core, built to WebAssembly: every rule of the program. Each
// call returns JSON; a call that acts on a calculator returns the window
// operations it produced, which the page plays (page_window.js). The core
// never calls back into the page.
import createCalvento from './calvento.mjs';

/**
 * Loads the core. `moduleOptions` go to the module's factory (a test gives
 * it the wasm bytes).
 * @param {object} [moduleOptions]
 */
export async function loadCore(moduleOptions = {}) {
    const module = await createCalvento(moduleOptions);

    // Strings go in through the heap, however long the user's text is.
    const call = (name, ...args) => {
        const owned = [];
        const values = args.map((arg) => {
            if (typeof arg === 'number')
                return arg;
            const size = module.lengthBytesUTF8(arg) + 1;
            const pointer = module._malloc(size);
            module.stringToUTF8(arg, pointer, size);
            owned.push(pointer);
            return pointer;
        });
        try {
            return module[`_${name}`](...values);
        } finally {
            owned.forEach((pointer) => module._free(pointer));
        }
    };
    const json = (name, ...args) => JSON.parse(module.UTF8ToString(call(name, ...args)));

    return {
        mainBlueprint: () => json('calvento_blueprint', -1),
        texts: () => json('calvento_texts'),
        // What choosing a main-window option did: {refused}, or {closed,
        // raised}, or {closed, opened: {handle, blueprint, operations}}.
        choose: (option, decimalSeparator) => json('calvento_choose', option, decimalSeparator),
        close: (handle) => call('calvento_close', handle),
        // Each returns the operations the call produced.
        typed: (handle, field, text) => json('calvento_typed', handle, field, text).operations,
        option: (handle, option) => json('calvento_option', handle, option).operations,
        command: (handle, command) => json('calvento_command', handle, command).operations,
        // The record of the last calculation, or null with the operations
        // that show the notice saying why there is none.
        record: (handle) => json('calvento_record', handle),
        // The record of the calculation on screen, with its mark of data
        // changed since, and no notice; when there is none (or no calculator
        // is open, handle -1), {none: the text that says why}.
        currentRecord: (handle) => json('calvento_current_record', handle),
        // How a record made at `when` is dated.
        recordDate: (when) =>
            json('calvento_record_date', when.getFullYear(), when.getMonth() + 1, when.getDate(),
                 when.getHours(), when.getMinutes()),
    };
}
