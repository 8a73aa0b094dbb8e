// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's budget, side by side in one run with a minimal page (one
// HTML file, one line of text), both served alike with gzip, each load in a
// fresh browser context: bytes transferred, first paint, the time until the
// first view can be used and until the core's own view is in place, each
// also as a multiple of the minimal page's first paint, and the time of one
// calculation.
// Usage (after `bash scripts/web.sh --build-only` and `npm ci` in web/):
//   node bench/web_budget.mjs [LOADS] [SITE]
// SITE, build-web/site/ unless given, may be any build of the page, an older
// one too.
import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {startBrowser} from '../web/headless_chromium.mjs';
import {serve} from '../web/serve.mjs';

const loads = Number(process.argv[2] ?? 15);
const site = process.argv[3] ?? new URL('../build-web/site/', import.meta.url).pathname;
const minimal = mkdtempSync(join(tmpdir(), 'calvento-minimal-'));
writeFileSync(
    join(minimal, 'index.html'),
    '<!DOCTYPE html><html lang="it"><meta charset="utf-8"><title>Minimo</title><p>Una riga di testo.</p></html>\n');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function load(browser, url, ready) {
    const context = await browser.newContext();
    const page = await context.newPage();
    let bytes = 0;
    page.on('requestfinished', async (request) => {
        const sizes = await request.sizes();
        bytes += sizes.responseBodySize + sizes.responseHeadersSize;
    });
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForSelector(ready, {state: 'attached'});
    await page.waitForTimeout(100); // the last sizes arrive
    const times = await page.evaluate(() => {
        const at = (name) => performance.getEntriesByName(name)[0]?.startTime;
        const paint = at('first-contentful-paint');
        // The first view is usable once the page takes a press on it (its
        // mark) and it is on the screen. A build that marks no live view has
        // it live when usable.
        return {
            paint,
            usable: Math.max(paint, at('calvento:usable')),
            live: at('calvento:live') ?? at('calvento:usable')
        };
    });
    return {page, context, bytes, ...times};
}

// One calculation, from the click to the last write on the page, many times
// over: a calculator's command on its example's data, with a new power each
// time so that each run computes afresh.
// `typed`: fields, [control, text], set after the example; a check box is
// ticked by a text and cleared by ''.
async function calculationTime(
    page, calculator, example, commandName, powerField, power, typed = []) {
    await page.click(`.main-view [data-control=${calculator}]`);
    await page.waitForSelector('.calculator[aria-busy=false]');
    await page.click(`.calculator [data-control=${example}]`);
    return page.evaluate(async ([commandName, powerField, power, typed]) => {
        const view = document.querySelector('.calculator');
        for (const [control, text] of typed) {
            const input = view.querySelector(`[data-control=${control}]`);
            if (input.type === 'checkbox') {
                if (input.checked !== (text !== ''))
                    input.click();
            } else {
                input.value = text;
                input.dispatchEvent(new Event('input'));
            }
        }
        const command = view.querySelector(`[data-control=${commandName}]`);
        const field = view.querySelector(`[data-control=${powerField}]`);
        const settled = () => new Promise((resolve) => {
            const check = () =>
                (view.getAttribute('aria-busy') === 'false' ? resolve() : queueMicrotask(check));
            check();
        });
        const times = [];
        for (let i = 0; i < 300; ++i) {
            // A new Pd each time, so each run computes afresh.
            field.value = String(power + (i % 7)); // within what raises no notice
            field.dispatchEvent(new Event('input'));
            await settled();
            const start = performance.now();
            command.click();
            await settled();
            times.push(performance.now() - start);
        }
        times.sort((a, b) => a - b);
        return {median: times[150], worst: times[299]};
    }, [commandName, powerField, power, typed]);
}

const run = await startBrowser(site, 8099);
const plain = await serve(minimal, 8100);
const results = {
    site: [],
    minimal: []
};
for (let i = 0; i < loads; ++i) {
    for (const [name, url, ready] of [
             ['minimal', 'http://127.0.0.1:8100/', 'p'],
             // Once the core's view is in place, with the calculator's slot.
             ['site', run.url, '#views > .calculator-slot']]) {
        const loaded = await load(run.browser, url, ready);
        results[name].push(loaded);
        if (name === 'site' && i === 0) {
            // The verification on the 2N3055, with its plot; the pulsed load on
            // the eight pairs of its second example, here on a sink (Rcs, Rsa
            // and Csa: the whole path of nine nodes), with both its plots.
            results.calculation =
                await calculationTime(loaded.page, 'Option3', 'Option1', 'Command1', 'Text2', 10);
            await loaded.page.click('.calculator button.close');
            results.pulsed = await calculationTime(
                loaded.page, 'Option5', 'ExampleBoard', 'PeakTemperature', 'PpkField', 5, [
                    ['ToAmbientToggle', ''], ['RcsField', '0.5'], ['RsaField', '2'],
                    ['CsaField', '90']
                ]);
            // The same with Csa unknown: the estimate's search for its hottest Csa.
            await loaded.page.click('.calculator button.close');
            results.pulsedNoCsa = await calculationTime(
                loaded.page, 'Option5', 'ExampleBoard', 'PeakTemperature', 'PpkField', 5, [
                    ['ToAmbientToggle', ''], ['RcsField', '0.5'], ['RsaField', '2'],
                    ['CsaField', '']
                ]);
            // The losses calculator's loop on a normalised curve of 20 points,
            // with its plot: a new current each time.
            await loaded.page.click('.calculator button.close');
            const curve = Array
                              .from(
                                  {length: 20},
                                  (_, i) => {
                                      const tj = -55 + 230 * i / 19;
                                      return `${tj};${Math.exp(0.0059 * (tj - 25))}`;
                                  })
                              .join('\n');
            results.losses = await calculationTime(
                loaded.page, 'Option7', 'ExampleBuck', 'WorkingTj', 'CurrentOnField', 8,
                [['RdsCurveField', curve]]);
        }
        await loaded.context.close();
    }
}
const minimalPaint = median(results.minimal.map((r) => r.paint));
const ms = (v) => `${v.toFixed(1)} ms`;
const times = (v) => `${ms(v)} (${(v / minimalPaint).toFixed(2)} ×)`;
const kb = (v) => `${(v / 1024).toFixed(1)} KB`;
const row = (what, site, min, goal) => console.log(`| ${what} | ${site} | ${min} | ${goal} |`);
const sitePaint = median(results.site.map((r) => r.paint));
const siteUsable = median(results.site.map((r) => r.usable));
const siteLive = median(results.site.map((r) => r.live));
console.log(
    `Medians of ${loads} cold loads each, chromium headless, served on loopback with gzip; ` +
    `times also as multiples of the minimal page's first paint.\n`);
row('', 'Calvento', 'minimal page', 'goal');
row('---', '---', '---', '---');
row('transferred (gzip, headers included)', kb(results.site[0].bytes), kb(results.minimal[0].bytes),
    'at most 150 KB');
const goal = `at most 1.2 × ${ms(minimalPaint)} = ${ms(1.2 * minimalPaint)}`;
row('first contentful paint', times(sitePaint), ms(minimalPaint), goal);
row('first view usable', times(siteUsable), ms(minimalPaint), goal);
row('core loaded, its own view in place', times(siteLive), '', '');
row('one calculation (median / worst of 300)',
    `${ms(results.calculation.median)} / ${ms(results.calculation.worst)}`, '', 'under 5 ms');
row('one pulsed-load calculation, 8 pairs on a sink, both plots (median / worst of 300)',
    `${ms(results.pulsed.median)} / ${ms(results.pulsed.worst)}`, '', 'under 5 ms');
row('the same with Csa unknown, its hottest Csa searched (median / worst of 300)',
    `${ms(results.pulsedNoCsa.median)} / ${ms(results.pulsedNoCsa.worst)}`, '', 'under 5 ms');
row('one working Tj of the losses, 20-point curve, its plot (median / worst of 300)',
    `${ms(results.losses.median)} / ${ms(results.losses.worst)}`, '', 'under 2 ms');
await run.stop();
plain.close();
