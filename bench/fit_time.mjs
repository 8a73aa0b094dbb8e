// SPDX-License-Identifier: GPL-3.0-or-later
// How long the page's core takes to fit a network to a curve's points: 60
// points of the IRF6795M's eight-pair curve from 1 µs to 100 s, with its
// RθJA, through the pulsed-load window's command, as the page runs it.
// Usage (after scripts/web.sh --build-only): node bench/fit_time.mjs [RUNS] [SITE]
// SITE, build-web/site/ unless given, may be any build of the page.
import {readFileSync} from 'node:fs';
import {pathToFileURL} from 'node:url';

import {coreCalls} from '../web/site/core_calls.js';

const runs = Number(process.argv[2] ?? 20);
const site = process.argv[3] ? pathToFileURL(`${process.argv[3]}/`)
                             : new URL('../build-web/site/', import.meta.url);
const modulePath = new URL('calvento.mjs', site);
const {default: createCalvento} = await import(modulePath);
const core = coreCalls(await createCalvento({
    wasmBinary: readFileSync(new URL('calvento.wasm', modulePath)),
    // The core measures its pictures' texts through the page; node has no
    // canvas, so a text is as wide as its characters at 0.6 of its size, as
    // in the page's tests.
    textWidth: (text, size) => 0.6 * size * text.length,
}));

const pairs = [
    [1.64E-02, 1.01E-06], [2.21E-02, 6.00E-06], [2.30E-01, 8.20E-05], [8.64E-01, 1.56E-03],
    [1.66E+00, 3.96E-03], [4.90E-01, 6.48E-03], [2.37E+01, 1.03E+00], [1.80E+01, 3.98E+01]
];
const zth = (t) => pairs.reduce((z, [r, tau]) => z + r * (1 - Math.exp(-t / tau)), 0);
const points = Array
                   .from(
                       {length: 60},
                       (_, i) => {
                           const t = 1e-6 * Math.pow(1e8, i / 59);
                           return `${t.toPrecision(4)} ${zth(t).toPrecision(4)}`;
                       })
                   .join('\n');

const pulsed = core.mainBlueprint().choices.findIndex((c) => c.option === 'Option5');
const {opened} = core.choose(core.mainBlueprint().choices[pulsed].option, '.');
core.typed(opened.handle, 'CurvePointsField', points);
core.typed(opened.handle, 'RthMaxField', '45');
const times = [];
for (let run = 0; run < runs; ++run) {
    const start = performance.now();
    core.command(opened.handle, 'FitNetwork');
    times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
console.log(`fit of 60 points, eight pairs at most: median ${
    times[times.length >> 1].toFixed(1)} ms, slowest ${times.at(-1).toFixed(1)} ms (${runs} runs)`);
