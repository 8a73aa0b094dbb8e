// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The calculation core, built to WebAssembly: every rule of the program.
// @ts-ignore: the module is the core's build, beside this one in the site
import createCalvento from './calvento.mjs';
import {coreCalls} from './core_calls.js';
import {textWidth} from './drawing.js';

/**
 * Loads the core, with its calls (core_calls.js) and the measure it fits the
 * pictures' texts with.
 */
export async function loadCore() {
    return coreCalls(await createCalvento({textWidth}));
}
