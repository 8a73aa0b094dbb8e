// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build of the core against the native one: seeded random user
// actions are played on both, through faces that record every window
// operation in the same words, and their logs must agree line by line.
// CALVENTO_MODULE: the built calvento.mjs; CALVENTO_REPLAY: the native player.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import {randomScript} from './scripts.mjs';

const modulePath = process.env.CALVENTO_MODULE;
const replay = process.env.CALVENTO_REPLAY;
const {default: createCalvento} = await import(modulePath);

// A face like the native recording one: every change of a field's text goes
// back to the core; nothing is drawn, everything is logged.
function recordingFace() {
    const face = {core: null, handle: -1, fields: new Map(), log: []};
    const log = (line) => face.log.push(line);
    face.ops = {
        fieldText: (h, f) => face.fields.get(f) ?? '',
        setFieldText: (h, f, t) => {
            const changed = (face.fields.get(f) ?? '') !== t;
            face.fields.set(f, t);
            log(`field ${f}=${t}`);
            if (changed)
                face.core.ccall('calvento_field_changed', null, ['number', 'string'], [h, f]);
        },
        setLabelText: (h, l, t) => log(`label ${l}=${t}`),
        setLabelVisible: (h, l, v) => log(`${v ? 'show' : 'hide'} ${l}`),
        setCommandEnabled: (h, c, e) => log(`${e ? 'enable' : 'disable'} ${c}`),
        showNotice: (h, t) => log(`notice ${t}`),
        showCircuit: (h, c) => log(`circuit ${c ? c.description : 'plain'}`),
        decimalSeparator: () => '.',
    };
    return face;
}

const face = recordingFace();
face.core = await createCalvento({
    wasmBinary: readFileSync(new URL('calvento.wasm', `file://${modulePath}`)),
    face: face.ops,
});
const call = (name, ...args) => face.core.ccall(
    name, 'number', args.map((a) => (typeof a === 'number' ? 'number' : 'string')), args);

function playInBrowserBuild(script) {
    face.log = [];
    for (const line of script) {
        const [verb, ...words] = line.split(' ');
        const rest = words.join(' ');
        if (verb === 'open') {
            if (face.handle >= 0)
                call('calvento_close', face.handle);
            face.fields = new Map();
            face.log.push(line);
            face.handle = call('calvento_open', Number(rest));
        } else if (verb === 'type') {
            face.ops.setFieldText(face.handle, words[0], words.slice(1).join(' '));
        } else if (verb === 'option') {
            call('calvento_option', face.handle, rest);
        } else if (verb === 'command') {
            call('calvento_command', face.handle, rest);
        } else if (verb === 'copy') {
            const record = face.core.ccall('calvento_record', 'string', ['number'], [face.handle]);
            if (record)
                face.log.push(`copy ${JSON.parse(record).copiedText}`);
        }
    }
    return face.log.join('\n').split('\n');
}

function playNatively(script) {
    const out = execFileSync(replay, {input: script.join('\n') + '\n', encoding: 'utf8'});
    return out.replace(/\n$/, '').split('\n');
}

const blueprintOf = (calculator) =>
    JSON.parse(face.core.ccall('calvento_blueprint', 'string', ['number'], [calculator]));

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
});

test('seeded random action sequences give the same operations in both builds', () => {
    const runs = Number(process.env.CALVENTO_DIFFERENTIAL_RUNS ?? 300);
    let actions = 0, lines = 0;
    for (let seed = 1; seed <= runs; ++seed) {
        const script = randomScript(seed, 40, blueprintOf);
        const browser = playInBrowserBuild(script);
        const native = playNatively(script);
        actions += script.length;
        lines += native.length;
        assert.deepEqual(browser, native, `seed ${seed}`);
    }
    console.log(`differential run: ${runs} sequences, ${actions} actions, ${
        lines} operations, 0 differences`);
});
