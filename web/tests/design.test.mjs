// SPDX-License-Identifier: GPL-3.0-or-later
// Designs between the faces and between people: a design saved on the page
// opens on the desktop and the reverse, with the same fields and, after the
// command, the same results; a link opens the same calculator filled in, in
// another browser; a file dropped on the page opens; bad files and links are
// refused with their notice and change nothing.
// CALVENTO_SITE: the built site; CALVENTO_DESKTOP_DESIGN: the desktop's
// half (tests/design_on_desktop).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {coreCalls} from '../site/core_calls.js';

import {italianContext, openCalculator, openPage, settle, startBrowser} from './browser.mjs';

let run;
before(async () => { run = await startBrowser(process.env.CALVENTO_SITE, 8093); });
after(async () => { await run?.stop(); });

const folder = mkdtempSync(join(tmpdir(), 'calvento-designs-'));

// Each calculator of the main window's list, from the core as the page
// builds it: its form, its place in the list, its second example and its
// first command.
const site = process.env.CALVENTO_SITE;
const {default: createCalvento} = await import(join(site, 'calvento.mjs'));
const core = coreCalls(await createCalvento({
    wasmBinary: readFileSync(join(site, 'calvento.wasm')),
    // Node has no canvas: a text is as wide as its characters at 0.6 of its size.
    textWidth: (text, size) => 0.6 * size * text.length,
}));
// Its texts in Italian, which the core fetches as the page does.
core.useLanguage('it', readFileSync(join(site, 'it.json'), 'utf8'));
const calculators = core.mainBlueprint().choices.map((_, n) => {
    const {form, examples, actions} = core.blueprint(n);
    return [form, n, examples[1], actions[0]];
});

const inView = (control) => `.calculator [data-control="${control}"]`;
const extension = '.calvento';

// The desktop's windows, offscreen: what they show as JSON.
function desktop(...args) {
    const output = execFileSync(process.env.CALVENTO_DESKTOP_DESIGN, args, {
        env: {...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8'},
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    return JSON.parse(output.toString());
}

// What the page's calculator shows in the controls named, as the desktop
// printed them: a field's text, or a display's.
function shownOnPage(page, names) {
    return page.evaluate(
        (names) => Object.fromEntries(names.map((name) => {
            const e = document.querySelector(`.calculator [data-control="${name}"]`);
            return [
                name, e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement
                          ? e.value
                          : (e?.textContent ?? null)
            ];
        })),
        names);
}

async function savedOnPage(page) {
    const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.keyboard.press('Control+Shift+S'),
    ]);
    const path = join(folder, download.suggestedFilename());
    await download.saveAs(path);
    return path;
}

// The file given to the page's file picker, as the browser's chooser does;
// then what opening it showed, once shown.
async function openOnPage(page, path, shows) {
    await page.setInputFiles(`input[type=file][accept*="${extension}"]`, path);
    await page.waitForSelector(shows);
    return settle(page);
}

// A design file's text dropped on the page, as a file manager drops it.
async function dropOnPage(page, text) {
    await page.evaluate((text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], 'dropped.calvento'));
        for (const type of ['dragover', 'drop'])
            document.body.dispatchEvent(
                new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }, text);
}

async function pressCommand(page, command) {
    await page.click(inView(command));
    return settle(page);
}

test('a design saved on the page opens on the desktop, and the reverse', async (t) => {
    for (const [form, n, example, command] of calculators) {
        await t.test(`${form}: page to desktop`, async () => {
            const page = await openPage(run);
            await openCalculator(page, n);
            await page.click(inView(example));
            await settle(page);
            const path = await savedOnPage(page);
            // The calculator by its name in design files, never by its form's.
            assert.match(JSON.parse(readFileSync(path, 'utf8')).calculator, /^[a-z_]+$/);
            assert.match(path, /\.calvento$/);

            const opened = desktop('open', path, command);
            assert.equal(opened.form, form);
            assert.deepEqual(await shownOnPage(page, Object.keys(opened.fields)), opened.fields);
            const notices = await pressCommand(page, command);
            assert.deepEqual(notices, opened.notices);
            assert.deepEqual(await shownOnPage(page, Object.keys(opened.results)), opened.results);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
        await t.test(`${form}: desktop to page`, async () => {
            const path = join(folder, `${form}-desktop.calvento`);
            const saved = desktop('save', form, example, path);
            const page = await openPage(run);
            assert.deepEqual(await openOnPage(page, path, `.calculator[data-form=${form}]`), []);
            assert.deepEqual(await shownOnPage(page, Object.keys(saved.fields)), saved.fields);
            // Nothing ran: no result yet.
            assert.equal(await page.locator('.calculator .plot-figure:not([hidden])').count(), 0);
            const onDesktop = desktop('open', path, command);
            assert.deepEqual(await pressCommand(page, command), onDesktop.notices);
            assert.deepEqual(
                await shownOnPage(page, Object.keys(onDesktop.results)), onDesktop.results);
            assert.deepEqual(page.problems, []);
            await page.context().close();
        });
    }
});

test('a shared link opens the same calculator, filled in, in another browser', async () => {
    const page = await openPage(run);
    await openCalculator(page, 3);
    await page.click(inView('ExamplePair'));
    await settle(page);
    await page.fill(inView('Device1Name'), 'Q1 "alto" 50% € #1');
    await settle(page);
    await page.click('.calculator .record-action:text-is("Copia collegamento")');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(link.startsWith(`${run.url}#progetto=`), link);
    assert.equal(await page.evaluate(() => location.href), link); // in the address too
    assert.match(await page.textContent('.calculator .action-status'), /collegamento/);
    const fields = await page.evaluate(() => Object.fromEntries([
        ...document.querySelectorAll('.calculator input[data-control]')
    ].map((e) => [e.dataset.control, e.type === 'checkbox' ? e.checked : e.value])));

    const context = await italianContext(run);
    const other = await context.newPage();
    const requested = [];
    other.on('request', (r) => requested.push(r.url()));
    await other.goto(link);
    await other.waitForSelector('.calculator[data-form=Form5]');
    await settle(other);
    assert.deepEqual(
        await other.evaluate(() => Object.fromEntries([
            ...document.querySelectorAll('.calculator input[data-control]')
        ].map((e) => [e.dataset.control, e.type === 'checkbox' ? e.checked : e.value]))),
        fields);
    // The design stays in the browser: no request carries it.
    assert.ok(requested.every((url) => !url.includes('progetto')), requested.join('\n'));
    await context.close();
});

test('a design too large to open again is neither saved nor linked', async () => {
    const page = await openPage(run);
    const downloads = [];
    page.on('download', (download) => downloads.push(download.suggestedFilename()));
    const [, pulsed] = calculators.find(([form]) => form === 'Form6');
    await openCalculator(page, pulsed);
    // 300,000 points of 10 bytes: 3 MB of curve, where opening takes 1 MB.
    // Pasted at once, as the browser's paste gives it: typing it would take
    // minutes.
    await page.evaluate(([selector, text]) => {
        const field = document.querySelector(selector);
        field.value = text;
        field.dispatchEvent(new Event('input', {bubbles: true}));
    }, [inView('CurvePointsField'), '1e-3;0.5\n'.repeat(300000)]);
    await settle(page);
    await page.keyboard.press('Control+Shift+S');
    const [saveNotice] = await settle(page);
    assert.match(
        saveNotice,
        /^Impossibile salvare il progetto: il file sarebbe più grande di 1 MB.*Accorcia/);
    await page.evaluate(() => navigator.clipboard.writeText('prima'));
    await page.click('.calculator .record-action:text-is("Copia collegamento")');
    const [linkNotice] = await settle(page);
    assert.match(
        linkNotice,
        /^Impossibile copiare il collegamento: sarebbe lungo più di 8000 caratteri.*come file/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'prima');
    assert.deepEqual(downloads, []);
    // A design of a few points saves and copies its link as before.
    await page.fill(inView('CurvePointsField'), '1e-3;0.5\n1e-2;1\n');
    await settle(page);
    assert.match(await savedOnPage(page), /\.calvento$/);
    await page.click('.calculator .record-action:text-is("Copia collegamento")');
    assert.deepEqual(await settle(page), []);
    assert.ok((await page.evaluate(() => navigator.clipboard.readText())).startsWith(run.url));
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('"Apri progetto…" asks the browser for a file', async () => {
    const page = await openPage(run);
    await openCalculator(page, 2);
    const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        page.click('.calculator .record-action:text-is("Apri progetto…")'),
    ]);
    assert.equal(chooser.isMultiple(), false);
    assert.match(await chooser.element().getAttribute('accept'), /\.calvento/);
    await page.context().close();
});

test('a design file dropped on the page opens', async () => {
    const path = join(folder, 'dropped.calvento');
    desktop('save', 'Form4', 'Option1', path);
    const page = await openPage(run);
    const text = readFileSync(path, 'utf8');
    await dropOnPage(page, text);
    await page.waitForSelector('.calculator[data-form=Form4]');
    assert.deepEqual(await settle(page), []);
    assert.equal(await page.inputValue(inView('Text2')), JSON.parse(text).fields.Pd);
});

// Each bad file: the notice names what is wrong, and the calculator open
// keeps its fields.
const badFiles = [
    ['not JSON', '%PDF-1.4', /non è un testo JSON valido/],
    ['another program\'s JSON', '{"name": "x", "version": 1}', /non un progetto di Calvento/],
    [
        'a later format',
        '{"format": "calvento-design", "version": 3, "calculator": "Form2", "fields": {}}',
        /formato 3, di una versione più recente/
    ],
    [
        'an unknown calculator',
        '{"format": "calvento-design", "version": 1, "calculator": "Form99", "fields": {}}',
        /il calcolo «Form99» non esiste/
    ],
    [
        'no calculator', '{"format": "calvento-design", "version": 2, "fields": {}}',
        /il file non dice quale calcolo contiene/
    ],
    [
        'a key given twice',
        '{"format": "calvento-design", "version": 1, "calculator": "Form4", ' +
            '"fields": {"Text2": "5", "Text2": "6"}}',
        /la chiave «Text2» compare due volte/
    ],
    [
        'an unknown field',
        '{"format": "calvento-design", "version": 1, "calculator": "Form4", "fields": {"Text9": "1"}}',
        /il campo «Text9» non esiste/
    ],
    [
        'a value that is no text',
        '{"format": "calvento-design", "version": 1, "calculator": "Form4", "fields": {"Text2": 5}}',
        /il dato «Pd» non è un testo/
    ],
    [
        'nine devices',
        '{"format": "calvento-design", "version": 1, "calculator": "Form5", "fields": {"Device9Pd": "1"}}',
        /ha 9 dispositivi/
    ],
    ['many megabytes', ' '.repeat(3 << 20), /più grande di 1 MB/],
    // Encodings, decided by the core from the file's bytes as on the desktop.
    [
        'UTF-16',
        Buffer.from(
            '\ufeff{"format": "calvento-design", "version": 1, "calculator": "Form4", "fields": {}}',
            'utf16le'),
        /non è in UTF-8/
    ],
    [
        'an invalid byte', Buffer.concat([
            Buffer.from(
                '{"format": "calvento-design", "version": 1, "calculator": "Form4", ' +
                '"fields": {"Text2": "5'),
            Buffer.from([0xB0]), Buffer.from('"}}')
        ]),
        /non è in UTF-8/
    ],
];

test('a design that comes while a notice is open opens once it is closed', async () => {
    const path = join(folder, 'under-notice.calvento');
    desktop('save', 'Form4', 'Option1', path);
    const text = readFileSync(path, 'utf8');
    const page = await openPage(run);
    await openCalculator(page, 1);
    // A command on empty fields: its notice stays open.
    await page.click(inView('Command1'));
    await page.waitForSelector('#notice[open]');
    await dropOnPage(page, text);
    assert.equal(await page.locator('.calculator[data-form=Form3]').count(), 1);
    await page.click('#notice button');
    await page.waitForSelector('.calculator[data-form=Form4]');
    assert.deepEqual(await settle(page), []);
    assert.equal(await page.inputValue(inView('Text2')), JSON.parse(text).fields.Pd);
    await page.context().close();
});

test('a design file that starts with a byte-order mark opens', async () => {
    const path = join(folder, 'bom.calvento');
    writeFileSync(
        path, '\ufeff{"format": "calvento-design", "version": 1, "calculator": "Form4", ' +
                  '"fields": {"Text2": "7.5"}}');
    const page = await openPage(run);
    await openCalculator(page, 1);
    assert.deepEqual(await openOnPage(page, path, '.calculator[data-form=Form4]'), []);
    assert.equal(await page.inputValue(inView('Text2')), '7.5');
    await page.context().close();
});

// The button under the pulsed load's points opens the browser's chooser; the
// file's lines fill the field as typed, and a file that is no table is named
// in a notice that leaves the field as it was.
test('the points of a curve come from a file of a table', async () => {
    const page = await openPage(run);
    await openCalculator(page, 4);
    const chosen = async (name, bytes, shown) => {
        const path = join(folder, name);
        writeFileSync(path, bytes);
        const [chooser] = await Promise.all([
            page.waitForEvent('filechooser'),
            page.click(inView('CurvePointsFieldFile')),
        ]);
        await chooser.setFiles(path);
        await page.waitForFunction(
            (shown) => shown ? document.querySelector('.calculator textarea').value === shown
                             : document.getElementById('notice').open,
            shown);
        return settle(page);
    };
    const points = '0,001;0,5\n0,01;1,25\n0,1;2\n';
    assert.deepEqual(
        await chosen('curva.csv', 'tp;Zth\r\n0,001;0,5\r\n0,01;1,25\r\n0,1;2\r\n', points), []);
    assert.deepEqual(await shownOnPage(page, ['CurvePointsField']), {CurvePointsField: points});
    const notices =
        await chosen('immagine.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 1]), '');
    assert.equal(notices.length, 1);
    assert.match(notices[0], /«immagine\.png»/);
    assert.deepEqual(await shownOnPage(page, ['CurvePointsField']), {CurvePointsField: points});
    assert.deepEqual(page.problems, []);
});

// A file dropped on the points fills them as the button's does, and opens no
// design, as a file dropped elsewhere on the page would.
test('a table dropped on the points fills them', async () => {
    const page = await openPage(run);
    await openCalculator(page, 4);
    const form = await page.getAttribute('.calculator', 'data-form');
    await page.evaluate((selector) => {
        const dropped = new DataTransfer();
        dropped.items.add(new File(['tp;Zth\r\n0,001;0,5\r\n0,01;1,25\r\n'], 'curva.csv'));
        document.querySelector(selector).dispatchEvent(
            new DragEvent('drop', {dataTransfer: dropped, bubbles: true, cancelable: true}));
    }, inView('CurvePointsField'));
    const points = '0,001;0,5\n0,01;1,25\n';
    await page.waitForFunction(
        (points) => document.querySelector('.calculator textarea').value === points, points);
    assert.deepEqual(await settle(page), []);
    assert.equal(await page.getAttribute('.calculator', 'data-form'), form);
    assert.deepEqual(page.problems, []);
});

test('a bad file is refused with its notice and changes nothing', async (t) => {
    const page = await openPage(run);
    await openCalculator(page, 1);
    await page.click(inView('Option1'));
    await settle(page);
    const before = await shownOnPage(page, ['Text10', 'Text1', 'Text5']);
    for (const [name, text, notice] of badFiles) {
        await t.test(name, async () => {
            const path = join(folder, 'bad.calvento');
            writeFileSync(path, text);
            const notices = await openOnPage(page, path, '#notice[open]');
            assert.equal(notices.length, 1);
            assert.match(notices[0], notice);
            assert.equal(await page.locator('.calculator[data-form=Form3]').count(), 1);
            assert.deepEqual(await shownOnPage(page, ['Text10', 'Text1', 'Text5']), before);
        });
    }
    assert.deepEqual(page.problems, []);
});

// In English the notice is English throughout, the calculator named as its
// window is captioned.
test('a bad file\'s notice is in the language in use', async (t) => {
    const page = await openPage(run, {language: 'en'});
    await openCalculator(page, 1);
    for (
        const [name, text, notice] of [
            [
                'an unknown field of the pulsed load',
                '{"format": "calvento-design", "version": 2, "calculator": "pulsed_load", ' +
                    '"fields": {"Tx": "1"}}',
                /^Cannot open the design: the field “Tx” does not exist in the calculator “Pulsed load”\.$/
            ],
            [
                'a key given twice', '{"format": "calvento-design", "format": "calvento-design"}',
                /^Cannot open the design: the key “format” is given twice/
            ],
            [
                'no calculator', '{"format": "calvento-design", "version": 2, "fields": {}}',
                /^Cannot open the design: the file does not say which calculator it holds/
            ],
    ]) {
        await t.test(name, async () => {
            const path = join(folder, 'bad-english.calvento');
            writeFileSync(path, text);
            const notices = await openOnPage(page, path, '#notice[open]');
            assert.equal(notices.length, 1);
            assert.match(notices[0], notice);
        });
    }
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('a link that does not parse: its notice, and the main view as usual', async (t) => {
    for (const [name, fragment] of [
             ['cut short', '#progetto=%7B%22format%22%3A%22calvento-des'],
             ['broken escape', '#progetto=%7'], ['another anchor', '#risultati']]) {
        await t.test(name, async () => {
            const context = await italianContext(run);
            const page = await context.newPage();
            await page.goto(run.url + fragment);
            await page.waitForSelector('#notice[open]');
            assert.match(
                await page.textContent('#notice-text'),
                /Impossibile aprire il progetto del collegamento/);
            await page.click('#notice button');
            assert.equal(await page.locator('.main-view').count(), 1);
            assert.equal(await page.locator('.calculator').count(), 0);
            await context.close();
        });
    }
});

/** A link's part of the address for a design of `form` with its `fields`. */
const linkTo = (form, fields) =>
    '#progetto=' + encodeURIComponent(JSON.stringify(
                       {format: 'calvento-design', version: 1, calculator: form, fields}));
const question = (caption) =>
    `I dati scritti in «${caption}» non sono salvati e il progetto ` +
    'da aprire li sostituisce. Aprire il progetto e perdere i dati scritti?';

test('a design that would replace typing asks first, by file or by link', async (t) => {
    const page = await openPage(run);
    await openCalculator(page, 2);
    await page.click(inView('Option1'));
    await settle(page);
    await page.fill(inView('Text2'), '33');
    await settle(page);
    const design = JSON.stringify(
        {format: 'calvento-design', version: 1, calculator: 'Form2', fields: {Text1: '4'}});
    const caption = 'Verifica con dissipatore di resistenza termica nota';

    const answers = [
        ['Escape keeps the typing', null, false],
        ['"Tieni i dati scritti" keeps it', 'Tieni i dati scritti', false],
        ['the link too', 'link', false],
        ['"Apri il progetto" opens the design', 'Apri il progetto', true]
    ];
    for (const [name, answer, opens] of answers) {
        await t.test(name, async () => {
            if (answer === 'link')
                await page.evaluate(
                    (hash) => { location.hash = hash; }, linkTo('Form2', {Text1: '4'}));
            else
                await dropOnPage(page, design);
            await page.waitForSelector('#notice[open]');
            assert.equal(await page.textContent('#notice-text'), question(caption));
            const buttons = await page.locator('#notice button').allTextContents();
            assert.deepEqual(buttons, ['Apri il progetto', 'Tieni i dati scritti']);
            // The safe answer has the keyboard.
            assert.equal(
                await page.evaluate(() => document.activeElement?.textContent),
                'Tieni i dati scritti');
            if (answer === null || answer === 'link')
                await page.keyboard.press('Escape');
            else
                await page.click(`#notice button:text-is("${answer}")`);
            assert.deepEqual(await settle(page), []);
            if (opens)
                await page.waitForSelector('.calculator[data-form=Form2]');
            assert.equal(await page.locator('.calculator[data-form=Form2]').count(), opens ? 1 : 0);
            if (opens) {
                assert.equal(await page.inputValue(inView('Text1')), '4');
            } else {
                assert.equal(await page.inputValue(inView('Text2')), '33');
                // The address names the design on screen, the typing kept.
                await page.waitForFunction(
                    () => location.hash.startsWith('#progetto=') &&
                          location.hash.includes('%2233%22'));
            }
            // Only the question's answers were ever there: the notice's own
            // button is back, once the closed question has put it back.
            await page.waitForFunction(
                () => [...document.querySelectorAll('#notice button')].length === 1);
            assert.deepEqual(await page.locator('#notice button').allTextContents(), ['OK']);
        });
    }
    // Nothing typed since: the next design opens without a question.
    await dropOnPage(page, design.replace('"4"', '"5"'));
    await page.waitForFunction(
        () => document.querySelector('.calculator [data-control="Text1"]')?.value === '5');
    assert.equal(await page.locator('#notice[open]').count(), 0);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the address names the design on screen; Back and Forward move between designs', async () => {
    const context = await italianContext(run);
    const page = await context.newPage();
    const first = linkTo('Form4', {Text2: '7'});
    const second = linkTo('Form2', {Text1: '4'});
    await page.goto(run.url + first);
    await page.waitForSelector('.calculator[data-form=Form4]');
    await settle(page);
    await page.evaluate((hash) => { location.hash = hash; }, second);
    await page.waitForSelector('.calculator[data-form=Form2]');
    await settle(page);
    assert.equal(await page.evaluate(() => location.hash), second);

    await page.goBack();
    await page.waitForSelector('.calculator[data-form=Form4]');
    assert.equal(await page.inputValue(inView('Text2')), '7');
    await page.goForward();
    await page.waitForSelector('.calculator[data-form=Form2]');
    assert.equal(await page.inputValue(inView('Text1')), '4');

    // Typing changes the design: the address names it as typed, and a
    // reload shows it as it was.
    await page.fill(inView('Text1'), '6');
    await settle(page);
    const typed = await page.evaluate(() => location.hash);
    assert.ok(typed.startsWith('#progetto=') && typed.includes('%226%22'), typed);
    await page.reload();
    await page.waitForSelector('.calculator[data-form=Form2]');
    await settle(page);
    assert.equal(await page.inputValue(inView('Text1')), '6');
    assert.equal(await page.evaluate(() => location.hash), typed);
    // Opened over the typing, then its calculator closed: the same.
    await page.goBack();
    await page.waitForSelector('.calculator[data-form=Form4]');
    await page.fill(inView('Text2'), '8');
    await settle(page);
    await page.evaluate((hash) => { location.hash = hash; }, second);
    await page.waitForSelector('#notice[open]');
    await page.click('#notice button:text-is("Apri il progetto")');
    await page.waitForSelector('.calculator[data-form=Form2]');
    assert.equal(await page.evaluate(() => location.hash), second);
    await page.click(inView('Command3'));
    await page.waitForSelector('.calculator', {state: 'detached'});
    assert.equal(await page.evaluate(() => location.hash), '');
    await context.close();
});

test('the losses\' command opens the verification with their Pd, asking first', async () => {
    const [, losses] = calculators.find(([form]) => form === 'Form8');
    const page = await openPage(run);
    await openCalculator(page, losses);
    // The IRFZ44N buck: 82.4 °C, 1.9009 W by hand, 1.91 W rounded up.
    await page.click(inView('ExampleBuck'));
    await settle(page);
    assert.deepEqual(await pressCommand(page, 'WorkingTj'), []);
    await page.click(inView('ToVerification'));
    await page.waitForSelector('.calculator[data-form=Form4]');
    assert.deepEqual(await settle(page), []);
    assert.equal(await page.inputValue(inView('Text2')), '1.91');
    assert.equal(await page.inputValue(inView('Text4')), '50');
    assert.equal(await page.inputValue(inView('Text1')), '15');
    assert.equal(await page.locator('.calculator[data-form=Form8]').count(), 0);

    // Typing not kept in the losses window: the question first.
    await page.click('.calculator [data-control=Command3]');
    await openCalculator(page, losses);
    await page.click(inView('ExampleBuck'));
    await settle(page);
    await page.fill(inView('RsaField'), '12');
    assert.deepEqual(await pressCommand(page, 'WorkingTj'), []);
    await page.click(inView('ToVerification'));
    await page.waitForSelector('#notice[open]');
    assert.equal(
        await page.textContent('#notice-text'), question('Perdite e temperatura di lavoro'));
    await page.click('#notice button:text-is("Apri il progetto")');
    await page.waitForSelector('.calculator[data-form=Form4]');
    assert.deepEqual(await settle(page), []);
    assert.equal(await page.inputValue(inView('Text1')), '12');
    assert.ok(Number(await page.inputValue(inView('Text2'))) < 1.91);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});
