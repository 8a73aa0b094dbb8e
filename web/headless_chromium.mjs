// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, headless, driven by playwright-core, on the built site
// served from this process: what the site's build (the main view written into
// the page), the benchmarks and the tests share.
import {chromium} from 'playwright-core';

import {serve} from './serve.mjs';

// Without the background-networking flags chromium keeps calling hosts that
// a closed network refuses.
export const flags = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'
];

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Port 0 serves on any free port.
export async function startBrowser(site, port) {
    const server = await serve(site, port);
    const browser = await chromium.launch({executablePath: chromiumPath, args: flags});
    return {
        server,
        browser,
        url: `http://127.0.0.1:${server.address().port}/`,
        async stop() {
            await browser.close();
            server.close();
        }
    };
}

// Until the page's main view is the core's own, in place of the one its HTML
// holds.
export async function coreLoaded(page) {
    await page.waitForFunction(() => performance.getEntriesByName('calvento:live').length > 0);
}

// A browser context whose pages speak `language` whatever the locale: the
// choice a user makes in the main view, made before the page opens.
export async function languageContext(run, language, options = {}) {
    const context = await run.browser.newContext({locale: 'en-US', ...options});
    await context.addInitScript(
        (code) => localStorage.setItem('calvento-language', code), language);
    return context;
}
export const italianContext = (run, options) => languageContext(run, 'it', options);

// A new page of `context` whose errors and refused content (reported on the
// console) are collected in `page.problems`.
export async function newPageWithProblems(context) {
    const page = await context.newPage();
    page.problems = [];
    page.on('pageerror', (e) => page.problems.push(`error: ${e.message}`));
    page.on('console', (m) => {
        if (m.type() === 'error')
            page.problems.push(`console: ${m.text()}`);
    });
    return page;
}

// What the core gives the page, from the site's own build of it: a
// calculator's blueprint (-1: the main view's), or with `texts` the
// program's texts. Only the blueprint is read here, not how its picture's
// texts fit, so the core measures none. In Italian, which the core fetches
// as the page does: it has ids in place of its texts.
export function fromCore(page, calculator, texts = false) {
    return page.evaluate(async ([calculator, texts]) => {
        const {default: create} = await import('./calvento.mjs');
        const core = await create({textWidth: () => 0});
        const argument = (text) => {
            const size = core.lengthBytesUTF8(text) + 1;
            const at = core._malloc(size);
            core.stringToUTF8(text, at, size);
            return at;
        };
        const italian = await (await fetch('it.json')).text();
        core._calvento_use_language(argument('it'), argument(italian));
        return JSON.parse(core.UTF8ToString(
            texts ? core._calvento_texts() : core._calvento_blueprint(calculator)));
    }, [calculator, texts]);
}

// A new page on the site, with the problems it reports collected: errors,
// requests that leave the site, refused content. The page speaks Italian, the
// program's own language, whatever the locale, unless `language` says another
// or is null (the browser's languages then choose).
export async function openPage(run, {language = 'it', ...options} = {}) {
    const viewport = {width: 1280, height: 900};
    const context = language
                        ? await languageContext(run, language, {viewport, ...options})
                        : await run.browser.newContext({locale: 'en-US', viewport, ...options});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: run.url});
    const page = await newPageWithProblems(context);
    page.on('request', (r) => {
        if (!r.url().startsWith(run.url))
            page.problems.push(`request: ${r.url()}`);
    });
    await page.goto(run.url);
    await coreLoaded(page);
    return page;
}
