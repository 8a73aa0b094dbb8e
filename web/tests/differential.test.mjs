// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build of the core against the native one: seeded random user
// actions are played on both; the native player's recording face and the
// operations the browser build returns are written in the same words, and
// their logs must agree line by line. Every operation and blueprint the
// browser build returns is checked against the one description of them.
// CALVENTO_MODULE: the built calvento.mjs; CALVENTO_SITE: the built site, for
// the Italian texts the browser build fetches; CALVENTO_REPLAY: the native
// player.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';

import {coreCalls} from '../site/core_calls.js';

import {wrongObject, wrongOperation} from './protocol.mjs';
import {randomScript} from './scripts.mjs';

const modulePath = process.env.CALVENTO_MODULE;
const replay = process.env.CALVENTO_REPLAY;
const {default: createCalvento} = await import(modulePath);

// The core's calls as the page makes them.
const core = coreCalls(await createCalvento({
    wasmBinary: readFileSync(new URL('calvento.wasm', `file://${modulePath}`)),
    // Node has no canvas: a text is as wide as its characters at 0.6 of its size.
    textWidth: (text, size) => 0.6 * size * text.length,
}));
// In Italian, as the native player plays: the browser build has ids in place
// of its texts, and their Italian is fetched as the page fetches it.
const italian = readFileSync(join(process.env.CALVENTO_SITE, 'it.json'), 'utf8');
assert.equal(core.useLanguage('it', italian).language, 'it');

// The operations the core returned, in the native recording face's words,
// each as the description has it.
function logged(operations) {
    return operations.map((o) => {
        assert.deepEqual(wrongOperation(o), []);
        switch (o.op) {
        case 'field': // a field of several lines on one, as the native player prints it
            return `field ${o.name}=${o.text.replaceAll('\n', '\\n')}`;
        case 'label':
            return `label ${o.name}=${o.text}`;
        case 'visible':
            return `${o.visible ? 'show' : 'hide'} ${o.name}`;
        case 'enabled':
            return `${o.enabled ? 'enable' : 'disable'} ${o.name}`;
        case 'notice':
            return `notice ${o.text}`;
        case 'circuit':
            return `circuit ${o.withNumbers ? o.drawing.description : 'plain'}` +
                   ` (${o.drawing.primitives.length} primitives)`;
        case 'plot':
            return o.plot ? `plot ${o.plot.drawing.name} (${
                                o.plot.drawing.primitives.length} primitives)`
                          : 'plot none';
        }
        // Any other, as the native player's recording face words it: its
        // keys in order.
        const {op, ...keys} = o;
        return [op, ...Object.entries(keys).map(([key, value]) => `${key}=${value}`)].join(' ');
    });
}

const mainBlueprint = core.mainBlueprint();
assert.deepEqual(wrongObject(mainBlueprint, 'MainBlueprint'), []);

function playInBrowserBuild(script) {
    const log = [];
    let handle = -1;
    for (const line of script) {
        const [verb, ...words] = line.split(' ');
        const rest = words.join(' ');
        if (verb === 'open') {
            // Each script's calculator starts afresh, as the native player's.
            if (handle >= 0)
                core.close(handle);
            const choices = mainBlueprint.choices;
            const chosen = core.choose(choices[Number(rest) % choices.length].option, '.');
            assert.deepEqual(wrongObject(chosen.opened.blueprint, 'Blueprint'), []);
            log.push(line);
            handle = chosen.opened.handle;
            log.push(...logged(chosen.opened.operations));
        } else if (handle < 0) {
            continue;
        } else if (verb === 'type') {
            // "\\n" ends a line of a text of several lines, as for the native player.
            const text = words.slice(1).join(' ').replaceAll('\\n', '\n');
            // The face shows what was typed, printed as the native player prints it.
            log.push(`field ${words[0]}=${text.replaceAll('\n', '\\n')}`);
            log.push(...logged(core.typed(handle, words[0], text)));
        } else if (verb === 'option') {
            log.push(...logged(core.option(handle, rest)));
        } else if (verb === 'command') {
            log.push(...logged(core.command(handle, rest)));
        } else if (verb === 'copy') {
            const {operations, record} = core.record(handle);
            log.push(...logged(operations));
            if (record)
                log.push(`copy ${record.copiedText}`);
        }
    }
    // The next script starts afresh, as the native player's does.
    if (handle >= 0)
        core.close(handle);
    return log.join('\n').split('\n');
}

function playNatively(script) {
    const out = execFileSync(replay, {input: script.join('\n') + '\n', encoding: 'utf8'});
    return out.replace(/\n$/, '').split('\n');
}

const blueprintOf = (calculator) => core.blueprint(calculator);

test('every blueprint is as the description has it, and the check sees what is not', () => {
    for (let calculator = 0; calculator < mainBlueprint.choices.length; ++calculator)
        assert.deepEqual(
            wrongObject(blueprintOf(calculator), 'Blueprint'), [], `calculator ${calculator}`);
    const {inputs: [row, ...rows], ...rest} = blueprintOf(0);
    const wrong = (blueprint) => wrongObject(blueprint, 'Blueprint');
    assert.deepEqual(
        wrong({...rest, inputs: [{...row, extra: ''}, ...rows]}),
        ['Blueprint.inputs[0]: extra is not in the description']);
    const {unit, ...withoutUnit} = row;
    assert.deepEqual(
        wrong({...rest, inputs: [withoutUnit, ...rows]}), ['Blueprint.inputs[0]: no unit']);
    assert.deepEqual(wrong({...rest, inputs: [{...row, kind: 'slider'}, ...rows]}), [
        'Blueprint.inputs[0].kind: "slider" is not \'field\' | \'display\' | \'toggle\' | \'lines\' | \'choice\''
    ]);
    assert.deepEqual(
        wrong({...rest, inputs: [row, ...rows], background: 'yellow'}),
        ['Blueprint.background: not a colour']);
    assert.deepEqual(
        wrongOperation({op: 'visible', name: 'Label1', visible: 'yes'}),
        ['operation visible.visible: not a boolean']);
    assert.deepEqual(
        wrongOperation({op: 'plot', plot: 3}),
        ['operation plot.plot: not a Plot', 'operation plot.plot: not null']);
    assert.deepEqual(
        wrongOperation({op: 'move', name: 'Label1'}), ['operation: "move" is no operation']);
});

test(
    'every calculator of the list, each example with each command, gives the same operations in both builds',
    () => {
        const calculators = core.mainBlueprint().choices.length;
        for (let calculator = 0; calculator < calculators; ++calculator) {
            const {examples, actions} = blueprintOf(calculator);
            const script = [`open ${calculator}`];
            for (const example of examples)
                script.push(
                    `option ${example}`, ...actions.map((action) => `command ${action}`), 'copy');
            assert.deepEqual(
                playInBrowserBuild(script), playNatively(script), `calculator ${calculator}`);
        }
    });

test('the examples and commands give the same operations in both builds', () => {
    for (const calculator of [0, 1, 2]) {
        const script = [
            `open ${calculator}`, 'option Option1', 'command Command1', 'copy', 'type Text8 150',
            'command Command2', 'copy', 'option Option2', 'command Command1', 'option Option3',
            'command Command1', 'copy'
        ];
        assert.deepEqual(playInBrowserBuild(script), playNatively(script));
    }
    const severalDevices = [
        'open 3', 'option ExampleAmplifier', 'command SizeSink', 'copy', 'command CheckSink',
        'command RemoveDevice', 'command AddDevice', 'option ExamplePair', 'command SizeSink',
        'copy'
    ];
    assert.deepEqual(playInBrowserBuild(severalDevices), playNatively(severalDevices));
    const pulsedLoad = [
        'open 4',
        'option ExampleMosfet',
        'command PeakTemperature',
        'command PeakPowerMax',
        'command SizeSink',
        'copy',
        'option ExampleBoard',
        'command PeakTemperature',
        'copy',
        'type ToAmbientToggle',
        'command SizeSink',
        'option Clear',
        'command PeakTemperature',
        'option ExampleMosfet',
        'type CsaField',
        'command PeakTemperature',
        'type TpField 1e-7',
        'command PeakPowerMax',
        'type PeriodField',
        'command SizeSink',
        'type PpkField 5',
        'command SizeSink',
        'copy'
    ];
    assert.deepEqual(playInBrowserBuild(pulsedLoad), playNatively(pulsedLoad));
    // What the data leaves open: nearly equal and equal time constants, a
    // train with its sink's capacity unknown, a pulse below the curve's first
    // point after a fit.
    const dataLeavesOpen = [
        'open 4',
        'option ExampleMosfet',
        'type Stage2Tau 0.0012270000000012',
        'type Stage3Tau 0.001227',
        'command PeakTemperature',
        'type CsaField',
        'command SizeSink',
        'copy',
        'command FitNetwork',
        'type TpField 5e-7',
        'type PeriodField',
        'command PeakTemperature',
        'copy',
    ];
    assert.deepEqual(playInBrowserBuild(dataLeavesOpen), playNatively(dataLeavesOpen));
    // A digitiser's long table, pasted: thinned for the fit alike in both builds.
    const points = Array.from({length: 3000}, (_, k) => {
        const t = 1e-6 * Math.pow(10, (6 * k) / 2999);
        return `${t.toPrecision(6)} ${
            (2 * (1 - Math.exp(-t / 1e-3)) + (1 - Math.exp(-t / 0.1))).toPrecision(6)}`;
    });
    const longPaste = [
        'open 4', 'option ExampleMosfet', `type CurvePointsField ${points.join('\\n')}`,
        'type RthMaxField 3', 'command FitNetwork', 'command PeakTemperature', 'copy'
    ];
    assert.deepEqual(playInBrowserBuild(longPaste), playNatively(longPaste));
});

test('seeded random action sequences give the same operations in both builds', () => {
    const runs = Number(process.env.CALVENTO_DIFFERENTIAL_RUNS ?? 300);
    let actions = 0, lines = 0;
    for (let seed = 1; seed <= runs; ++seed) {
        const script = randomScript(seed, 40, core.mainBlueprint().choices.length, blueprintOf);
        const browser = playInBrowserBuild(script);
        const native = playNatively(script);
        actions += script.length;
        lines += native.length;
        assert.deepEqual(browser, native, `seed ${seed}`);
    }
    console.log(`differential run: ${runs} sequences, ${actions} actions, ${
        lines} operations, 0 differences`);
});

// The browser build has ids in place of its texts (calc/language/text_mark.h):
// in every language, pictures and plots included, each text it gives is the
// text, never its id.
test('in each language every calculator gives its texts, never their ids', () => {
    const catalogue = (code) =>
        readFileSync(join(process.env.CALVENTO_SITE, `${code}.json`), 'utf8');
    const id = /\x7f\d+/u;
    try {
        for (const [language, from] of [['it', 'it'], ['en', 'en'], ['pseudo', 'it']]) {
            assert.equal(core.useLanguage(language, catalogue(from)).language, language);
            assert.doesNotMatch(JSON.stringify([core.texts(), core.mainBlueprint()]), id, language);
            for (const [n, {option}] of mainBlueprint.choices.entries()) {
                const {examples, actions} = core.blueprint(n);
                const {opened} = core.choose(option, '.');
                const given = [opened];
                for (const example of examples.slice(0, 1))
                    given.push(core.option(opened.handle, example));
                for (const action of actions)
                    given.push(core.command(opened.handle, action));
                given.push(core.record(opened.handle));
                core.close(opened.handle);
                assert.doesNotMatch(JSON.stringify(given), id, `${language}, calculator ${n}`);
            }
        }
    } finally {
        core.useLanguage('it', italian);
    }
});
