// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The page: loads the core, builds the main view, opens one calculator at a
// time (opening one discards the others' data, as on the desktop), forwards
// the user's actions to the core and keeps what is on screen in the address.
import {loadCore} from './core.js';
import {writtenMainView} from './first_view.js';
import {askQuestion, noticeOpen, setNoticeCaption, showNotice} from './notice.js';
import {sayUpdateWith} from './offline.js';
import {PageWindow} from './page_window.js';
import {fillPrinted} from './record.js';
import {calculatorView, mainView} from './views.js';

const views = /** @type {HTMLElement} */ (document.getElementById('views'));
// The main view the page's HTML holds can be used at once: an option pressed
// on it opens its calculator as soon as the core has loaded.
const written = writtenMainView(views);
if (written)
    performance.mark('calvento:usable');

// The decimal separator of the browser's language, for the derived numbers;
// found when first needed, since the browser's first number format takes as
// long as painting the first view, which would wait for it.
/** @type {string | undefined} */
let decimalSeparator;
function separator() {
    if (decimalSeparator === undefined) {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        decimalSeparator = parts.find((part) => part.type === 'decimal')?.value ?? '.';
    }
    return decimalSeparator;
}

/** @typedef {import('./core_types.js').Chosen} Chosen */
/** @typedef {import('./core_types.js').DesignRecord} DesignRecord */

/**
 * The open calculator, and the option that opened it.
 * @type {{calculator: PageWindow, opener: HTMLElement | null} | null}
 */
let open = null;

const core = await loadCore();

// The language: the one the user chose here before, else the first of the
// browser's that Calvento has. Italian, the program's own, needs nothing
// more; another language's texts of the main view are fetched first, and its
// whole catalogue when a calculator or a design opens (wholeLanguage).
const languageKey = 'calvento-language';
/** @returns {string} */
function startLanguage() {
    let remembered = null;
    try {
        remembered = localStorage.getItem(languageKey);
    } catch {
        // storage refused: the browser's languages decide
    }
    // The tests' pseudo-language, made by the core from the English texts,
    // is never offered.
    if (remembered === 'pseudo' || (remembered && core.chosenLanguage([remembered]) === remembered))
        return remembered;
    return core.chosenLanguage(navigator.languages);
}
const language = startLanguage();
const catalogueCode = language === 'pseudo' ? 'en' : language;

/**
 * The catalogue `name` of the language, put to use; false when it cannot be
 * had (offline before it was kept): the program's own language then shows.
 * @param {string} name
 */
async function useCatalogue(name) {
    try {
        const response = await fetch(name);
        if (response.ok)
            return core.useLanguage(language, await response.text()).language === language;
    } catch {
        // no network and no copy kept
    }
    return false;
}
if (language !== 'it')
    await useCatalogue(`${catalogueCode}.main.json`);
let texts = core.texts();

/** @type {Promise<void> | null} */
let whole = language === 'it' ? Promise.resolve() : null;
let wholeKnown = language === 'it';
// The whole catalogue, once: the texts a calculator shows.
function wholeLanguage() {
    whole ??= useCatalogue(`${catalogueCode}.json`).then(() => {
        texts = core.texts();
        wholeKnown = true;
    });
    return whole;
}
document.documentElement.lang = texts.language;
// Installed, the program is named and described in the language shown.
if (catalogueCode !== 'it')
    document.querySelector('link[rel="manifest"]')
        ?.setAttribute('href', `calvento.${catalogueCode}.webmanifest`);
sayUpdateWith(texts.updateReady);
const mainBlueprint = core.mainBlueprint();
setNoticeCaption(texts.noticeCaption);
const calculatorSlot = document.createElement('div');
calculatorSlot.className = 'calculator-slot';

// "Esci": the calculator closes, its data discarded; the keyboard goes back to
// the option that opened it.
function close() {
    if (!open || open.calculator.busy)
        return;
    const {calculator, opener} = open;
    open = null;
    showInAddress('');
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
    if (open?.calculator.busy || noticeOpen())
        return;
    if (!wholeKnown) {
        wholeLanguage().then(() => choose(option, opener));
        return;
    }
    const chosen = core.choose(option, separator());
    show(chosen, opener);
    if ('opened' in chosen)
        showTyped();
}

/**
 * Shows what a choice did, by the main view's option or by a design opened.
 * @param {Chosen} chosen
 * @param {HTMLElement | null} opener
 */
function show(chosen, opener) {
    if ('refused' in chosen)
        return;
    if (open && chosen.closed.includes(open.calculator.handle)) {
        open.calculator.view.element.remove();
        open = null;
    }
    if (!('opened' in chosen)) {
        // Already open: it comes forward, with what a design wrote into it.
        if (open)
            open.calculator.play(chosen.operations)
                .then(() => open?.calculator.view.firstField().focus());
        return;
    }
    const {handle, option, blueprint, operations} = chosen.opened;
    const view = calculatorView(blueprint, texts, {
        typed: (field, text) => {
            calculator.play(core.typed(handle, field, text));
            showTyped();
        },
        option: (name) => {
            calculator.play(core.option(handle, name));
            showTyped();
        },
        command: (name) => {
            calculator.play(core.command(handle, name));
            showTyped();
        },
        copy: () => copyRecord(),
        save: () => saveRecord(),
        saveDesign: () => saveDesign(),
        openDesign: () => chooseDesignFile(),
        linesFile: (field, name, bytes) => {
            calculator.play(core.linesFile(handle, field, name, bytes));
            showTyped();
        },
        copyLink: () => copyLink(),
        close,
    });
    const calculator = new PageWindow(
        handle, view,
        (design) => openDesign((asked) => core.openDesign(design, false, separator(), asked), ''));
    calculatorSlot.replaceChildren(view.element);
    layPlotsFor(calculator);
    const chooser = opener ?? main.element.querySelector(`[data-control="${CSS.escape(option)}"]`);
    open = {calculator, opener: /** @type {HTMLElement | null} */ (chooser)};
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

/**
 * A design to open, as the core reads it: first unasked, then once the user
 * has chosen to replace the typing it would replace.
 * @typedef {(asked: boolean) => import('./core_types.js').OpenedDesign} DesignReader
 */

/**
 * Opens a design, from a file's bytes or from a link: its calculator opens,
 * or comes forward, with its fields. When it cannot, the core's notice says
 * why and nothing changes; when it would replace typing not saved, the user
 * is asked first. The address then names what is on screen.
 * @param {DesignReader} read the core reading it
 * @param {string} link the link's part of the address, "#" included; empty
 *     for a file
 */
async function openDesign(read, link) {
    await wholeLanguage();
    if (open?.calculator.busy || noticeOpen()) {
        // Never dropped: it opens once the notice is closed and the command
        // that showed it has ended; a later design takes its place.
        if (!waitingDesign)
            document.getElementById('notice')?.addEventListener(
                'close', openWaitingDesign, {once: true});
        waitingDesign = {read, link};
        return;
    }
    let opened = read(false);
    if ('question' in opened) {
        if (!(await askQuestion(opened.question, texts.replaceOpen, texts.replaceKeep))) {
            showInAddress(shownLink);
            return;
        }
        opened = read(true);
    }
    if ('notice' in opened) {
        showInAddress(shownLink);
        await showNotice(opened.notice);
    } else if (!('question' in opened)) {
        show(opened, null);
        showInAddress(inLanguageShown(link));
    }
}

/**
 * A link opened, as the address shows it: with the word the core writes
 * before the design in the language shown, so that a link made in another
 * language (the page's own, before a switch) reads in this one. The rest
 * stays as it came, so that Back and Forward find it.
 * @param {string} link
 */
function inLanguageShown(link) {
    if (!link || !open)
        return link;
    const written = core.link(open.calculator.handle, '');
    const key = written.slice(0, written.indexOf('=') + 1);
    return link.startsWith(key) ? link : key + link.slice(link.indexOf('=') + 1);
}

/** @type {{read: DesignReader, link: string} | null} */
let waitingDesign = null;

function openWaitingDesign() {
    // After the command that showed the notice has gone on.
    setTimeout(() => {
        const waiting = waitingDesign;
        waitingDesign = null;
        if (waiting)
            openDesign(waiting.read, waiting.link);
    });
}

/** @param {string} link what follows "#" in the address, with the "#" */
function openDesignLink(link) {
    openDesign((asked) => core.openDesign(link, true, separator(), asked), link);
}

// A design file chosen by the picker or dropped on the page, its bytes as
// they are: the core decides what they hold, in which encoding, as on the
// desktop. Only the first bytes past the core's bound are read: enough for it
// to refuse a large file.
/** @param {File} file */
async function openDesignFile(file) {
    const bytes = new Uint8Array(await file.slice(0, texts.designMostBytes + 1).arrayBuffer());
    openDesign((asked) => core.openDesignFile(bytes, separator(), asked), '');
}

const designPicker = document.createElement('input');
designPicker.type = 'file';
designPicker.accept = `${texts.designExtension},${texts.designType},application/json`;
designPicker.hidden = true;
designPicker.addEventListener('change', () => {
    const file = designPicker.files?.[0];
    designPicker.value = '';
    if (file)
        openDesignFile(file);
});
document.body.append(designPicker);

function chooseDesignFile() {
    if (!open?.calculator.busy && !noticeOpen())
        designPicker.click();
}

// Saving is a download of the design's file.
function saveDesign() {
    if (!open || open.calculator.busy)
        return;
    const {file, name} = core.design(open.calculator.handle);
    const address = URL.createObjectURL(new Blob([file], {type: texts.designType}));
    const link = Object.assign(document.createElement('a'), {href: address, download: name});
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 0);
}

// The page's address with the design after "#": put in the address bar and
// copied; opening it shows the same calculator filled in.
async function copyLink() {
    if (!open || open.calculator.busy)
        return;
    const page = location.href.split('#')[0];
    const address = core.link(open.calculator.handle, page);
    showInAddress(address.slice(page.length));
    await navigator.clipboard.writeText(address);
    open.calculator.view.tell(texts.linkCopied);
}

// The link of the design on screen, "#" included, as opened, copied or typed;
// empty when none is on screen. The address holds it, so that it never names
// a design that is not on screen, and a reload, Back or a tab reopened shows
// what is on screen; Back and Forward move between the designs the user
// opened by their links. The tab's session keeps it too, for an address too
// long for the browser. Neither leaves the browser: what follows "#" is
// never sent.
let shownLink = '';
const sessionKey = 'calvento-on-screen';
// Beyond a megabyte an address is more than some browsers keep (Chromium
// keeps two).
const addressMost = 1024 * 1024;

/** @param {string} link */
function showInAddress(link) {
    shownLink = link;
    try {
        if (link)
            sessionStorage.setItem(sessionKey, link);
        else
            sessionStorage.removeItem(sessionKey);
    } catch {
        // storage refused or full: the address alone keeps it
    }
    if (location.hash === link)
        return;
    const page = location.href.split('#')[0];
    // Longer than browsers keep an address: it names nothing, and the
    // session brings the design back.
    const kept = page.length + link.length <= addressMost ? link : '';
    try {
        history.replaceState(null, '', page + kept);
    } catch {
        history.replaceState(null, '', page);
    }
}

// After each edit, the address names what is on screen, as after opening a
// design.
function showTyped() {
    if (!open)
        return;
    const page = location.href.split('#')[0];
    showInAddress(core.link(open.calculator.handle, page).slice(page.length));
}

// What the tab's session kept, when the page comes back by a reload, Back or
// Forward, or a tab reopened, with an address that names nothing; empty
// when it is opened afresh.
function keptForSession() {
    const [navigation] = performance.getEntriesByType('navigation');
    if (!(navigation instanceof PerformanceNavigationTiming) ||
        !['reload', 'back_forward'].includes(navigation.type))
        return '';
    try {
        return sessionStorage.getItem(sessionKey) ?? '';
    } catch {
        return '';
    }
}

// The record of the last calculation, or null once the core's notice that
// says why there is none has been closed.
/** @returns {Promise<DesignRecord | null>} */
async function currentRecord() {
    if (!open)
        return null;
    const {operations, record} = core.record(open.calculator.handle);
    await open.calculator.play(operations);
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
const printed = /** @type {HTMLElement} */ (document.getElementById('record'));
window.addEventListener(
    'beforeprint',
    () => { fillPrinted(printed, core.printed(open ? open.calculator.handle : -1, new Date())); });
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
    if (open.calculator.busy)
        return;
    const {operations, record} = core.record(open.calculator.handle);
    if (record)
        event.clipboardData?.setData('text/plain', record.copiedText);
    else
        open.calculator.play(operations);
});
document.addEventListener('keydown', (event) => {
    if (noticeOpen() || !(event.ctrlKey || event.metaKey) || event.altKey)
        return;
    const key = event.key.toLowerCase();
    if (key === 's' && open) {
        event.preventDefault();
        if (event.shiftKey)
            saveDesign();
        else
            saveRecord();
    } else if (key === 'o' && !event.shiftKey) {
        event.preventDefault(); // the browser's own "open file" would leave the page
        chooseDesignFile();
    }
});

// A design file dropped anywhere on the page opens.
document.addEventListener('dragover', (event) => {
    if (event.dataTransfer?.types.includes('Files')) {
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
    }
});
document.addEventListener('drop', (event) => {
    const file = event.dataTransfer?.files[0];
    if (!file)
        return;
    event.preventDefault();
    openDesignFile(file);
});

// A link pasted into the address of the open page.
window.addEventListener('hashchange', () => {
    if (location.hash && location.hash !== shownLink)
        openDesignLink(location.hash);
});

/**
 * Another language chosen in the main view: remembered, and the page opened
 * again in it, with the calculator on screen and what is typed in it carried
 * by its link.
 * @param {string} code
 */
function chooseLanguage(code) {
    try {
        localStorage.setItem(languageKey, code);
    } catch {
        // not remembered: this page still changes
    }
    const page = location.href.split('#')[0];
    location.replace(open ? core.link(open.calculator.handle, page) : page);
    if (open)
        location.reload();
}

// The live main view, in the written one's place in the same task: the same
// markup, so nothing moves on screen.
const main = mainView(mainBlueprint, texts, choose, chooseLanguage);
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
    main.element.addEventListener(type, () => wholeLanguage(), {once: true});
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
    openDesignLink(startLink);
} else if (pressed && opener) {
    choose(pressed, opener);
}
