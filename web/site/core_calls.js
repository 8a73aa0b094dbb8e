// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The calls of the calculation core, once its WebAssembly module is loaded.
// Each call returns JSON (core_types.js); a call that acts on a calculator
// returns the window operations it produced, which the page plays
// (page_window.js). The core never calls back into the page.

/** @typedef {import('./core_types.js').AskedRecord} AskedRecord */
/** @typedef {import('./core_types.js').Chosen} Chosen */
/** @typedef {import('./core_types.js').CopiedLink} CopiedLink */
/** @typedef {import('./core_types.js').DesignFile} DesignFile */
/** @typedef {import('./core_types.js').DesignRecord} DesignRecord */
/** @typedef {import('./core_types.js').OpenedDesign} OpenedDesign */
/** @typedef {import('./core_types.js').MainBlueprint} MainBlueprint */
/** @typedef {import('./core_types.js').PrintedSheet} PrintedSheet */
/** @typedef {import('./core_types.js').Operation} Operation */
/** @typedef {import('./core_types.js').Texts} Texts */

/**
 * A file's bytes as two hexadecimal digits each, as the core takes them: any
 * byte passes through a string, and the core alone reads the encoding.
 * @param {Uint8Array} bytes
 * @returns {string}
 */
function hexOf(bytes) {
    let hex = '';
    for (const byte of bytes)
        hex += byte.toString(16).padStart(2, '0');
    return hex;
}

/**
 * The core's calls on a loaded module (core.js loads it for the page; a test
 * loads it from the build).
 * @param {any} module
 */
export function coreCalls(module) {
    /**
     * Calls an exported function; strings go in through the heap, however
     * long the user's text is.
     * @param {string} name
     * @param {...(string | number)} args
     * @returns {number}
     */
    const call = (name, ...args) => {
        /** @type {number[]} */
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
    /**
     * @param {string} name
     * @param {...(string | number)} args
     */
    const json = (name, ...args) => JSON.parse(module.UTF8ToString(call(name, ...args)));

    return {
        /** @returns {MainBlueprint} */
        mainBlueprint: () => json('calvento_blueprint', -1),
        /** @returns {Texts} */
        texts: () => json('calvento_texts'),
        /**
         * The blueprint of the calculator the main window's choice `choice`
         * opens.
         * @param {number} choice
         * @returns {import('./core_types.js').Blueprint}
         */
        blueprint: (choice) => json('calvento_blueprint', choice),
        /**
         * What choosing a main-window option did.
         * @param {string} option
         * @param {string} decimalSeparator the user's, for derived numbers
         * @returns {Chosen}
         */
        choose: (option, decimalSeparator) => json('calvento_choose', option, decimalSeparator),
        /** @param {number} handle */
        close: (handle) => call('calvento_close', handle),
        // Each of these returns the operations the call produced.
        /**
         * @param {number} handle
         * @param {string} field
         * @param {string} text
         * @returns {Operation[]}
         */
        typed: (handle, field, text) => json('calvento_typed', handle, field, text).operations,
        /**
         * @param {number} handle
         * @param {string} option
         * @returns {Operation[]}
         */
        option: (handle, option) => json('calvento_option', handle, option).operations,
        /**
         * @param {number} handle
         * @param {string} command
         * @returns {Operation[]}
         */
        command: (handle, command) => json('calvento_command', handle, command).operations,
        /**
         * A file of a table chosen for a field of several lines: its name and
         * its bytes.
         * @param {number} handle
         * @param {string} field
         * @param {string} name
         * @param {Uint8Array} bytes
         * @returns {Operation[]}
         */
        linesFile: (handle, field, name, bytes) =>
            json('calvento_lines_file', handle, field, name, hexOf(bytes)).operations,
        /**
         * The record of the last calculation, or null with the operations
         * that show the notice saying why there is none.
         * @param {number} handle
         * @returns {AskedRecord}
         */
        record: (handle) => json('calvento_record', handle),
        /**
         * The sheet the browser prints, laid out by the core: the record of
         * the calculation on screen made at `when`, with its mark of data
         * changed since, and no notice; when there is none (or no calculator
         * is open, handle -1), the line that says why.
         * @param {number} handle
         * @param {Date} when
         * @returns {PrintedSheet}
         */
        printed: (handle, when) => json(
            'calvento_printed', handle, when.getFullYear(), when.getMonth() + 1, when.getDate(),
            when.getHours(), when.getMinutes()),
        /**
         * The design in the calculator, to save, or why it is not saved.
         * @param {number} handle
         * @returns {DesignFile}
         */
        design: (handle) => json('calvento_design', handle),
        /**
         * The address of `page` that opens the calculator's design.
         * @param {number} handle
         * @param {string} page
         * @returns {string}
         */
        link: (handle, page) => json('calvento_link', handle, page),
        /**
         * The same address, to copy, or why it is not copied.
         * @param {number} handle
         * @param {string} page
         * @returns {CopiedLink}
         */
        copiedLink: (handle, page) => json('calvento_copied_link', handle, page),
        /**
         * Opens a design file's text, or what follows "#" in a link; until
         * `asked`, a design that would replace typing not saved returns the
         * question to ask instead.
         * @param {string} text
         * @param {boolean} isLink
         * @param {string} decimalSeparator
         * @param {boolean} asked
         * @returns {OpenedDesign}
         */
        openDesign: (text, isLink, decimalSeparator, asked) =>
            json('calvento_open_design', text, isLink ? 1 : 0, decimalSeparator, asked ? 1 : 0),
        /**
         * Opens a design file from its bytes; the core alone reads their
         * encoding. Asks as openDesign does.
         * @param {Uint8Array} bytes
         * @param {string} decimalSeparator
         * @param {boolean} asked
         * @returns {OpenedDesign}
         */
        openDesignFile: (bytes, decimalSeparator, asked) =>
            json('calvento_open_design_file', hexOf(bytes), decimalSeparator, asked ? 1 : 0),
        /**
         * The room the page has for the calculator's plot, in CSS pixels: the
         * plot shown is laid out again for it, and every later one.
         * @param {number} handle
         * @param {number} width
         * @returns {{operations: Operation[]}}
         */
        plotWidth: (handle, width) => json('calvento_plot_width', handle, width),
        /**
         * The language the browser's preferred ones choose, among those
         * Calvento has.
         * @param {readonly string[]} preferred
         * @returns {string}
         */
        chosenLanguage: (preferred) => json('calvento_chosen_language', JSON.stringify(preferred)),
        /**
         * The language of the texts from now on, with its catalogue (none for
         * Italian); the code in use, Italian when the catalogue is unreadable.
         * @param {string} code
         * @param {string} catalogue
         * @returns {{language: string}}
         */
        useLanguage: (code, catalogue) => json('calvento_use_language', code, catalogue),
    };
}

/** @typedef {ReturnType<typeof coreCalls>} Core */
