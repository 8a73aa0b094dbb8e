// SPDX-License-Identifier: GPL-3.0-or-later
// What is typed stays for the tab's session: after each edit the address
// names the design on screen, so that a reload, Back or the address opened
// again brings it back as it was; the session's storage keeps it too, for
// an address that names nothing; a page opened afresh or a calculator closed
// starts from the main view; nothing of it is sent anywhere.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {
    act,
    fromCore,
    openCalculator,
    openPage,
    settle,
    snapshot,
    startBrowser
} from './browser.mjs';

let run;
before(async () => { run = await startBrowser(process.env.CALVENTO_SITE, 0); });
after(async () => { await run?.stop(); });

// The fields the open calculator shows, as typed.
async function fields(page) {
    const shown = await snapshot(page);
    return Object.fromEntries(Object.entries(shown).filter(([key]) => key.startsWith('field ')));
}

// The page come back: the calculator of `form` open again and settled.
async function backWith(page, form) {
    await page.waitForSelector(`.calculator[data-form="${form}"]`);
    return settle(page);
}

const form = (page) => page.getAttribute('.calculator', 'data-form');

test('a reload brings back every calculator as it was typed', async (t) => {
    const page = await openPage(run);
    const calculators = await page.locator('.main-view .option.choice').count();
    assert.ok(calculators >= 6, `${calculators} calculators`);
    for (let calculator = 0; calculator < calculators; ++calculator) {
        await t.test(`calculator ${calculator + 1}`, async () => {
            const {examples, inputs} = await fromCore(page, calculator);
            await openCalculator(page, calculator);
            await act(page, `option ${examples.at(-1)}`);
            // A field typed by hand after the example.
            const field = inputs.find((row) => row.kind === 'field');
            assert.ok(field);
            await act(page, `type ${field.control} 7.25`);
            const typed = await fields(page);
            const shown = await form(page);
            await page.reload();
            assert.deepEqual(await backWith(page, shown), []);
            assert.deepEqual(await fields(page), typed);
        });
    }
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('after each edit the address names what is on screen', async () => {
    const page = await openPage(run);
    await openCalculator(page, 1);
    const shown = await form(page);
    for (const [field, text] of [['Text1', '4.5'], ['Text2', '0.8']]) {
        await act(page, `type ${field} ${text}`);
        const hash = await page.evaluate(() => location.hash);
        assert.ok(hash.startsWith('#progetto='), hash);
        assert.ok(decodeURIComponent(hash).includes(`"${text}"`), decodeURIComponent(hash));
    }
    const typed = await fields(page);
    // The address opened in another tab, as when a closed tab is reopened.
    const address = page.url();
    const again = await page.context().newPage();
    await again.goto(address);
    await backWith(again, shown);
    assert.deepEqual(await fields(again), typed);
    // Back to another page and Forward again.
    await page.goto(`${run.url}calvento.svg`);
    await page.goBack();
    await backWith(page, shown);
    assert.deepEqual(await fields(page), typed);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the session keeps what the address cannot', async () => {
    const page = await openPage(run);
    const {form: first} = await fromCore(page, 0);
    await openCalculator(page, 0);
    await act(page, 'type Text1 12');
    const typed = await fields(page);
    // An address that names nothing, as when the design is too long for it.
    await page.evaluate(() => history.replaceState(null, '', location.pathname));
    await page.reload();
    await backWith(page, first);
    assert.deepEqual(await fields(page), typed);
    // Opened afresh, the page starts from its main view.
    await page.goto(run.url);
    await page.waitForSelector('main:not([aria-busy])');
    assert.equal(await page.locator('.calculator').count(), 0);
    await page.context().close();
});

test('a calculator closed stays closed after a reload', async () => {
    const page = await openPage(run);
    const {close} = await fromCore(page, 0);
    await openCalculator(page, 0);
    await act(page, 'type Text1 12');
    await act(page, `command ${close}`);
    await page.waitForSelector('.calculator', {state: 'detached'});
    assert.equal(await page.evaluate(() => location.hash), '');
    await page.reload();
    await page.waitForSelector('main:not([aria-busy])');
    assert.equal(await page.locator('.calculator').count(), 0);
    await page.context().close();
});

test('nothing typed leaves the browser', async () => {
    const page = await openPage(run);
    const {form: first} = await fromCore(page, 0);
    const asked = [];
    page.on('request', (request) => asked.push(request.url()));
    await openCalculator(page, 0);
    await act(page, 'type Text1 12');
    await page.reload();
    await backWith(page, first);
    assert.ok(asked.length > 0);
    assert.ok(
        asked.every(
            (url) => url.startsWith(run.url) && !/progetto|12/.test(url.slice(run.url.length))),
        asked.join('\n'));
    assert.deepEqual(page.problems, []);
    await page.context().close();
});
