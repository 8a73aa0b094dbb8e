// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The language: the one the user chose here before, else the first of the
// browser's that Calvento has. Its texts of the main view are fetched first,
// and its whole catalogue when a calculator or a design opens: Italian's too,
// as the page's core has ids in place of its texts.

/** @typedef {import('./core_calls.js').Core} Core */
/** @typedef {import('./page_state.js').PageState} PageState */

const languageKey = 'calvento-language';

/**
 * @param {Core} core
 * @returns {string}
 */
function startLanguage(core) {
    let remembered = null;
    try {
        remembered = localStorage.getItem(languageKey);
    } catch {
        // storage refused: the browser's languages decide
    }
    // The tests' pseudo-language, made by the core from the Italian texts,
    // is never offered.
    if (remembered === 'pseudo' || (remembered && core.chosenLanguage([remembered]) === remembered))
        return remembered;
    return core.chosenLanguage(navigator.languages);
}

/**
 * The language the page starts in, with its main view's texts in use in the
 * core.
 * @param {Core} core
 */
export async function pageLanguage(core) {
    const code = startLanguage(core);
    const catalogueCode = code === 'pseudo' ? 'it' : code;

    /**
     * The catalogue `name` of the language, put to use; false when it cannot
     * be had (offline before it was kept): the core's texts then stay ids,
     * which is why the service worker keeps each catalogue the page fetched.
     * @param {string} name
     */
    async function useCatalogue(name) {
        try {
            const response = await fetch(name);
            if (response.ok)
                return core.useLanguage(code, await response.text()).language === code;
        } catch {
            // no network and no copy kept
        }
        return false;
    }
    await useCatalogue(`${catalogueCode}.main.json`);

    /** @type {Promise<void> | null} */
    let whole = null;
    let wholeKnown = false;
    // The decimal separator of the browser's language, for the derived
    // numbers; found when first needed, since the browser's first number
    // format takes as long as painting the first view, which would wait for
    // it.
    /** @type {string | undefined} */
    let decimalSeparator;

    return {
        catalogueCode,
        get wholeKnown() {
            return wholeKnown;
        },
        /**
         * The whole catalogue, once: the texts a calculator shows, into the
         * page's texts.
         * @param {PageState} page
         */
        whole(page) {
            whole ??= useCatalogue(`${catalogueCode}.json`).then(() => {
                page.texts = core.texts();
                wholeKnown = true;
            });
            return whole;
        },
        separator() {
            if (decimalSeparator === undefined) {
                const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
                decimalSeparator = parts.find((part) => part.type === 'decimal')?.value ?? '.';
            }
            return decimalSeparator;
        },
    };
}

/** @typedef {Awaited<ReturnType<typeof pageLanguage>>} PageLanguage */

/**
 * Another language chosen in the main view: remembered, and the page opened
 * again in it, with the calculator on screen and what is typed in it carried
 * by its link.
 * @param {PageState} page
 * @param {string} code
 */
export function chooseLanguage(page, code) {
    try {
        localStorage.setItem(languageKey, code);
    } catch {
        // not remembered: this page still changes
    }
    const address = location.href.split('#')[0];
    const {open, core} = page;
    location.replace(open ? core.link(open.calculator.handle, address) : address);
    if (open)
        location.reload();
}
