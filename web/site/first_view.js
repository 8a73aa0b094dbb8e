// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The main view as the page's HTML already holds it (web/write_first_view.mjs
// writes it there at build time): it shows and takes the user's presses
// before the core has loaded; the live view, the same markup, then takes its
// place.

/**
 * A press kept until the core has loaded, said: the option busy, and the
 * line under the options shown. The page's first lines (first_lines.js) do the
 * same before this script has loaded.
 * @param {HTMLElement} option
 */
function acknowledge(option) {
    for (const busy of document.querySelectorAll('.main-view .choice[aria-busy]'))
        busy.removeAttribute('aria-busy');
    option.setAttribute('aria-busy', 'true');
    const line = document.getElementById('first-press');
    if (line)
        line.hidden = false;
}

/**
 * The main view written into the page, or null when the page holds none. An
 * option pressed on it (by click, Enter or Space: a button's click) is kept
 * until the live view takes its place.
 * @param {HTMLElement} views
 */
export function writtenMainView(views) {
    // From here on this script keeps the presses: the page's first lines stop.
    removeEventListener('click', /** @type {any} */ (window).calventoEarlyPress, true);
    const written = views.querySelector(':scope > .main-view');
    if (!written)
        return null;
    // A press the page's first lines kept, before this script had loaded.
    /** @type {string | null} */
    let pressed = document.documentElement.dataset.pressed ?? null;
    /** @param {Event} event */
    const press = (event) => {
        const option = event.target instanceof Element ? event.target.closest('.choice') : null;
        // As on the live view, only the first click of a double click counts.
        if (option instanceof HTMLElement && /** @type {MouseEvent} */ (event).detail <= 1) {
            pressed = option.dataset.control ?? null;
            acknowledge(option);
        }
    };
    written.addEventListener('click', press);
    return {
        /**
         * Puts the live view in the written one's place, with the keyboard on
         * the same control; returns the option pressed meanwhile, or null.
         * @param {HTMLElement} live
         */
        replaceWith(live) {
            written.removeEventListener('click', press);
            const focused = document.activeElement;
            const control = focused instanceof HTMLElement && written.contains(focused)
                                ? focused.dataset.control
                                : undefined;
            written.replaceWith(live);
            if (control) {
                const same = /** @type {HTMLElement | null} */ (
                    live.querySelector(`[data-control="${control}"]`));
                same?.focus({preventScroll: true});
            }
            return pressed;
        }
    };
}
