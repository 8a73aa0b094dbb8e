// SPDX-License-Identifier: GPL-3.0-or-later
// What a first visit downloads: every file of the page, core included, 150 KB
// at most as the server sends them (gzip, headers included), so that the
// page opens on a slow mobile network in a few seconds; of them, the main
// view written into the page in each language but Italian 2 KB at most.
// CALVENTO_SITE: the built site.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {coreLoaded, languageContext, startBrowser} from './browser.mjs';

const budget = 150 * 1024;

let run;
before(async () => { run = await startBrowser(process.env.CALVENTO_SITE, 8096); });
after(async () => { await run?.stop(); });

test('a first visit downloads 150 KB at most, gzipped, in each language', async (t) => {
    for (const language of ['it', 'en'])
        await t.test(language, () => firstVisit(language));
});

test('each language\'s main view written into the page adds 2 KB at most, gzipped', () => {
    const html = readFileSync(join(process.env.CALVENTO_SITE, 'index.html'), 'utf8');
    const views = /<template lang="[^"]*">[\s\S]*?<\/template>\n?/g;
    const count = html.match(views)?.length ?? 0;
    assert.ok(count > 0, 'no view in another language');
    const gzipped = (text) => gzipSync(text, {level: 9}).length;
    const added = gzipped(html) - gzipped(html.replace(views, ''));
    assert.ok(added <= 2048 * count, `${added} bytes for ${count} views`);
    console.log(`the main view in ${count} more languages: ${added} bytes`);
});

// The core's texts are fetched in the language shown, Italian too: the core
// carries ids in their place, and none of the texts themselves.
test('the core holds none of the Italian texts the page fetches', () => {
    const site = process.env.CALVENTO_SITE;
    const core = readFileSync(join(site, 'calvento.wasm'));
    const fetched = JSON.parse(readFileSync(join(site, 'it.json'), 'utf8'))
                        .entries.filter(([key]) => key.startsWith('\x7f'));
    assert.ok(fetched.length > 0, 'no text fetched by its id');
    const held = fetched.filter(([, text]) => core.includes(Buffer.from(text, 'utf8')));
    assert.deepEqual(held.map(([, text]) => text), []);
});

async function firstVisit(language) {
    const context = await languageContext(run, language);
    const page = await context.newPage();
    const sizes = [];
    page.on(
        'requestfinished',
        (request) => sizes.push(request.sizes().then(
            (size) =>
                ({url: request.url(), bytes: size.responseBodySize + size.responseHeadersSize}))));
    await page.goto(run.url, {waitUntil: 'load'});
    await coreLoaded(page);
    // The service worker's own copies go through the network too.
    await page.evaluate(() => navigator.serviceWorker?.ready);
    await page.waitForLoadState('networkidle');
    const files = await Promise.all(sizes);
    const total = files.reduce((sum, file) => sum + file.bytes, 0);
    const listed = files.map((file) => `${file.url} ${file.bytes}`).join('\n');
    assert.ok(files.some((file) => file.url.endsWith('.wasm')), listed);
    assert.ok(total <= budget, `${(total / 1024).toFixed(1)} KB:\n${listed}`);
    // What it is made of, largest first: where the next kilobytes can come
    // from.
    const parts =
        files.toSorted((a, b) => b.bytes - a.bytes)
            .map(
                (file) => `${file.url.split('/').at(-1) || '/'} ${(file.bytes / 1024).toFixed(1)}`);
    console.log(
        `first visit in ${language}: ${(total / 1024).toFixed(1)} KB (${parts.join(', ')})`);
    await context.close();
}
