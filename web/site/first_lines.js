// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The page's first lines: the one inline script its content policy allows,
// written into index.html with its hash by web/write_first_lines.mjs. They
// run before anything else of the page has come, and do two things the page's
// script would do too late:
// - the main view in the language the page will show, when the page holds
//   one written in it (a <template lang> before these lines; the view in
//   <main> is Italian, the program's own): the page's language and manifest
//   are set at once, and the view takes the place of the Italian one once
//   the page is parsed, hidden until then (calvento.css);
// - an option pressed on the main view before the page's script has loaded
//   is kept and said so (web/site/first_view.js takes over from here).
(() => {
    const root = document.documentElement;
    const views = /** @type {HTMLTemplateElement[]} */ (
        [...document.querySelectorAll('head > template[lang]')]);
    const written = views.map((view) => view.lang);

    // The page's rule (page.js, and the core's for the browser's languages):
    // the language chosen here before, else the first of the browser's that
    // Calvento has; Italian with no preference, English with none it has.
    // The tests' pseudo-language has no view written: the Italian shows.
    const language = (() => {
        let remembered = null;
        try {
            remembered = localStorage.getItem('calvento-language');
        } catch {
            // storage refused: the browser's languages decide
        }
        if (remembered === 'it' || remembered === 'pseudo' ||
            (remembered && written.includes(remembered)))
            return remembered;
        let anyPreference = false;
        for (const code of navigator.languages ?? []) {
            const base = code.split(/[-_.@]/)[0];
            if (!base || base === 'C' || base === 'POSIX')
                continue;
            anyPreference = true;
            const lower = base.toLowerCase();
            if (lower === 'it' || written.includes(lower))
                return lower;
        }
        return anyPreference ? 'en' : 'it';
    })();

    const view = views.find((v) => v.lang === language);
    if (view) {
        root.lang = language;
        document.querySelector('link[rel="manifest"]')
            ?.setAttribute('href', `calvento.${language}.webmanifest`);
        root.classList.add('first-view-waits');
        // Parsed, before the page's script runs (a module, run after).
        document.addEventListener('readystatechange', () => {
            document.querySelector('#views > .main-view')
                ?.replaceWith(view.content.cloneNode(true));
            root.classList.remove('first-view-waits');
        }, {once: true});
    }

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
