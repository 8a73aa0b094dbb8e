// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The page: loads the core, builds the main view, opens one calculator at a
// time (opening one discards the others' data, as on the desktop) and
// forwards the user's actions to the core. The language (language.js), the
// address and the session's keeping (address.js), the designs (designs.js)
// and the record (printing.js) are each their own part, sharing one state.
import {keptAddress, keptForSession} from './address.js';
import {loadCore} from './core.js';
import {designActions} from './designs.js';
import {writtenMainView} from './first_view.js';
import {chooseLanguage, pageLanguage} from './language.js';
import {noticeOpen, setNoticeCaption} from './notice.js';
import {sayUpdateWith} from './offline.js';
import {PageWindow} from './page_window.js';
import {recordActions} from './printing.js';
import {calculatorView, mainView} from './views.js';

const views = /** @type {HTMLElement} */ (document.getElementById('views'));
// The main view the page's HTML holds can be used at once: an option pressed
// on it opens its calculator as soon as the core has loaded.
const written = writtenMainView(views);
if (written)
    performance.mark('calvento:usable');

/** @typedef {import('./core_types.js').Chosen} Chosen */

const core = await loadCore();
const language = await pageLanguage(core);
/** @type {import('./page_state.js').PageState} */
const page = {
    core,
    texts: core.texts(),
    open: null
};
const {texts} = page;
document.documentElement.lang = texts.language;
// Installed, the program is named and described in the language shown.
if (language.catalogueCode !== 'it')
    document.querySelector('link[rel="manifest"]')
        ?.setAttribute('href', `calvento.${language.catalogueCode}.webmanifest`);
sayUpdateWith(texts.updateReady);
const mainBlueprint = core.mainBlueprint();
setNoticeCaption(texts.noticeCaption);
const calculatorSlot = document.createElement('div');
calculatorSlot.className = 'calculator-slot';
const address = keptAddress(page);
const designs = designActions(page, language, address, show);
const records = recordActions(page);

// "Esci": the calculator closes, its data discarded; the keyboard goes back to
// the option that opened it.
function close() {
    if (!page.open || page.open.calculator.busy)
        return;
    const {calculator, opener} = page.open;
    page.open = null;
    address.show('');
    core.close(calculator.handle);
    calculator.view.element.remove();
    opener?.focus();
}

/**
 * A main-window option: the core's navigation rule says what closes and what
 * opens or comes forward. Nothing reaches the core under a notice.
 * @param {string} option
 * @param {HTMLElement} opener
 */
function choose(option, opener) {
    if (page.open?.calculator.busy || noticeOpen())
        return;
    if (!language.wholeKnown) {
        language.whole(page).then(() => choose(option, opener));
        return;
    }
    const chosen = core.choose(option, language.separator());
    show(chosen, opener);
    if ('opened' in chosen)
        address.showTyped();
}

/**
 * Shows what a choice did, by the main view's option or by a design opened.
 * @param {Chosen} chosen
 * @param {HTMLElement | null} opener
 */
function show(chosen, opener) {
    if ('refused' in chosen)
        return;
    if (page.open && chosen.closed.includes(page.open.calculator.handle)) {
        page.open.calculator.view.element.remove();
        page.open = null;
    }
    if (!('opened' in chosen)) {
        // Already open: it comes forward, with what a design wrote into it.
        if (page.open)
            page.open.calculator.play(chosen.operations)
                .then(() => page.open?.calculator.view.firstField().focus());
        return;
    }
    const {handle, option, blueprint, operations} = chosen.opened;
    const view = calculatorView(blueprint, page.texts, {
        typed: (field, text) => {
            calculator.play(core.typed(handle, field, text));
            address.showTyped();
        },
        option: (name) => {
            calculator.play(core.option(handle, name));
            address.showTyped();
        },
        command: (name) => {
            calculator.play(core.command(handle, name));
            address.showTyped();
        },
        copy: () => records.copy(),
        save: () => records.save(),
        saveDesign: () => designs.save(),
        openDesign: () => designs.chooseFile(),
        linesFile: (field, name, bytes) => {
            calculator.play(core.linesFile(handle, field, name, bytes));
            address.showTyped();
        },
        copyLink: () => designs.copyLink(),
        close,
    });
    const calculator = new PageWindow(handle, view, (design) => designs.openHandedOn(design));
    calculatorSlot.replaceChildren(view.element);
    layPlotsFor(calculator);
    const chooser = opener ?? main.element.querySelector(`[data-control="${CSS.escape(option)}"]`);
    page.open = {calculator, opener: /** @type {HTMLElement | null} */ (chooser)};
    // The start state, then the first field takes the keyboard.
    calculator.play(operations).then(() => view.firstField().focus());
}
/**
 * The core lays the calculator's plots out for the room its view has, from
 * its start and whenever that room changes, so that a plot on a narrow screen
 * keeps the size of its texts instead of being shrunk whole.
 * @param {PageWindow} calculator
 */
function layPlotsFor(calculator) {
    const {handle, view} = calculator;
    let laid = 0;
    /** @param {number} room */
    const layFor = (room) => {
        const width = Math.floor(room);
        if (width <= 0 || width === laid)
            return;
        laid = width;
        const {operations} = core.plotWidth(handle, width);
        if (operations.length)
            calculator.play(operations);
    };
    const style = getComputedStyle(view.element);
    layFor(
        view.element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight));
    new ResizeObserver(([entry]) => layFor(entry.contentRect.width)).observe(view.element);
}

// Ctrl+S saves the calculation's record, Ctrl+Shift+S its design, Ctrl+O
// opens one.
document.addEventListener('keydown', (event) => {
    if (noticeOpen() || !(event.ctrlKey || event.metaKey) || event.altKey)
        return;
    const key = event.key.toLowerCase();
    if (key === 's' && page.open) {
        event.preventDefault();
        if (event.shiftKey)
            designs.save();
        else
            records.save();
    } else if (key === 'o' && !event.shiftKey) {
        event.preventDefault(); // the browser's own "open file" would leave the page
        designs.chooseFile();
    }
});

// The live main view, in the written one's place in the same task: the same
// markup, so nothing moves on screen.
const main = mainView(mainBlueprint, texts, choose, (code) => chooseLanguage(page, code));
/** @type {string | null} */
let pressed = null;
if (written)
    pressed = written.replaceWith(main.element);
else
    views.append(main.element);
views.append(calculatorSlot);
main.drawCircuit();
// The whole catalogue as soon as the user reaches for an option, so that the
// calculator opens without waiting for it.
for (const type of ['pointerover', 'keydown'])
    main.element.addEventListener(type, () => language.whole(page), {once: true});
views.removeAttribute('aria-busy');
// When the first view can be used (what the page's load time is measured to)
// when the page holds none; and when the core's view is in place.
if (!written)
    performance.mark('calvento:usable');
performance.mark('calvento:live');
// Opened by a link: the design after "#", or what the session kept; else an
// option pressed before the core had loaded.
const opener = /** @type {HTMLElement | null} */ (
    pressed && main.element.querySelector(`[data-control="${pressed}"]`));
const startLink = location.hash.length > 1 ? location.hash : keptForSession();
if (startLink) {
    designs.openLink(startLink);
} else if (pressed && opener) {
    choose(pressed, opener);
}
