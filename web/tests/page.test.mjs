// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's chromium: what a user sees after each action must
// be what the native core shows after the same action; plus the Italian
// separator, keyboard-only use, copy, the printed record, the audit of every
// view, and a page that asks nothing of any other site.
// CALVENTO_SITE: the built site; CALVENTO_REPLAY: the native player.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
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
import {playNatively} from './native.mjs';
import {randomScript} from './scripts.mjs';

let run;
before(async () => { run = await startBrowser(process.env.CALVENTO_SITE, 8097); });
after(async () => { await run?.stop(); });

// Everything the native window shows, shown alike on the page.
function sameView(shown, expected, where) {
    for (const [key, value] of Object.entries(expected))
        assert.equal(shown[key], value, `${where}: ${key}`);
}

// Plays `script` on the page and natively and compares, action by action,
// the notices, the copied text and everything the native window shows.
async function compare(page, script, label) {
    const native = playNatively(script);
    let form = '', calculator = -1;
    for (const [i, line] of script.entries()) {
        const where = `${label}, action ${i + 1} "${line}"`;
        const expected = native[i];
        let done;
        if (line.startsWith('open ')) {
            // The script's calculator starts afresh: one already open would
            // only come forward.
            if (await page.$('.calculator'))
                await page.click('.calculator button.close');
            done = {notices: await openCalculator(page, Number(line.slice(5)))};
            calculator = Number(line.slice(5));
            form = await page.getAttribute('.calculator', 'data-form');
        } else {
            done = await act(page, line);
        }
        if (expected.handedOn) {
            await handedOn(page, form, calculator, where);
            return; // the rest of the script belongs to the calculator left
        }
        assert.deepEqual(done.notices, expected.notices, `${where}: notices`);
        assert.equal(done.copied, expected.copied, `${where}: copied text`);
        expected.underNotices.forEach(
            (under, n) => sameView(page.underNotices[n], under, `${where}, under notice ${n + 1}`));
        sameView(await snapshot(page), expected.shown, where);
    }
}

// A command handed its result on: the page opens that calculator as a design
// opens, once the command has ended, asking first about typing not kept. The
// calculator left keeps its typing: opened again, it comes back, and closed,
// the next script starts afresh.
async function handedOn(page, form, calculator, where) {
    const state = await page.waitForFunction((form) => {
        if (document.getElementById('notice').open)
            return 'asked';
        const shown = document.querySelector('.calculator')?.getAttribute('data-form');
        return shown && shown !== form ? 'opened' : null;
    }, form);
    if ((await state.jsonValue()) === 'asked')
        await page.click('#notice button:text-is("Apri il progetto")');
    await page.waitForFunction(
        (form) => document.querySelector('.calculator')?.getAttribute('data-form') !== form &&
                  !document.getElementById('notice').open,
        form);
    assert.equal(await page.locator('.calculator').count(), 1, where);
    await settle(page);
    await page.click('.calculator button.close');
    await openCalculator(page, calculator);
    assert.equal(await page.getAttribute('.calculator', 'data-form'), form, where);
}

const blueprints = [];
async function blueprintOf(page, calculator) {
    blueprints[calculator] ??= await fromCore(page, calculator);
    return blueprints[calculator];
}

// Each calculator's examples and commands, the change rule, the
// recalculation, "Azzera", refusals and copies.
const cases = [
    [
        'thermal resistances: 2N3055, recalculation, TBA800, clear',
        [
            'open 0', 'option Option1', 'command Command1', 'copy', 'type Text8 150',
            'command Command2', 'copy', 'option Option2', 'command Command1', 'copy',
            'option Option3', 'command Command1', 'copy'
        ]
    ],
    [
        'thermal resistances: Rja alone is enough, Ta below 40, malformed and missing data',
        [
            'open 0', 'type Text1 5', 'type Text2 2', 'type Text3 150', 'type Text4 25',
            'command Command1', 'copy', 'type Text2 2N3055', 'command Command1', 'copy',
            'type Text2', 'command Command1'
        ]
    ],
    [
        'dissipable powers: 2N3055, recalculation, TBA800',
        [
            'open 1', 'command Command1', 'option Option1', 'command Command1', 'copy',
            'type Text8 120', 'command Command2', 'option Option2', 'command Command1', 'copy',
            'option Option3'
        ]
    ],
    [
        'several devices: both examples, both commands, rows added and taken away, no sink good enough',
        [
            'open 3',
            'command SizeSink',
            'option ExampleAmplifier',
            'command SizeSink',
            'copy',
            'command CheckSink',
            'copy',
            'command RemoveDevice',
            'command SizeSink',
            'command AddDevice',
            'command AddDevice',
            'type Device4Pd 5',
            'command SizeSink',
            'type Device4Rjc 2',
            'type Device4TjMax 150',
            'command SizeSink',
            'option ExamplePair',
            'command SizeSink',
            'type Device1Pd 120',
            'command SizeSink',
            'command CheckSink',
            'option Clear',
            'command CheckSink'
        ]
    ],
    [
        'pulsed load: both examples, the three commands, rows, the check box, refusals',
        [
            'open 4',
            'command PeakTemperature',
            'option ExampleMosfet',
            'command PeakTemperature',
            'copy',
            'command PeakPowerMax',
            'command SizeSink',
            'copy',
            'type PeriodField',
            'command SizeSink',
            'command PeakTemperature',
            'option ExampleBoard',
            'command PeakTemperature',
            'command SizeSink',
            'type ToAmbientToggle',
            'command SizeSink',
            'command RemoveStage',
            'command AddStage',
            'type Stage8R 2',
            'command PeakTemperature',
            'option Clear',
            'command PeakPowerMax'
        ]
    ],
    [
        'verification: 2N3055, TBA800, 200 °C, negative Rsa',
        [
            'open 2', 'option Option1', 'command Command1', 'copy', 'option Option2',
            'command Command1', 'copy', 'type Text2 100', 'command Command1', 'type Text1 -5',
            'command Command1', 'copy'
        ]
    ],
];

test('each calculator shows what the native core shows, action by action', async (t) => {
    const page = await openPage(run);
    for (const [name, script] of cases)
        await t.test(name, () => compare(page, script, name));
    assert.deepEqual(page.problems, []);
});

test('seeded random action sequences on the page give what the native core gives', async () => {
    const page = await openPage(run);
    const runs = Number(process.env.CALVENTO_PAGE_RUNS ?? 40);
    const calculators = (await blueprintOf(page, -1)).choices.length;
    for (let n = 0; n < calculators; ++n)
        await blueprintOf(page, n);
    let actions = 0;
    for (let seed = 1; seed <= runs; ++seed) {
        const script = randomScript(seed, 25, calculators, (n) => blueprints[n]);
        await compare(page, script, `seed ${seed}`);
        await page.click('.calculator button.close');
        actions += script.length;
    }
    assert.deepEqual(page.problems, []);
    console.log(`page differential run: ${runs} sequences, ${actions} actions, 0 differences`);
});
