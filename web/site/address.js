// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The link of the design on screen, "#" included, as opened, copied or typed;
// empty when none is on screen. The address holds it, so that it never names
// a design that is not on screen, and a reload, Back or a tab reopened shows
// what is on screen; Back and Forward move between the designs the user
// opened by their links. The tab's session keeps it too, for an address too
// long for the browser. Neither leaves the browser: what follows "#" is
// never sent.

/** @typedef {import('./page_state.js').PageState} PageState */

const sessionKey = 'calvento-on-screen';
// Beyond a megabyte an address is more than some browsers keep (Chromium
// keeps two).
const addressMost = 1024 * 1024;

/** The page's address without what follows "#". */
export function pageAddress() {
    return location.href.split('#')[0];
}

/** @param {PageState} page */
export function keptAddress(page) {
    let shownLink = '';

    /** @param {string} link */
    function show(link) {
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
        const address = pageAddress();
        // Longer than browsers keep an address: it names nothing, and the
        // session brings the design back.
        const kept = address.length + link.length <= addressMost ? link : '';
        try {
            history.replaceState(null, '', address + kept);
        } catch {
            history.replaceState(null, '', address);
        }
    }

    return {
        show,
        /** The link the address was last given. */
        get shown() {
            return shownLink;
        },
        // After each edit, the address names what is on screen, as after
        // opening a design.
        showTyped() {
            if (!page.open)
                return;
            const address = pageAddress();
            show(page.core.link(page.open.calculator.handle, address).slice(address.length));
        },
        /**
         * A link opened, as the address shows it: with the word the core
         * writes before the design in the language shown, so that a link made
         * in another language (the page's own, before a switch) reads in this
         * one. The rest stays as it came, so that Back and Forward find it.
         * @param {string} link
         */
        inLanguageShown(link) {
            if (!link || !page.open)
                return link;
            const written = page.core.link(page.open.calculator.handle, '');
            const key = written.slice(0, written.indexOf('=') + 1);
            return link.startsWith(key) ? link : key + link.slice(link.indexOf('=') + 1);
        },
    };
}

/** @typedef {ReturnType<typeof keptAddress>} KeptAddress */

// What the tab's session kept, when the page comes back by a reload, Back or
// Forward, or a tab reopened, with an address that names nothing; empty
// when it is opened afresh.
export function keptForSession() {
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
