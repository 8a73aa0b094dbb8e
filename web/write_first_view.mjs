// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main view into the built site's index.html, in Italian and in
// each language the site has a catalogue of, so that it shows in the reader's
// language before the core has loaded (web/site/first_lines.js chooses which):
// the view the page itself builds from the core's blueprint, taken from the
// built site running in Debian's chromium, so that it is the live view's
// markup to the letter, its circuit's texts measured and fitted as the page
// fits them. The styles the view sets on its elements become rules in the
// site's style sheet: the page's content policy refuses style attributes in
// its HTML. The pictures' inks, as the core colours them, become rules there
// too.
// Usage (scripts/web.sh runs it): node web/write_first_view.mjs SITE
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {fromCore, openPage, startBrowser} from './headless_chromium.mjs';

const site = process.argv[2];
const emptyViews = '<main id="views" aria-busy="true"></main>';
const firstLines = '<script>';
// Italian, the program's own, and each language the site has a catalogue of
// (Italian too has one: the core has ids in place of its texts).
const languages = [
    'it', ...readdirSync(site)
              .filter((name) => name.endsWith('.main.json'))
              .map((name) => name.split('.')[0])
              .filter((code) => code !== 'it')
];

// The main view as the page builds it in `language`, without its style
// attributes, and the rules that give its elements those styles.
async function takenView(run, language) {
    const page = await openPage(run, {language});
    if (page.problems.length)
        throw new Error(`the page reports problems:\n${page.problems.join('\n')}`);
    const taken = await page.evaluate(() => {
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
    await page.context().close();
    return taken;
}

const run = await startBrowser(site, 0);
const views = new Map();
let rules;
try {
    for (const language of languages) {
        const taken = await takenView(run, language);
        // One style sheet serves every language's view.
        if (rules && rules.join('') !== taken.rules.join(''))
            throw new Error(`the main view in ${language} needs other rules than in Italian`);
        rules = taken.rules;
        views.set(language, taken.html);
    }
    const page = await openPage(run);
    const {inks} = await fromCore(page, -1, true);
    for (const {name, colour} of inks)
        rules.push(
            `svg.drawing .fill-${name}{fill:${colour}}`,
            `svg.drawing .stroke-${name}{stroke:${colour}}`);
} finally {
    await run.stop();
}

const index = join(site, 'index.html');
const html = readFileSync(index, 'utf8');
for (const expected of [emptyViews, firstLines])
    if (html.split(expected).length !== 2)
        throw new Error(`${index} has no single ${expected} to write the main view before`);
// The Italian view in <main>, as the page shows it without a script; each
// other before the first lines, which put the reader's in its place.
const others = [...views]
                   .filter(([language]) => language !== 'it')
                   .map(([language, view]) => `<template lang="${language}">${view}</template>\n`)
                   .join('');
writeFileSync(
    index, html.replace(emptyViews, () => `<main id="views">${views.get('it')}</main>`)
               .replace(firstLines, () => `${others}${firstLines}`));
const css = join(site, 'calvento.css');
writeFileSync(css, `${readFileSync(css, 'utf8')}${rules.join('')}\n`);
console.log(`The main view in ${languages.join(', ')} is written into ${index}, ${
    rules.length} rules into ${css}`);
