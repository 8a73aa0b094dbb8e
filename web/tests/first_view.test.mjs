// SPDX-License-Identifier: GPL-3.0-or-later
// The main view the page's HTML holds, before the core has loaded: the live
// view's markup and looks, usable and accessible at once, in the reader's
// language from the first paint; an option pressed on it opens its
// calculator once the core is there.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {
    coreLoaded,
    fromCore,
    italianContext,
    newPageWithProblems,
    openPage,
    settle,
    startBrowser
} from './browser.mjs';
import {italianAnd} from './catalogues.mjs';

let run;
/** @type {Map<string, string>} Italian to English, as the site publishes it */
let english;
before(async () => {
    run = await startBrowser(process.env.CALVENTO_SITE, 0);
    english = new Map(italianAnd(process.env.CALVENTO_SITE, 'en'));
});
after(async () => { await run?.stop(); });

const pageOptions = {
    locale: 'en-US',
    viewport: {width: 1280, height: 900},
    deviceScaleFactor: 1
};

// A page whose core is held back until `release()`; its errors, refused
// content included, in `page.problems`.
// `held`: what is held back, the core (calvento.wasm) or the page's own
// script (page.js), which would come later still on a slow network.
async function heldPage(options = {}, held = '**/calvento.wasm') {
    const context = await italianContext(run, {...pageOptions, ...options});
    const page = await newPageWithProblems(context);
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await page.route(held, async (route) => {
        await released;
        await route.continue();
    });
    // The page's script held back holds its DOMContentLoaded too.
    await page.goto(run.url, {waitUntil: held.endsWith('page.js') ? 'commit' : 'domcontentloaded'});
    await page.waitForSelector('.main-view');
    return {page, release};
}

const isLive = (page) =>
    page.evaluate(() => performance.getEntriesByName('calvento:live').length > 0);

// The main view's markup without its elements' style attributes, how many
// of them have one, and how each element looks: where it stands and its
// colours and the ones the view sets.
function mainView(page) {
    return page.evaluate(() => {
        const view = document.querySelector('#views > .main-view');
        const elements = [view, ...view.querySelectorAll('*')];
        const looks = elements.map((e) => {
            const style = getComputedStyle(e);
            const {x, y, width, height} = e.getBoundingClientRect();
            return [
                e.localName, x, y, width, height, style.color, style.backgroundColor, style.fill,
                ...['--ground', '--letters', '--aspect'].map((p) => style.getPropertyValue(p))
            ].join(' ');
        });
        const copy = view.cloneNode(true);
        for (const e of [copy, ...copy.querySelectorAll('*')])
            e.removeAttribute('style');
        return {
            markup: copy.outerHTML,
            styled: elements.filter((e) => e.hasAttribute('style')).length,
            looks,
            options: [...view.querySelectorAll('button.choice')].map((b) => b.dataset.control),
            painted: view.querySelector('svg.circuit').children.length - 2,
        };
    });
}

test(
    'before any script runs the page shows the main view the core builds, as it builds it',
    async () => {
        const context = await run.browser.newContext({...pageOptions, javaScriptEnabled: false});
        const written = await context.newPage();
        const problems = [];
        written.on('console', (m) => {
            if (m.type() === 'error')
                problems.push(m.text());
        });
        await written.goto(run.url);
        const before = await mainView(written);
        const live = await openPage(run, pageOptions);
        const after = await mainView(live);
        const blueprint = await fromCore(live, -1);
        // The content policy refuses style attributes in the HTML: it has
        // none, and the style sheet gives the view its colours.
        assert.equal(before.styled, 0);
        assert.deepEqual(problems, []);
        assert.deepEqual(before.options, blueprint.choices.map((c) => c.option));
        assert.equal(before.painted, blueprint.drawing.primitives.length);
        assert.equal(before.markup, after.markup);
        assert.deepEqual(before.looks, after.looks);
        const shot = await written.screenshot();
        assert.ok(shot.equals(await live.screenshot()), 'the written view looks different');
        assert.deepEqual(live.problems, []);
        await context.close();
    });

test(
    'while the core loads the main view can be used: it is not busy and passes the audit',
    async () => {
        const {page, release} = await heldPage({bypassCSP: true});
        assert.equal(await page.getAttribute('#views', 'aria-busy'), null);
        assert.ok(
            await page.evaluate(() => performance.getEntriesByName('calvento:usable').length > 0));
        await page.addScriptTag(
            {path: createRequire(import.meta.url).resolve('axe-core/axe.min.js')});
        const {violations} =
            await page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
        assert.deepEqual(violations.map((v) => v.id), []);
        assert.equal(await isLive(page), false);
        release();
        assert.deepEqual(page.problems, []);
        await page.context().close();
    });

// An option pressed on the written view, by each way a button is pressed.
const presses = [
    ['a click', 'Option2', (page, option) => page.click(option)],
    [
        'Enter', 'Option3',
        (page, option) => page.focus(option).then(() => page.keyboard.press('Enter'))
    ],
    [
        'Space', 'Option5',
        (page, option) => page.focus(option).then(() => page.keyboard.press('Space'))
    ],
    [
        'the second of two options clicked', 'Option1',
        (page, option) =>
            page.click('.main-view [data-control=Option4]').then(() => page.click(option))
    ],
];

test('an option pressed before the core has loaded opens its calculator once it has', async (t) => {
    for (const [how, option, press] of presses) {
        await t.test(`${option} by ${how}`, async () => {
            const {page, release} = await heldPage();
            const button = `.main-view [data-control=${option}]`;
            const written = await page.$('.main-view');
            await press(page, button);
            assert.equal(await page.$('.calculator'), null);
            assert.equal(await isLive(page), false);
            release();
            await page.waitForSelector('.calculator');
            await settle(page);
            const calculator =
                (await fromCore(page, -1)).choices.findIndex((c) => c.option === option);
            assert.equal(
                await page.getAttribute('.calculator', 'data-form'),
                (await fromCore(page, calculator)).form);
            assert.equal(await written.evaluate((e) => e.isConnected), false);
            assert.ok(await page.evaluate(
                () => document.querySelector('.calculator').contains(document.activeElement)));
            // Closed, it gives the keyboard back to its option, the live one.
            await page.click('.calculator button.close');
            assert.equal(await page.evaluate(() => document.activeElement.dataset.control), option);
            assert.ok(await page.evaluate(() => document.activeElement.isConnected));
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('an option pressed before the page\'s script has loaded is kept and said so', async (t) => {
    for (const [how, option, press] of presses) {
        await t.test(`${option} by ${how}`, async () => {
            const {page, release} = await heldPage({}, '**/page.js');
            const button = `.main-view [data-control=${option}]`;
            assert.equal(await page.isVisible('#first-press'), false);
            await press(page, button);
            // Said at once: the option busy, the line shown; one option busy.
            assert.equal(await page.getAttribute(button, 'aria-busy'), 'true');
            assert.equal(await page.locator('.main-view [aria-busy=true]').count(), 1);
            assert.equal(await page.isVisible('#first-press'), true);
            assert.equal(await page.$('.calculator'), null);
            release();
            await page.waitForSelector('.calculator');
            const calculator =
                (await fromCore(page, -1)).choices.findIndex((c) => c.option === option);
            assert.equal(
                await page.getAttribute('.calculator', 'data-form'),
                (await fromCore(page, calculator)).form);
            assert.ok(await page.evaluate(
                () => document.querySelector('.calculator').contains(document.activeElement)));
            // The live view says nothing of it, and its presses are its own.
            assert.equal(await page.isVisible('#first-press'), false);
            assert.equal(await page.locator('.main-view [aria-busy=true]').count(), 0);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('the page\'s one inline script is the one its content policy allows', () => {
    const html = readFileSync(join(process.env.CALVENTO_SITE, 'index.html'), 'utf8');
    const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
    assert.equal(scripts.length, 1);
    const hash = createHash('sha256').update(scripts[0]).digest('base64');
    const policy = html.match(/Content-Security-Policy" content="([^"]*)"/)[1];
    assert.match(policy, new RegExp(`script-src [^;]*'sha256-${hash.replace(/[+/]/g, '\\$&')}'`));
});

test(
    'the keyboard stays on the option it was on when the core\'s view takes the place of the written one',
    async () => {
        const {page, release} = await heldPage();
        for (let i = 0; i < 4; ++i)
            await page.keyboard.press('Tab');
        const written = await page.evaluateHandle(() => document.activeElement);
        assert.equal(await written.evaluate((e) => e.dataset.control), 'Option4');
        release();
        await coreLoaded(page);
        assert.equal(await written.evaluate((e) => e.isConnected), false);
        const focused =
            await page.evaluate(() => ({
                                    control: document.activeElement.dataset.control,
                                    visible: document.activeElement.matches(':focus-visible'),
                                }));
        assert.deepEqual(focused, {control: 'Option4', visible: true});
        assert.equal(await page.$('.calculator'), null);
        assert.deepEqual(page.problems, []);
        await page.context().close();
    });

// A first visit, nothing remembered unless `remembered`, the browser's
// languages those of `locale`; the page's script held back until
// `release()`, so that only the page's first lines have run.
async function firstVisit(locale, remembered = null, options = {}) {
    const context = await run.browser.newContext({...pageOptions, locale, ...options});
    if (remembered)
        await context.addInitScript(
            (code) => localStorage.setItem('calvento-language', code), remembered);
    const page = await newPageWithProblems(context);
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await page.route('**/page.js', async (route) => {
        await released;
        await route.continue();
    });
    await page.goto(run.url, {waitUntil: 'commit'});
    await page.waitForFunction(() => document.readyState !== 'loading');
    return {page, release};
}

// What the main view says, and the page around it, as the reader sees it.
function firstViewShown(page) {
    return page.evaluate(() => {
        const view = document.querySelector('#views > .main-view');
        return {
            lang: document.documentElement.lang,
            manifest: document.querySelector('link[rel=manifest]').getAttribute('href'),
            captions: [...view.querySelectorAll('[data-control]:not(svg *)')].map(
                (e) => [e.dataset.control, e.textContent]),
            howTo: [...new Set([...view.querySelectorAll('.how-to')].map((e) => e.textContent))],
            firstPress: view.querySelector('#first-press').textContent,
            languageChoice: view.querySelector('label[for=language]').textContent,
            chosen: view.querySelector('#language').selectedOptions[0].textContent,
            hidden: getComputedStyle(view).visibility === 'hidden',
        };
    });
}

// The main view the core's own blueprint and texts make, in Italian or in
// the site's English.
async function expectedFirstView(language) {
    const page = await openPage(run, pageOptions);
    const blueprint = await fromCore(page, -1);
    const texts = await fromCore(page, -1, true);
    await page.context().close();
    const shown = language === 'it' ? (text) => text : (text) => english.get(text);
    const controls = new Set([blueprint.close]);
    return {
        lang: language,
        manifest: language === 'it' ? 'calvento.webmanifest' : `calvento.${language}.webmanifest`,
        captions: blueprint.captions.filter((c) => !controls.has(c.control))
                      .map((c) => [c.control, shown(c.text)]),
        howTo: [shown(texts.openCalculatorHowTo)],
        firstPress: shown(texts.openingWhenLoaded),
        languageChoice: shown(texts.languageChoice),
        chosen: language === 'it' ? 'Italiano' : 'English',
        hidden: false,
    };
}

const firstVisits = [
    ['an English browser', 'en-GB', null, 'en'],
    ['a German browser', 'de-DE', null, 'en'],
    ['an Italian browser that chose English here before', 'it-IT', 'en', 'en'],
    ['an Italian browser', 'it-IT', null, 'it'],
    ['a Swiss Italian browser', 'it-CH', null, 'it'],
    ['an English browser that chose Italian here before', 'en-GB', 'it', 'it'],
];

test('the first view is in the reader\'s language before the page\'s script has run', async (t) => {
    for (const [who, locale, remembered, language] of firstVisits) {
        await t.test(who, async () => {
            const {page, release} = await firstVisit(locale, remembered);
            const expected = await expectedFirstView(language);
            for (const [, text] of expected.captions)
                assert.ok(text, 'a caption without its English');
            assert.deepEqual(await firstViewShown(page), expected);
            assert.equal(await isLive(page), false);
            // An option pressed now says so in the same language.
            await page.click('.main-view [data-control=Option2]');
            assert.equal(await page.isVisible('#first-press'), true);
            assert.equal(await page.textContent('#first-press'), expected.firstPress);
            release();
            await page.waitForSelector('.calculator');
            await settle(page);
            assert.equal(await page.getAttribute('html', 'lang'), language);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('the Italian first view is the one the page\'s HTML holds in its <main>', async () => {
    const html = readFileSync(join(process.env.CALVENTO_SITE, 'index.html'), 'utf8');
    const written = html.match(/<main id="views">([\s\S]*?)<\/main>/)[1];
    const {page, release} = await firstVisit('it-IT');
    assert.equal(await page.$eval('#views > .main-view', (e) => e.outerHTML), written);
    assert.equal(await page.getAttribute('html', 'class'), null);
    release();
    await page.context().close();
});

test('the English first view is the live English view, to the pixel', async (t) => {
    for (const deviceScaleFactor of [1, 2]) {
        await t.test(`at ${deviceScaleFactor} pixels a CSS pixel`, async () => {
            const {page, release} = await firstVisit('en-GB', null, {deviceScaleFactor});
            const before = await mainView(page);
            const shot = await page.screenshot({fullPage: true});
            if (process.env.CALVENTO_SHOTS)
                writeFileSync(
                    join(process.env.CALVENTO_SHOTS, `first-view-en-${deviceScaleFactor}.png`),
                    shot);
            release();
            await coreLoaded(page);
            const after = await mainView(page);
            assert.equal(before.styled, 0);
            assert.equal(before.markup, after.markup);
            assert.deepEqual(before.looks, after.looks);
            assert.ok(
                shot.equals(await page.screenshot({fullPage: true})),
                'the written view looks different');
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});
