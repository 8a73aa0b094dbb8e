// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main view into the built site's index.html, so that it shows
// before the core has loaded: the view the page itself builds from the
// core's blueprint, taken from the built site running in Debian's chromium,
// so that it is the live view's markup to the letter, its circuit's texts
// measured and fitted as the page fits them. The styles the view sets on its
// elements become rules in the site's style sheet: the page's content policy
// refuses style attributes in its HTML. The pictures' inks, as the core
// colours them, become rules there too.
// Usage (scripts/web.sh runs it): node web/write_first_view.mjs SITE
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {fromCore, openPage, startBrowser} from './headless_chromium.mjs';

const site = process.argv[2];
const emptyViews = '<main id="views" aria-busy="true"></main>';

const run = await startBrowser(site, 0);
let taken;
try {
    const page = await openPage(run);
    if (page.problems.length)
        throw new Error(`the page reports problems:\n${page.problems.join('\n')}`);
    taken = await page.evaluate(() => {
        const view = document.querySelector('#views > .main-view');
        const copy = view.cloneNode(true);
        // Where an element stands in the view, as a selector: by the control
        // it is where it is one, else by its place.
        const step = (e) => {
            const control = e.getAttribute('data-control');
            if (control)
                return `[data-control=${CSS.escape(control)}]`;
            return `${e.localName}:nth-child(${[...e.parentElement.children].indexOf(e) + 1})`;
        };
        const where = (e) => {
            const steps = [];
            for (; e !== view; e = e.parentElement)
                steps.unshift(step(e));
            return ['.main-view', ...steps].join('>');
        };
        const declarations = (e) => {
            const value = (name) => e.style.getPropertyValue(name).trim();
            return [...e.style].map((name) => `${name}:${value(name)}`).join(';');
        };
        const originals = [view, ...view.querySelectorAll('*')];
        const copies = [copy, ...copy.querySelectorAll('*')];
        const rules = [];
        originals.forEach((e, i) => {
            if (e.hasAttribute('style')) {
                rules.push(`${where(e)}{${declarations(e)}}`);
                copies[i].removeAttribute('style');
            }
        });
        return {html: copy.outerHTML, rules};
    });
    const {inks} = await fromCore(page, -1, true);
    for (const {name, colour} of inks)
        taken.rules.push(
            `svg.drawing .fill-${name}{fill:${colour}}`,
            `svg.drawing .stroke-${name}{stroke:${colour}}`);
} finally {
    await run.stop();
}

const index = join(site, 'index.html');
const html = readFileSync(index, 'utf8');
if (html.split(emptyViews).length !== 2)
    throw new Error(`${index} has no empty ${emptyViews} to write the main view into`);
writeFileSync(index, html.replace(emptyViews, () => `<main id="views">${taken.html}</main>`));
const css = join(site, 'calvento.css');
writeFileSync(css, `${readFileSync(css, 'utf8')}${taken.rules.join('')}\n`);
console.log(`The main view is written into ${index}, ${taken.rules.length} rules into ${css}`);
