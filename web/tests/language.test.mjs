// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the user's language: the browser's languages choose it, the
// main view's switch changes it and the page remembers it, only the language
// shown is fetched, and in English every calculator works as in Italian:
// its example calculated, its record copied and printed, its plots named,
// the keyboard alone, no text of the catalogue's Italian left, and no fault
// the accessibility audit finds.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {act, fromCore, openCalculator, openPage, settle, startBrowser} from './browser.mjs';
import {italianAnd} from './catalogues.mjs';

let run;
/** @type {Map<string, string>} Italian to English, as the site publishes it */
let english;
/** @type {(text: string) => string[]} */
let italianIn;
before(async () => {
    run = await startBrowser(process.env.CALVENTO_SITE, 8099);
    const entries = italianAnd(process.env.CALVENTO_SITE, 'en');
    english = new Map(entries);
    italianIn = italianFinder(entries);
});
after(async () => { await run?.stop(); });

// What of the program's own language a text shown in English still holds: a
// text of the catalogue in Italian, whole, or the words between its
// placeholders, as a pattern filled before it was translated would show
// them; a word or phrase English writes alike is no sign (as
// tests/italian_left.h finds it on the desktop).
function italianFinder(entries) {
    const allEnglish = entries.map(([, translation]) => translation).join('\n');
    const letter = '[\\p{L}\\p{N}_]';
    const word = (w) =>
        new RegExp(`(?<!${letter})${w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?!${letter})`, 'u');
    const phrases = [];
    const words = new Set();
    for (const [italian, translation] of entries) {
        if (italian === translation)
            continue;
        for (const part of italian.split(/%[1-9]/)) {
            const piece = part.trim();
            if (!piece.includes(' ')) {
                if (piece.length >= 4 && piece === italian && !word(piece).test(allEnglish))
                    words.add(piece);
            } else if (piece.length >= 10 && !allEnglish.includes(piece)) {
                phrases.push(piece);
            }
        }
    }
    return (text) =>
               [...phrases.filter((phrase) => text.includes(phrase)),
                ...(text.match(new RegExp(`${letter}+`, 'gu')) ?? []).filter((w) => words.has(w))];
}

test('the check finds the catalogue\'s Italian, whole or filled, and no English', () => {
    assert.deepEqual(italianIn('Operating point: Ta 40 °C, Pd 10 W'), []);
    assert.deepEqual(italianIn('Tj max 150 °C, TIP41C / TIP42C'), []);
    assert.ok(italianIn('Punto di lavoro: Ta 40 °C, Pd 10 W').length > 0);
    assert.ok(italianIn('Results:\nAzzera').length > 0);
});

const title = (page) => page.textContent('.main-view h1 ~ p.explanation');

// The catalogues the page asked for.
function fetchedCatalogues(page) {
    const asked = [];
    page.on('request', (r) => {
        if (r.url().endsWith('.json'))
            asked.push(r.url().split('/').at(-1));
    });
    return asked;
}

test('the browser\'s languages choose the page\'s, Italian or else English', async (t) => {
    const italianFirst = 'Dati forniti dal costruttore del transistor o integrato (silicio) :';
    const cases = [
        ['it-IT', 'it', italianFirst], ['en-GB', 'en', english.get(italianFirst)],
        ['de-DE', 'en', english.get(italianFirst)], ['it-CH', 'it', italianFirst]
    ];
    for (const [locale, lang, first] of cases) {
        await t.test(locale, async () => {
            const page = await openPage(run, {language: null, locale});
            assert.equal(await page.getAttribute('html', 'lang'), lang);
            assert.equal(await title(page), first);
            assert.equal(await page.inputValue('#language'), lang);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('only the main view\'s texts of the language shown are fetched at first', async () => {
    for (const [locale, expected] of [['it-IT', ['it.main.json']], ['en-US', ['en.main.json']]]) {
        const context = await run.browser.newContext({locale});
        const page = await context.newPage();
        const asked = fetchedCatalogues(page);
        await page.goto(run.url);
        await page.waitForFunction(() => performance.getEntriesByName('calvento:live').length > 0);
        assert.deepEqual(asked, expected, locale);
        await context.close();
    }
});

test('the switch changes the language, keeps what is typed and is remembered', async () => {
    const page = await openPage(run, {language: null, locale: 'it-IT'});
    await openCalculator(page, 2);
    await act(page, 'type Text1 3.3');
    await Promise.all([page.waitForEvent('load'), page.selectOption('#language', 'en')]);
    await page.waitForFunction(() => performance.getEntriesByName('calvento:live').length > 0);
    await page.waitForSelector('.calculator');
    await settle(page);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.inputValue('.calculator [data-control="Text1"]'), '3.3');
    const heading = await page.textContent('.calculator h2');
    assert.equal(heading, english.get('Verifica con dissipatore di resistenza termica nota'));
    // The address names what is typed in the language shown, as a link
    // copied in it would.
    const hash = await page.evaluate(() => location.hash);
    assert.match(hash, /^#design=.*%22Rsa%22%3A%223\.3%22/, hash);
    // Opened again, the page keeps the language chosen over the browser's.
    await page.goto(run.url);
    await page.waitForFunction(() => performance.getEntriesByName('calvento:live').length > 0);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.deepEqual(page.problems, []);
});

// The page printed to PDF, as text.
async function printedText(page) {
    const pdf = join(mkdtempSync(join(tmpdir(), 'calvento-language-')), 'printed.pdf');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    writeFileSync(pdf, await page.pdf({preferCSSPageSize: true}));
    return execFileSync('pdftotext', [pdf, '-'], {encoding: 'utf8'}).replace(/\s+/g, ' ');
}

test('every calculator works in English, its record and plots in English', async (t) => {
    const page = await openPage(run, {language: 'en', bypassCSP: true});
    await page.addScriptTag({path: createRequire(import.meta.url).resolve('axe-core/axe.min.js')});
    const calculators = await page.locator('.main-view .option.choice').count();
    for (let calculator = 0; calculator < calculators; ++calculator) {
        await t.test(`calculator ${calculator + 1}`, async () => {
            const {examples, actions} = await fromCore(page, calculator);
            await openCalculator(page, calculator);
            await act(page, `option ${examples[0]}`);
            // The keyboard alone: Enter on the calculation command.
            await page.focus(`.calculator [data-control="${actions[0]}"]`);
            await page.keyboard.press('Enter');
            await settle(page);
            const {copied} = await act(page, 'copy');
            assert.ok(copied, 'nothing copied');
            assert.ok(copied.includes(`${english.get('Dati')}:`), copied);
            assert.ok(!copied.includes('Risultati'), copied);
            const printed = await printedText(page);
            assert.ok(
                printed.includes(english.get('Calvento - relazione di progetto termico')), printed);
            assert.ok(printed.includes(english.get('Formule')), printed);
            const plots = await page.$$eval(
                '.calculator svg.plot', (svgs) => svgs.map((s) => s.getAttribute('aria-label')));
            for (const name of plots)
                assert.ok(name && !/grafico/i.test(name), `plot named ${name}`);
            const shown = [await page.innerText('body'), copied, printed, ...plots];
            assert.deepEqual(shown.flatMap(italianIn), []);
            const {violations} =
                await page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
            // The yellow letters of the recalculation hint on green are the one
            // designed exception to the contrast rule, in every language.
            const faults = violations.flatMap(
                (v) => v.nodes
                           .filter(
                               (n) =>
                                   !(v.id === 'color-contrast' &&
                                     n.html.includes('data-control="Label23"')))
                           .map((n) => `${v.id}: ${n.target} ${n.failureSummary}`));
            assert.deepEqual(faults, []);
            await page.click('.calculator button.close');
        });
    }
    assert.deepEqual(page.problems, []);
});

test('in English the page says in English why there is nothing to copy or save', async (t) => {
    const nothingYet =
        'Non c\'è ancora nessun calcolo da copiare o da salvare: inserisci i dati ed esegui prima il calcolo.';
    const lastRefused =
        'L\'ultimo calcolo non ha dato risultati: non c\'è nulla da copiare o da salvare. Correggi i dati ed esegui di nuovo il calcolo.';
    const ways = [
        ['Copy', (page) => page.click('.calculator .record-action >> nth=0')],
        ['Save PDF', (page) => page.click('.calculator .record-action >> nth=1')],
        [
            'Ctrl+C', (page) => page.focus('.calculator .record-action >> nth=0')
                                    .then(() => page.keyboard.press('Control+C'))
        ],
    ];
    assert.ok(english.has(nothingYet) && english.has(lastRefused));
    for (const [how, press] of ways) {
        await t.test(how, async () => {
            const page = await openPage(run, {language: 'en'});
            // The verification, whose command refuses empty fields.
            const {actions} = await fromCore(page, 2);
            await openCalculator(page, 2);
            await press(page);
            assert.deepEqual(await settle(page), [english.get(nothingYet)]);
            const refusal = await act(page, `command ${actions[0]}`);
            assert.ok(refusal.notices.length > 0, 'the command ran on empty fields');
            await press(page);
            assert.deepEqual(await settle(page), [english.get(lastRefused)]);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('a link made in English opens the same design in Italian', async () => {
    const page = await openPage(run, {language: 'en'});
    await openCalculator(page, 2);
    await act(page, 'option Option1');
    await act(page, 'type Text1 4.2');
    await page.click('.calculator .record-action >> nth=4');
    await settle(page);
    const address = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(address.includes('#design='), address);
    const italian = await openPage(run, {language: 'it'});
    await italian.goto(address);
    await italian.waitForSelector('.calculator');
    await settle(italian);
    assert.equal(await italian.getAttribute('html', 'lang'), 'it');
    assert.equal(await italian.inputValue('.calculator [data-control="Text1"]'), '4.2');
    const hash = await italian.evaluate(() => location.hash);
    assert.equal(hash, `#progetto=${address.split('#design=')[1]}`);
});

for (const width of [320, 1280])
    test(
        `at ${width} px every text of the tests' longer pseudo-language stays whole in every view`,
        async () => {
            const page = await openPage(run, {language: 'pseudo', viewport: {width, height: 800}});
            const check = async (where) => {
                const found = await page.evaluate(() => {
                    const root = document.documentElement;
                    const problems = [];
                    if (root.scrollWidth > root.clientWidth)
                        problems.push(`the page is ${root.scrollWidth} px wide`);
                    const texts = 'h1, h2, p, label, button, legend, th, td, .symbol, .unit';
                    for (const e of document.querySelectorAll(`.view :is(${texts})`))
                        if (e.clientWidth > 0 && e.scrollWidth > e.clientWidth + 1)
                            problems.push(`cut: ${e.textContent}`);
                    if (!document.body.textContent.includes('~'))
                        problems.push('no text in the pseudo-language');
                    return problems;
                });
                assert.deepEqual(found, [], where);
            };
            await check('main view');
            const calculators = await page.locator('.main-view .option.choice').count();
            for (let calculator = 0; calculator < calculators; ++calculator) {
                const {examples, actions} = await fromCore(page, calculator);
                await openCalculator(page, calculator);
                await act(page, `option ${examples[0]}`);
                await act(page, `command ${actions[0]}`);
                await check(`calculator ${calculator + 1} after its first example`);
            }
            assert.deepEqual(page.problems, []);
        });
