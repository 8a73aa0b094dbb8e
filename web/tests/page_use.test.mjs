// SPDX-License-Identifier: GPL-3.0-or-later
// Using the web page in chromium as people do: the Italian decimal
// separator, the keyboard alone, copy, the printed record (by the page's save
// command and by the browser's own print, over several pages), 200 % zoom,
// narrow screens, double clicks, offline use, the content policy, the page's
// icon, and an accessibility audit of every view.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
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

// Each calculator of the main view's list, from the core, with an example
// (its first, or the one named here) and the command that computes it.
const preferredExample = {
    Form2: 'Option2'
};
/** @type {[number, string, string][]} */
const examples = [];

let run;
before(async () => {
    run = await startBrowser(process.env.CALVENTO_SITE, 8098);
    const page = await openPage(run);
    const calculators = (await fromCore(page, -1)).choices.length;
    for (let n = 0; n < calculators; ++n) {
        const blueprint = await fromCore(page, n);
        examples.push(
            [n, preferredExample[blueprint.form] ?? blueprint.examples[0], blueprint.actions[0]]);
    }
    await page.context().close();
});
after(async () => { await run?.stop(); });

const inView = (control) => `.calculator [data-control="${control}"]`;
const text = (page, control) => page.textContent(inView(control));

async function example2N3055(page) {
    const notices = await openCalculator(page, 0);
    assert.deepEqual(notices, []);
    await act(page, 'option Option1');
    return (await act(page, 'command Command1')).notices;
}

test('Rsa is shown with the decimal separator of the browser\'s language', async (t) => {
    for (const [locale, rsa] of [['it-IT', '12,5'], ['en-US', '12.5'], ['de-DE', '12,5']]) {
        await t.test(locale, async () => {
            const page = await openPage(run, {locale});
            await example2N3055(page);
            assert.equal(await text(page, 'Label19'), rsa);
            assert.equal(await text(page, 'Label27'), '190');
            assert.equal(await page.inputValue(inView('Text8')), '175');
        });
    }
});

test('the keyboard alone opens a calculator, fills it, runs it and copies it', async () => {
    const page = await openPage(run);
    const focused = () => page.evaluate(
        () => document.activeElement?.dataset.control ?? document.activeElement?.tagName);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Option1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Option2');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.calculator[data-form=Form3]');
    await settle(page);
    // The first field has the keyboard; the 2N3055's data typed field by field.
    assert.equal(await focused(), 'Text10');
    for (const value of ['200', '25', '25', '4.4', '115', '10', '190', '40']) {
        await page.keyboard.type(value);
        await page.keyboard.press('Tab');
    }
    assert.equal(await focused(), 'Text6');
    while ((await focused()) !== 'Command1')
        await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#notice[open]');
    assert.match(await page.textContent('#notice-text'), /^Occorre dissipatore/);
    await page.keyboard.press('Enter');
    await settle(page);
    // The notice gives the keyboard back to the command that opened it.
    assert.equal(await focused(), 'Command1');
    assert.equal(await text(page, 'Label19'), '12.5');
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.keyboard.press('Control+c');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /^Calcolo con potenze dissipabili\nDati:\n/);
    assert.match(copied, /\nRsa 12\.5 \[°C \/ W\]\n/);
    // "Esci" gives the keyboard back to the option that opened the calculator.
    while ((await focused()) !== 'Command3')
        await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.calculator', {state: 'detached'});
    assert.equal(await focused(), 'Option2');
    assert.deepEqual(page.problems, []);
});

test('several devices by keyboard alone: a row added, the sink sized', async () => {
    const page = await openPage(run);
    const focused = () => page.evaluate(() => document.activeElement?.dataset.control);
    const tabTo = async (control) => {
        for (let i = 0; i < 80 && (await focused()) !== control; ++i)
            await page.keyboard.press('Tab');
        assert.equal(await focused(), control);
    };
    await tabTo('Option4');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.calculator[data-form=Form5]');
    await settle(page);
    assert.equal(await focused(), 'TaField');
    await page.keyboard.type('40');
    await tabTo('Device1Pd');
    for (const value of ['10', '1.92', '', '150']) {
        await page.keyboard.type(value);
        await page.keyboard.press('Tab');
    }
    await tabTo('AddDevice');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.ok(await page.isVisible(inView('Device4')));
    assert.equal(await page.inputValue(inView('Device4Rcs')), '1');
    await tabTo('Device4Pd');
    for (const value of ['3', '5', '', '125']) {
        await page.keyboard.type(value);
        await page.keyboard.press('Tab');
    }
    await tabTo('SizeSink');
    await page.keyboard.press('Enter');
    await settle(page);
    // Rows 2 and 3 hold only their Rcs and do not count. Ts max 120.8 for device
    // 1, 107 for device 4; Rsa max 67 / 13 = 5.1538, shown 5.15 and not
    // above; on it Ts 106.95, Tc1 116.95 and Tj1 136.15, shown up to the tenth.
    assert.equal(await text(page, 'RsaMaxDisplay'), '5.15');
    assert.equal(await text(page, 'Device4Limiting'), 'limita il dissipatore');
    assert.equal(await text(page, 'Device1Tj'), '136.2');
    await tabTo('RemoveDevice');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.ok(!(await page.isVisible(inView('Device4'))));
    assert.deepEqual(page.problems, []);
});

test(
    'the record prints on A4 with the calculation\'s data, results, formulas, circuit and plot',
    async () => {
        const page = await openPage(run, {locale: 'it-IT'});
        const notices = await example2N3055(page);
        await page.evaluate(() => { window.print = () => {}; });
        await page.click('.calculator .record-action >> nth=1');
        await settle(page);
        const folder = mkdtempSync(join(tmpdir(), 'calvento-print-'));
        const pdf = join(folder, 'record.pdf');
        writeFileSync(pdf, await page.pdf({preferCSSPageSize: true, printBackground: true}));
        const info = execFileSync('pdfinfo', [pdf], {encoding: 'utf8'});
        // The data, results, formulas and circuit on the first page, the plot
        // on the second.
        assert.match(info, /^Pages:\s+2$/m);
        assert.match(info, /^Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)$/m);
        const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], {
                            encoding: 'utf8'
                        }).replace(/[ \t]+/g, ' ');
        for (const expected
                 of ['Calvento - relazione di progetto termico', 'Calcolo con resistenze termiche',
                     'Rja 39.7 [°C / W]', 'Pd 10 [W]', 'Tj max 190 [°C]', 'Rsa 12,5 [°C / W]',
                     'Tc 175 [°C]', notices[0], 'Formule', 'Circuito termico', '175 °C',
                     '12,5 °C/W', 'Grafico', 'Pd max con il dissipatore (Rsa 12,5 °C/W)',
                     'Punto di lavoro: Ta 40 °C, Pd 10 W'])
            assert.ok(
                printed.includes(expected), `the printed page lacks "${expected}":\n${printed}`);
        assert.deepEqual(page.problems, []);
    });

// The pulsed load's curve points in its record after a fit: one a row of the
// table, each in the value column on one line, none broken mid-number.
test('the printed record lists a curve\'s points one a line in the value column', async () => {
    const page = await openPage(run, {locale: 'it-IT'});
    let pulsed = -1;
    for (const [n] of examples)
        if ((await fromCore(page, n)).form === 'Form6')
            pulsed = n;
    assert.ok(pulsed >= 0);
    await openCalculator(page, pulsed);
    await act(page, 'option ExampleMosfet');
    assert.deepEqual(await act(page, 'command FitNetwork').then((done) => done.notices), []);
    // The sheet is filled as the browser's print begins, and emptied after.
    await page.emulateMedia({media: 'print'});
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const points = ['1e-06 0.00321', '2.15e-06 0.00687', '4.64e-06 0.0146', '0.1 2.33'];
    const shown =
        await page.evaluate(() => [...document.querySelectorAll('#record td.value')].map((cell) => {
            const range = document.createRange();
            range.selectNodeContents(cell);
            const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
            return [cell.textContent, lines.size];
        }));
    for (const point of points) {
        const row = shown.find(([value]) => value === point);
        assert.ok(row, `no row holds "${point}" alone: ${JSON.stringify(shown)}`);
        assert.equal(row[1], 1, `"${point}" is not on one line`);
    }
    const {pages} = await printToPdf(page);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    // The first beside the row's symbol and description, each after it alone.
    const printed = pages.join('\n');
    assert.ok(printed.includes(` ${points[0]} `), printed);
    for (const point of points.slice(1))
        assert.match(printed, new RegExp(`\\n ?${point.replace(/\./g, '\\.')} ?\\n`));
    assert.deepEqual(page.problems, []);
});

test('at 200 % zoom nothing is cut off and the page does not scroll sideways', async () => {
    const page = await openPage(run, {viewport: {width: 640, height: 450}});
    const cut = () => page.evaluate(() => {
        const found = [];
        if (document.scrollingElement.scrollWidth > document.scrollingElement.clientWidth)
            found.push('page');
        for (
            const e of document.querySelectorAll(
                '.view button, .view p, .view span:not(.how-to):not(.sr-only), .view h1:not(.sr-only), .view h2, .view h3:not(.sr-only)'))
            if (e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0)
                found.push(e.dataset.control ?? e.textContent);
        return found;
    });
    assert.deepEqual(await cut(), []);
    for (const [calculator, example, command] of examples) {
        await openCalculator(page, calculator);
        await act(page, `option ${example}`);
        await act(page, `command ${command}`);
        assert.deepEqual(await cut(), [], `calculator ${calculator}`);
    }
});

test(
    'once loaded the page works offline, asks nothing of other sites and runs no inline script',
    async () => {
        const page = await openPage(run);
        // Once loaded: the icon and the manifest too, which the browser may
        // still be fetching when the page's own view is in place; and the
        // texts of the calculators, which the page fetches as the user
        // reaches for an option.
        await page.hover('.main-view .option.choice');
        await page.waitForLoadState('networkidle');
        // The browser asks for the page's icon again whenever the address
        // changes, as it does at each edit; offline, before the service
        // worker keeps the page, that fails and nothing else does.
        const failed = [];
        page.on('requestfailed', (r) => failed.push(r.url().split('/').at(-1)));
        await page.context().setOffline(true);
        await example2N3055(page);
        assert.equal(await text(page, 'Label19'), '12.5');
        assert.ok(failed.every((name) => name === 'calvento.svg'), failed.join(', '));
        const offline = 'console: Failed to load resource: net::ERR_INTERNET_DISCONNECTED';
        assert.deepEqual(page.problems, failed.map(() => offline));
        const refused = await page.evaluate(
            () => new Promise((resolve) => {
                document.addEventListener(
                    'securitypolicyviolation', (e) => resolve(e.effectiveDirective), {once: true});
                const script = document.createElement('script');
                script.textContent = 'window.injected = true;';
                document.body.append(script);
            }));
        assert.equal(refused, 'script-src-elem');
        assert.equal(await page.evaluate(() => window.injected), undefined);
    });

test('the page\'s icon is the program\'s own drawing, and the browser draws it', async () => {
    const page = await openPage(run);
    const href = await page.getAttribute('link[rel=icon]', 'href');
    const response = await page.request.get(new URL(href, run.url).href);
    assert.equal(response.status(), 200);
    assert.equal(response.headers()['content-type'], 'image/svg+xml');
    const drawing = new URL('../../packaging/it.calvento.Calvento.svg', import.meta.url);
    assert.ok((await response.body()).equals(readFileSync(drawing)), `${href} is not ${drawing}`);
    // At 64 pixels: transparent in the corner, red in the middle and in the
    // right-hand ray 11 to 12 units of 32 from the centre.
    const pixels = await page.evaluate(async (source) => {
        const image = new Image();
        image.src = source;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = 64;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, 64, 64);
        const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data);
        return {corner: at(0, 0), middle: at(32, 32), ray: at(54, 32)};
    }, href);
    assert.equal(pixels.corner[3], 0);
    for (const part of ['middle', 'ray']) {
        const [red, green, blue, alpha] = pixels[part];
        assert.ok(red > 200 && green < 40 && blue < 40 && alpha > 240, `${part}: ${pixels[part]}`);
    }
    assert.deepEqual(page.problems, []);
});

// The specified yellow letters of the recalculation hint on the green window
// are the one designed exception to the contrast rule.
const designedException = (violation, node) =>
    violation.id === 'color-contrast' && node.html.includes('data-control="Label23"');

async function audit(page) {
    await page.addScriptTag({path: createRequire(import.meta.url).resolve('axe-core/axe.min.js')});
    const result =
        await page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
    const violations = result.violations
                           .map((v) => ({
                                    id: v.id,
                                    nodes: v.nodes.filter((n) => !designedException(v, n))
                                               .map((n) => n.target.join(' '))
                                }))
                           .filter((v) => v.nodes.length);
    return {violations, passes: result.passes.length};
}

test('every view passes the axe-core audit, light and dark', async (t) => {
    for (const colorScheme of ['light', 'dark']) {
        await t.test(colorScheme, async () => {
            const page = await openPage(run, {bypassCSP: true, colorScheme});
            const views = [['main view', await audit(page)]];
            for (const [calculator, example, command] of examples) {
                await openCalculator(page, calculator);
                views.push([`calculator ${calculator}`, await audit(page)]);
                await act(page, `option ${example}`);
                await act(page, `command ${command}`);
                await page.click('.calculator .plot-figure summary'); // its numbers too
                views.push([`calculator ${calculator} with results`, await audit(page)]);
            }
            await openCalculator(page, 0);
            await page.click('.calculator .record-action >> nth=0');
            await page.waitForSelector('#notice[open]');
            views.push(['notice', await audit(page)]);
            for (const [name, {violations, passes}] of views) {
                assert.deepEqual(violations, [], name);
                console.log(`axe ${colorScheme} ${name}: 0 violations, ${passes} rules passed`);
            }
        });
    }
});

test('each calculator\'s plot has a name, a description and its numbers as a table', async (t) => {
    const page = await openPage(run, {locale: 'it-IT'});
    for (const [calculator, example, command] of examples) {
        await t.test(`calculator ${calculator}`, async () => {
            await openCalculator(page, calculator);
            const figure = page.locator('.calculator .plot-figure');
            assert.equal(await figure.isVisible(), false, 'a plot before any calculation');
            await act(page, `option ${example}`);
            await act(page, `command ${command}`);
            assert.equal(await figure.isVisible(), true);
            const plot = await page.evaluate(() => {
                const svg = document.querySelector('.calculator svg.plot');
                const table = document.querySelector('.calculator .plot-numbers');
                return {
                    role: svg.getAttribute('role'),
                    name: svg.getAttribute('aria-label'),
                    title: svg.querySelector('title').textContent,
                    description: svg.querySelector('desc').textContent,
                    caption: table.caption?.textContent,
                    header: [...table.tHead.rows[0].cells].map((c) => c.textContent),
                    rows: [...table.tBodies[0].rows].map(
                        (r) => [...r.cells].map((c) => c.textContent))
                };
            });
            assert.equal(plot.role, 'img');
            assert.ok(plot.name.startsWith('Grafico'), plot.name);
            assert.equal(plot.title, plot.name);
            // One table for each plot of the picture, captioned with that
            // plot's own name; the picture is named as all of them.
            assert.ok(plot.name.startsWith(plot.caption), `${plot.caption} / ${plot.name}`);
            // The description says where the design stands in words.
            assert.match(plot.description, calculator === 3 ? /Rsa max \d/ : /Punto di lavoro: /);
            assert.ok(plot.rows.length >= 2, JSON.stringify(plot.rows));
            for (const row of plot.rows)
                assert.equal(row.length, plot.header.length, JSON.stringify(row));
            // Every ink of a line, a mark or a text stands out from the
            // plot's white ground by 4.5:1 at least.
            const weakest = await page.evaluate(() => {
                const luminance = (colour) => {
                    const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((c) => {
                        const v = Number(c) / 255;
                        return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
                    });
                    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
                };
                const svg = document.querySelector('.calculator svg.plot');
                const ground = luminance(getComputedStyle(svg.querySelector('.fill-ground')).fill);
                let lowest = 21;
                for (const e of svg.querySelectorAll('[class*="-"]')) {
                    const ink = [...e.classList].find((c) => /^(fill|stroke)-/.test(c));
                    if (!ink || /-(ground|shade)$/.test(ink))
                        continue; // the ground itself and the grid's faint lines
                    const style = getComputedStyle(e);
                    const l = luminance(ink.startsWith('fill') ? style.fill : style.stroke);
                    lowest = Math.min(
                        lowest, (Math.max(l, ground) + 0.05) / (Math.min(l, ground) + 0.05));
                }
                return lowest;
            });
            assert.ok(weakest >= 4.5, `an ink of ${weakest.toFixed(2)}:1`);
            // The name a screen reader reads is the plot's own.
            assert.equal(await page.getByRole('img', {name: plot.name}).count(), 1);
            // The numbers the plot derives take the page's decimal separator.
            const derived = plot.rows.flat().filter((cell) => /^-?\d+[.,]\d+$/.test(cell));
            assert.ok(
                derived.length > 0 && derived.every((cell) => cell.includes(',')),
                JSON.stringify(plot.rows));
            // A change of the data takes the plot away with the circuit's numbers.
            const field = await page.getAttribute('.calculator input >> nth=0', 'data-control');
            await act(page, `type ${field} 7`);
            assert.equal(await figure.isVisible(), false, 'the plot outlived its data');
        });
    }
    assert.deepEqual(page.problems, []);
});

// The page printed to PDF as the browser's own Print does it: the file, and
// its text page by page with runs of spaces made one.
async function printToPdf(page) {
    const pdf = join(mkdtempSync(join(tmpdir(), 'calvento-print-')), 'printed.pdf');
    writeFileSync(pdf, await page.pdf({preferCSSPageSize: true, printBackground: true}));
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], {encoding: 'utf8'});
    return {pdf, pages: text.split('\f').slice(0, -1).map((p) => p.replace(/[ \t]+/g, ' '))};
}

test(
    'the browser\'s own print gives the record of the calculation on screen, or the line that there is none',
    async () => {
        const page = await openPage(run, {locale: 'it-IT'});
        const texts = await fromCore(page, -1, true);
        // The page's save command prints through the browser; here it only counts.
        await page.evaluate(
            () => { window.print = () => { window.printCalls = (window.printCalls ?? 0) + 1; }; });
        const save = async () => {
            const before = await page.evaluate(() => window.printCalls ?? 0);
            await page.click('.calculator .record-action >> nth=1');
            assert.deepEqual(await settle(page), []);
            assert.equal(await page.evaluate(() => window.printCalls), before + 1);
        };
        // The notice the copy command shows when there is nothing to copy.
        const copyNotice = async () => {
            const {notices} = await act(page, 'copy');
            assert.equal(notices.length, 1);
            return notices[0];
        };
        let nothing;
        const cases = [
            ['a calculator open with nothing calculated', () => openCalculator(page, 0), 'none'],
            [
                'the 2N3055 calculated',
                async () => {
                    await act(page, 'option Option1');
                    await act(page, 'command Command1');
                },
                'record'
            ],
            ['its data changed since', () => act(page, 'type Text8 150'), 'changed'],
            [
                'saved once, then the TBA800 calculated',
                async () => {
                    await save();
                    await act(page, 'option Option2');
                    await act(page, 'command Command1');
                },
                'record'
            ],
            [
                'saved once, then another calculator opened',
                async () => {
                    await save();
                    await openCalculator(page, 2);
                },
                'none'
            ],
            [
                'a calculation refused',
                async () => {
                    await act(page, 'option Option1');
                    await act(page, 'command Command1');
                    await act(page, 'type Text1');
                    assert.notDeepEqual((await act(page, 'command Command1')).notices, []);
                },
                'none'
            ],
            ['no calculator open', () => page.click('.calculator button.close'), 'nothing'],
        ];
        for (const [name, step, expected] of cases) {
            await step();
            await settle(page);
            const {pages} = await printToPdf(page);
            const printed = pages.join('\n');
            if (expected === 'none' || expected === 'nothing') {
                const why = expected === 'nothing' ? nothing : await copyNotice();
                nothing ??= why;
                // The program's title and that line alone, on one page.
                assert.equal(pages.length, 1, name);
                assert.equal(
                    printed.replace(/\s+/g, ' ').trim(), `${texts.reportTitle} ${why}`, name);
                continue;
            }
            // Every row of the record the copy command gives, and the mark of
            // data changed since when the fields differ from the calculation's.
            const {copied} = await act(page, 'copy');
            const rows = copied.split('\n').filter((line) => /\[.*\]$/.test(line));
            assert.ok(rows.length > 0, copied);
            for (const row of [copied.split('\n')[0], ...rows])
                assert.ok(
                    printed.includes(row),
                    `${name}: the printed record lacks "${row}":\n${printed}`);
            assert.equal(printed.includes(texts.changedSince), expected === 'changed', name);
        }
        assert.deepEqual(page.problems, []);
    });

// The page's save command, with the browser's print dialog left out: the
// page is then printed to PDF.
async function saveToPdf(page) {
    await page.evaluate(() => { window.print = () => {}; });
    await page.click('.calculator .record-action >> nth=1');
    assert.deepEqual(await settle(page), []);
}

test(
    'a printed record keeps each heading with what it heads and a long value inside the page',
    async (t) => {
        const page = await openPage(run, {locale: 'it-IT'});
        const texts = await fromCore(page, -1, true);
        const headings = new Set([
            texts.reportTitle, texts.inputsHeading, texts.resultsHeading, texts.noticesHeading,
            texts.formulasHeading, texts.circuitHeading
        ]);
        const calculators = (await fromCore(page, -1)).choices.length;
        for (let calculator = 0; calculator < calculators; ++calculator)
            headings.add((await fromCore(page, calculator)).caption);
        // Several devices, from the example's three to eight, the new ones
        // filled: the record runs over pages, breaking at different places.
        for (const devices of [4, 5, 6, 7, 8]) {
            await t.test(`${devices} devices on one sink`, async () => {
                await openCalculator(page, 3);
                await act(page, 'option ExampleAmplifier');
                for (let n = 4; n <= devices; ++n) {
                    await act(page, 'command AddDevice');
                    for (const [field, value] of [['Pd', '4'], ['Rjc', '3'], ['TjMax', '150']])
                        await act(page, `type Device${n}${field} ${value}`);
                }
                await act(page, 'command SizeSink');
                await saveToPdf(page);
                const {pages} = await printToPdf(page);
                assert.ok(pages.length > 1, `${pages.length} page`);
                for (const [n, text] of pages.entries()) {
                    const lines = text.split('\n').map((l) => l.trim()).filter(Boolean);
                    assert.ok(
                        !headings.has(lines.at(-1)),
                        `page ${n + 1} ends with the heading "${lines.at(-1)}"`);
                }
            });
        }
        await t.test('a 300-digit Rsa in the verification', async () => {
            const rsa = `1.${'234567890'.repeat(33)}12`;
            await openCalculator(page, 2);
            await act(page, 'option Option1');
            await act(page, `type Text1 ${rsa}`);
            assert.deepEqual((await act(page, 'command Command1')).notices, []);
            await saveToPdf(page);
            const {pdf} = await printToPdf(page);
            // Every digit is printed, the value wrapped over several lines.
            const raw = execFileSync('pdftotext', ['-raw', pdf, '-'], {encoding: 'utf8'});
            assert.ok(raw.replace(/\s+/g, '').includes(rsa), raw);
            assert.ok(!raw.includes(rsa), 'the value stands on one line');
            // No word reaches into the right margin, as wide as the left one.
            const bbox = execFileSync('pdftotext', ['-bbox', pdf, '-'], {encoding: 'utf8'});
            const pageWidth = Number(bbox.match(/<page width="([\d.]+)"/)[1]);
            const words =
                [...bbox.matchAll(/<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"/g)].map(
                    (m) => [Number(m[1]), Number(m[2])]);
            const margin = Math.min(...words.map(([left]) => left));
            for (const [, right] of words)
                assert.ok(
                    right <= pageWidth - margin + 1, `a word ends at ${right} of ${pageWidth}`);
        });
        assert.deepEqual(page.problems, []);
    });

test(
    'a double click on an option of the main view opens that option\'s calculator, as a click does',
    async (t) => {
        const page = await openPage(run, {viewport: {width: 1280, height: 900}});
        const main = await fromCore(page, -1);
        for (const [n, {option}] of main.choices.entries()) {
            await t.test(option, async () => {
                const button = `.main-view [data-control=${option}]`;
                await page.click(button);
                await page.waitForSelector('.calculator');
                await settle(page);
                const clicked = await snapshot(page);
                await page.click('.calculator button.close');
                const box = await page.locator(button).boundingBox();
                await page.mouse.dblclick(box.x + box.width / 2, box.y + box.height / 2);
                await page.waitForSelector('.calculator');
                await settle(page);
                const form = await page.getAttribute('.calculator', 'data-form');
                assert.equal(form, (await fromCore(page, n)).form);
                // The second click did nothing in the calculator opened, and the
                // keyboard stays where the calculator put it.
                assert.deepEqual(await snapshot(page), clicked);
                assert.ok(await page.evaluate(
                    () => document.querySelector('.calculator').contains(document.activeElement)));
                await page.click('.calculator button.close');
            });
        }
        assert.deepEqual(page.problems, []);
    });

test(
    'from 320 px wide no view scrolls sideways, the main view keeps its margin and no display is cut',
    async (t) => {
        for (const width of [320, 360, 1280]) {
            await t.test(`${width} px`, async () => {
                const page = await openPage(run, {viewport: {width, height: 800}});
                const check = async (where) => {
                    const found = await page.evaluate(() => {
                        const root = document.documentElement;
                        const problems = [];
                        if (root.scrollWidth > root.clientWidth)
                            problems.push(`the page is ${root.scrollWidth} px wide`);
                        const main = document.querySelector('.main-view').getBoundingClientRect();
                        if (root.clientWidth - main.right < main.left)
                            problems.push(`the main view ends ${
                                root.clientWidth - main.right} px from the right edge`);
                        for (const e of document.querySelectorAll('.view output'))
                            if (e.scrollWidth > e.clientWidth && e.clientWidth > 0)
                                problems.push(`${e.dataset.control} is cut: ${e.textContent}`);
                        return problems;
                    });
                    assert.deepEqual(found, [], where);
                };
                await check('main view');
                const calculators = (await fromCore(page, -1)).choices.length;
                for (let calculator = 0; calculator < calculators; ++calculator) {
                    const blueprint = await fromCore(page, calculator);
                    await openCalculator(page, calculator);
                    await check(`calculator ${calculator}`);
                    await act(page, `option ${blueprint.examples[0]}`);
                    await act(page, `command ${blueprint.actions[0]}`);
                    await check(`calculator ${calculator} after its first example`);
                }
            });
        }
    });

// The size each text of the calculator's plot is drawn at on screen, in CSS
// pixels, and the texts cut with "…".
function plotTextSizes(page) {
    return page.evaluate(() => {
        const svg = document.querySelector('.calculator svg.plot');
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const texts = [...svg.querySelectorAll('text')];
        return {
            smallest: Math.min(...texts.map((t) => Number(t.getAttribute('font-size')) * scale)),
            cut: texts.map((t) => t.textContent).filter((t) => t.includes('…')),
        };
    });
}

test(
    'on a phone each plot is laid out for its width: every text at 11 px or more, none cut',
    async (t) => {
        for (const width of [320, 360]) {
            await t.test(`${width} px`, async () => {
                const page = await openPage(run, {viewport: {width, height: 800}, locale: 'it-IT'});
                for (const [calculator, example, command] of examples) {
                    await openCalculator(page, calculator);
                    await act(page, `option ${example}`);
                    await act(page, `command ${command}`);
                    const {smallest, cut} = await plotTextSizes(page);
                    assert.ok(smallest >= 10.99, `calculator ${calculator}: ${smallest} px`);
                    assert.deepEqual(cut, [], `calculator ${calculator}`);
                }
                assert.deepEqual(page.problems, []);
                await page.context().close();
            });
        }
        await t.test('a plot shown, then the window made narrow', async () => {
            const page = await openPage(run, {viewport: {width: 1280, height: 800}});
            const [calculator, example, command] = examples.at(-1);
            await openCalculator(page, calculator);
            await act(page, `option ${example}`);
            await act(page, `command ${command}`);
            const wide = await page.evaluate(
                () => document.querySelector('.calculator svg.plot').viewBox.baseVal.width);
            await page.setViewportSize({width: 320, height: 800});
            await page.waitForFunction(
                (wide) =>
                    document.querySelector('.calculator svg.plot').viewBox.baseVal.width < wide,
                wide);
            assert.ok((await plotTextSizes(page)).smallest >= 10.99);
            await page.context().close();
        });
    });

test('a row command that disables itself gives the keyboard to the other one', async () => {
    const page = await openPage(run);
    const focused = () => page.evaluate(() => document.activeElement?.dataset.control);
    await openCalculator(page, 3);
    for (const [command, other] of [['AddDevice', 'RemoveDevice'], ['RemoveDevice', 'AddDevice']]) {
        await page.focus(inView(command));
        for (let i = 0; i < 10 && (await page.isEnabled(inView(command))); ++i) {
            assert.equal(await focused(), command);
            await page.keyboard.press('Enter');
            await settle(page);
        }
        assert.ok(await page.isDisabled(inView(command)));
        assert.equal(await focused(), other);
    }
    assert.deepEqual(page.problems, []);
});

test('a later calculator closed by another option opens again as it was left', async () => {
    const page = await openPage(run, {viewport: {width: 1280, height: 900}});
    await openCalculator(page, 4); // the pulsed load
    await act(page, 'command AddStage');
    await act(page, 'type Stage5Tau 0.05');
    await act(page, 'type PpkField 40');
    await act(page, 'type ToAmbientToggle 1');
    await openCalculator(page, 2); // the verification closes it
    assert.equal(await page.getAttribute('.calculator', 'data-form'), 'Form4');
    await act(page, 'type Text1 15');
    await openCalculator(page, 4);
    assert.equal(await page.getAttribute('.calculator', 'data-form'), 'Form6');
    assert.ok(await page.locator(inView('Stage5Tau')).isVisible());
    assert.equal(await page.inputValue(inView('Stage5Tau')), '0.05');
    assert.equal(await page.inputValue(inView('PpkField')), '40');
    assert.ok(await page.locator(inView('ToAmbientToggle')).isChecked());
    // The first three keep their rule: the verification left opens empty.
    await openCalculator(page, 2);
    assert.equal(await page.inputValue(inView('Text1')), '');
    assert.deepEqual(page.problems, []);
});
