// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The open calculator's view and the core's calls on it. The core runs each
// call to its end and returns the window operations it produced; they are
// played here in order, waiting at each notice until the user has closed it,
// as the desktop shows each write only up to its notice. While a notice is
// open the rest of the page is inert, so nothing reaches the core meanwhile.
import {showNotice} from './notice.js';

/** @typedef {import('./core_types.js').Operation} Operation */
/** @typedef {import('./views.js').CalculatorView} CalculatorView */

export class PageWindow {
    /**
     * @param {number} handle the core's calculator
     * @param {CalculatorView} view its drawing
     * @param {(design: string) => void} openDesign opens a design's file as
     *     a design file opens
     */
    constructor(handle, view, openDesign) {
        this.handle = handle;
        this.view = view;
        this.openDesign = openDesign;
        /** @type {string[]} designs a command handed on, opened once it has ended */
        this.handedOn = [];
        /** @type {Promise<void> | null} the operations being played */
        this.playing = null;
    }

    get busy() {
        return this.playing !== null;
    }

    /**
     * Plays what one core call did; resolves once every notice of it has been
     * closed.
     * @param {Operation[]} operations
     * @returns {Promise<void>}
     */
    play(operations) {
        const played = (this.playing ?? Promise.resolve()).then(() => this.show(operations));
        this.playing = played;
        this.view.setBusy(true);
        return played.then(() => {
            if (this.playing !== played)
                return;
            this.playing = null;
            this.view.setBusy(false);
            // Opening one closes this view, which its command must not see.
            for (const design of this.handedOn.splice(0))
                this.openDesign(design);
        });
    }

    /** @param {Operation[]} operations */
    async show(operations) {
        for (const operation of operations) {
            switch (operation.op) {
            case 'field':
                this.view.writeField(operation.name, operation.text);
                break;
            case 'label':
                this.view.writeLabel(operation.name, operation.text);
                break;
            case 'visible':
                this.view.showLabel(operation.name, operation.visible);
                break;
            case 'enabled':
                this.view.enableCommand(operation.name, operation.enabled);
                break;
            case 'circuit':
                this.view.drawCircuit(operation);
                break;
            case 'plot':
                this.view.drawPlot(operation.plot);
                break;
            case 'notice':
                await showNotice(operation.text);
                break;
            case 'design':
                this.handedOn.push(operation.text);
                break;
            }
        }
    }
}
