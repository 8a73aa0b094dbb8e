// SPDX-License-Identifier: GPL-3.0-or-later
// How the page reads on a phone and on a wide screen: a symbol wraps only
// between its words, a list shows its entry whole, the circuit's texts are
// as large as the plots'.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {act, fromCore, openCalculator, openPage, settle, startBrowser} from './browser.mjs';

let run;
before(async () => { run = await startBrowser(process.env.CALVENTO_SITE, 8089); });
after(async () => { await run?.stop(); });

// Each symbol shown whose words are not each on one line: a word's text
// drawn as more than one box has been broken inside it.
function symbolsBrokenInAWord(page) {
    return page.evaluate(() => {
        const broken = [];
        for (const symbol of document.querySelectorAll('.calculator .symbol')) {
            if (!symbol.offsetParent)
                continue;
            const walker = document.createTreeWalker(symbol, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                for (const word of node.data.matchAll(/\S+/g)) {
                    const range = document.createRange();
                    range.setStart(node, word.index);
                    range.setEnd(node, word.index + word[0].length);
                    const lines = new Set(
                        [...range.getClientRects()].filter((r) => r.width > 0).map((r) => r.top));
                    if (lines.size > 1)
                        broken.push(`${symbol.textContent}: ${word[0]}`);
                }
            }
        }
        return broken;
    });
}

// A command pressed in calculator `calculator`; one that hands its result on
// opens another calculator, which is closed for this one to come back as it
// was left.
async function pressStaying(page, command, calculator) {
    const form = await page.getAttribute('.calculator', 'data-form');
    await act(page, `command ${command}`);
    await settle(page);
    if (await page.getAttribute('.calculator', 'data-form') === form)
        return;
    await page.click('.calculator button.close');
    await openCalculator(page, calculator);
}

test('at 320 and 360 px no symbol breaks inside a word', async (t) => {
    for (const width of [320, 360]) {
        await t.test(`${width} px`, async () => {
            const page = await openPage(run, {viewport: {width, height: 800}, locale: 'it-IT'});
            const calculators = (await fromCore(page, -1)).choices.length;
            for (let calculator = 0; calculator < calculators; ++calculator) {
                const blueprint = await fromCore(page, calculator);
                await openCalculator(page, calculator);
                assert.deepEqual(await symbolsBrokenInAWord(page), [], `calculator ${calculator}`);
                // Every example through every command, so that each result's
                // symbol has been shown.
                for (const example of blueprint.examples) {
                    for (const command of blueprint.actions) {
                        await act(page, `option ${example}`);
                        await pressStaying(page, command, calculator);
                        assert.deepEqual(
                            await symbolsBrokenInAWord(page), [],
                            `calculator ${calculator}, ${example}, ${command}`);
                    }
                }
            }
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

// Where the entry of the list `control` is drawn, and the list's own box.
function entryShown(page, control) {
    return page.evaluate((control) => {
        const list = document.querySelector(`.calculator select[data-control="${control}"]`);
        const shown = list.querySelector('selectedcontent');
        const range = document.createRange();
        range.selectNodeContents(shown);
        const box = list.getBoundingClientRect();
        const outside = [...range.getClientRects()].filter(
            (r) => r.width > 0 && (r.left < box.left - 0.5 || r.right > box.right + 0.5 ||
                                   r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5));
        const clipped = shown.scrollWidth > shown.clientWidth + 0.5 ||
                        shown.scrollHeight > shown.clientHeight + 0.5;
        return {
            text: shown.textContent,
            entry: list.selectedOptions[0].textContent,
            outside: outside.length,
            clipped
        };
    }, control);
}

test('a list shows its entry whole at 320, 360 and 1280 px', async (t) => {
    for (const width of [320, 360, 1280]) {
        await t.test(`${width} px`, async () => {
            const page = await openPage(run, {viewport: {width, height: 800}, locale: 'it-IT'});
            const calculators = (await fromCore(page, -1)).choices.length;
            let lists = 0;
            for (let calculator = 0; calculator < calculators; ++calculator) {
                const blueprint = await fromCore(page, calculator);
                const choices = blueprint.inputs.filter((row) => row.kind === 'choice');
                if (!choices.length)
                    continue;
                await openCalculator(page, calculator);
                for (const row of choices) {
                    for (const item of row.items) {
                        ++lists;
                        await page.selectOption(
                            `.calculator select[data-control="${row.control}"]`, item.key);
                        const shown = await entryShown(page, row.control);
                        assert.equal(shown.text, shown.entry, item.key);
                        assert.equal(shown.outside, 0, `${item.key} runs out of its list`);
                        assert.ok(!shown.clipped, `${item.key} is cut`);
                    }
                }
            }
            assert.ok(lists > 0);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

// The circuit's texts drawn smaller than `least` CSS pixels, in every circuit
// shown.
function smallCircuitTexts(page, least) {
    return page.evaluate((least) => {
        const small = [];
        for (const svg of document.querySelectorAll('svg.circuit')) {
            const width = svg.getBoundingClientRect().width;
            if (width === 0)
                continue;
            const scale = width / svg.viewBox.baseVal.width;
            for (const text of svg.querySelectorAll('text')) {
                const pixels = Number(text.getAttribute('font-size')) * scale;
                if (pixels < least)
                    small.push(`${text.textContent} at ${pixels.toFixed(2)} px`);
            }
        }
        return small;
    }, least);
}

test('at 320 and 360 px the circuit\'s texts are 11 px or more, as the plots\'', async (t) => {
    for (const width of [320, 360]) {
        await t.test(`${width} px`, async () => {
            const page = await openPage(run, {viewport: {width, height: 800}, locale: 'it-IT'});
            assert.deepEqual(await smallCircuitTexts(page, 10.99), [], 'main view');
            const calculators = (await fromCore(page, -1)).choices.length;
            for (let calculator = 0; calculator < calculators; ++calculator) {
                const blueprint = await fromCore(page, calculator);
                await openCalculator(page, calculator);
                assert.deepEqual(await smallCircuitTexts(page, 10.99), [], `${calculator}`);
                for (const example of blueprint.examples) {
                    for (const command of blueprint.actions) {
                        await act(page, `option ${example}`);
                        await pressStaying(page, command, calculator);
                        assert.deepEqual(
                            await smallCircuitTexts(page, 10.99), [],
                            `calculator ${calculator}, ${example}, ${command}`);
                    }
                }
            }
            // Nothing of the page goes past the screen for it.
            assert.ok(await page.evaluate(
                () =>
                    document.documentElement.scrollWidth <= document.documentElement.clientWidth));
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});
