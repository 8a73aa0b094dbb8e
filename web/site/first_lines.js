// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The page's first lines: the one inline script its content policy allows,
// written into index.html with its hash by web/write_first_lines.mjs. They
// run before anything else of the page has come: an option pressed on the
// main view before the page's script has loaded is kept and said so
// (web/site/first_view.js takes over from there).
(() => {
    const root = document.documentElement;
    /** @param {MouseEvent} event */
    const press = (event) => {
        const target = /** @type {Element} */ (event.target);
        const option = target.closest?.('.main-view .choice');
        // As on the live view, only the first click of a double click counts.
        if (!option || event.detail > 1)
            return;
        for (const busy of document.querySelectorAll('.main-view .choice[aria-busy]'))
            busy.removeAttribute('aria-busy');
        option.setAttribute('aria-busy', 'true');
        root.dataset.pressed = /** @type {HTMLElement} */ (option).dataset.control;
        const line = document.getElementById('first-press');
        if (line)
            line.hidden = false;
    };
    // For the page's script to stop these lines once it keeps the presses.
    /** @type {any} */ (window).calventoEarlyPress = press;
    addEventListener('click', press, true);
})();
