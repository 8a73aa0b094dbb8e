// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations for the open calculator view. The core runs a command
// to its end in one call, but a notice is modal and the desktop shows each
// write only up to the notice: so during a call the fields' texts live here,
// where the core reads what it wrote, and every operation is queued; after
// the call the queue is played on the page in order, waiting at each notice
// until the user has closed it. While a notice is open the rest of the page
// is inert, so nothing can change the fields under the queue.
import {showNotice} from './notice.js';

export class PageWindow {
    constructor(view, core) {
        this.view = view; // the drawing of the controls (views.js)
        this.core = core;
        this.handle = -1;
        this.fields = new Map();
        this.queue = [];
        this.playing = null;
    }

    // The window operations, as the core calls them.
    fieldText(field) { return this.fields.get(field) ?? ''; }
    setFieldText(field, text) {
        const changed = this.fieldText(field) !== text;
        this.fields.set(field, text);
        this.queue.push(() => this.view.writeField(field, text));
        // A write is a change of the field, as when the user types it.
        if (changed)
            this.core.fieldChanged(this.handle, field);
    }
    setLabelText(label, text) { this.queue.push(() => this.view.writeLabel(label, text)); }
    setLabelVisible(label, visible) { this.queue.push(() => this.view.showLabel(label, visible)); }
    setCommandEnabled(command, enabled) {
        this.queue.push(() => this.view.enableCommand(command, enabled));
    }
    showNotice(text) { this.queue.push(() => showNotice(text)); }
    showCircuit(numbers) { this.queue.push(() => this.view.drawCircuit(numbers)); }

    // The user typed: the field's new text goes to the core.
    typed(field, text) {
        if (this.fieldText(field) === text)
            return this.playing ?? Promise.resolve();
        this.fields.set(field, text);
        return this.run(() => this.core.fieldChanged(this.handle, field));
    }

    get busy() { return this.playing !== null; }

    // Runs a core call and plays what it did; resolves once every notice of it
    // has been closed.
    run(call) {
        const result = call();
        const played = (this.playing ?? Promise.resolve()).then(() => this.drain());
        this.playing = played;
        this.view.setBusy(true);
        played.then(() => {
            if (this.playing !== played)
                return;
            this.playing = null;
            this.view.setBusy(false);
        });
        return played.then(() => result);
    }

    async drain() {
        while (this.queue.length)
            await this.queue.shift()();
    }
}
