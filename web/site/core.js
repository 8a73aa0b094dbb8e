// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation core, built to WebAssembly: every rule of the program. The
// page calls these functions and carries out the window operations the core
// asks of it through `face`.
import createCalvento from './calvento.mjs';

export async function loadCore(face) {
    const module = await createCalvento({face});
    const call = (name, result, ...args) => module.ccall(
        name, result, args.map((a) => (typeof a === 'number' ? 'number' : 'string')), args);
    const json = (text) => (text ? JSON.parse(text) : null);
    return {
        mainBlueprint : () => json(call('calvento_blueprint', 'string', -1)),
        blueprint : (calculator) => json(call('calvento_blueprint', 'string', calculator)),
        texts : () => json(call('calvento_texts', 'string')),
        open : (calculator) => call('calvento_open', 'number', calculator),
        close : (handle) => call('calvento_close', null, handle),
        fieldChanged : (handle, field) => call('calvento_field_changed', null, handle, field),
        option : (handle, option) => call('calvento_option', null, handle, option),
        command : (handle, command) => call('calvento_command', null, handle, command),
        // The record of the last calculation, or null after the core showed the
        // notice that says why there is none.
        record : (handle) => json(call('calvento_record', 'string', handle)),
        // The record of the calculation on screen, with its mark of data changed
        // since, and no notice; when there is none (or no calculator is open,
        // handle -1), {none: the text that says why}.
        currentRecord : (handle) => json(call('calvento_current_record', 'string', handle)),
    };
}
