// SPDX-License-Identifier: GPL-3.0-or-later
// The native core's half of a comparison: a script played by the native
// player (tests/replay.cpp), read back as what the window shows after each
// action, the notices each action showed with what the window showed under
// each, what each copy gave, and whether it handed a design on to open.
import {execFileSync} from 'node:child_process';

export function playNatively(script) {
    const input = script.flatMap((line) => [line, 'mark']).join('\n') + '\n';
    const lines = execFileSync(process.env.CALVENTO_REPLAY, {input, encoding: 'utf8'}).split('\n');
    const shown = {};
    const steps = [];
    let step = {notices: [], underNotices: []};
    for (let i = 0; i < lines.length; ++i) {
        const line = lines[i];
        const [verb, ...words] = line.split(' ');
        const rest = words.join(' ');
        const assign = (key) => {
            const at = rest.indexOf('=');
            shown[`${key} ${rest.slice(0, at)}`] = rest.slice(at + 1);
        };
        if (verb === 'mark') {
            steps.push({...step, shown: {...shown}});
            step = {notices: [], underNotices: []};
        } else if (verb === 'field') {
            // A field of several lines comes on one line, its line ends as "\n".
            assign('field');
            const key = `field ${rest.slice(0, rest.indexOf('='))}`;
            shown[key] = shown[key].replaceAll('\\n', '\n');
        } else if (verb === 'label')
            assign('label');
        else if (verb === 'show' || verb === 'hide')
            shown[`visible ${rest}`] = verb === 'show';
        else if (verb === 'enable' || verb === 'disable')
            shown[`enabled ${rest}`] = verb === 'enable';
        else if (verb === 'notice') {
            step.notices.push(rest);
            step.underNotices.push({...shown});
        } else if (verb === 'circuit')
            shown.circuit = rest;
        else if (verb === 'plot')
            shown.plot = rest;
        else if (verb === 'design')
            step.handedOn = true; // another calculator to open; its file's lines follow
        else if (verb === 'open')
            delete shown.plot; // a calculator opened afresh has shown none
        else if (verb === 'copy') {
            // The copied text runs to the line before the next mark.
            const block = [rest];
            while (lines[i + 1] !== 'mark')
                block.push(lines[++i]);
            step.copied = block.join('\n');
        }
    }
    return steps;
}
