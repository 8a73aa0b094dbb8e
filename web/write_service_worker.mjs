// SPDX-License-Identifier: GPL-3.0-or-later
// Writes into a built site's service worker the list of the files it keeps,
// each with the hash of its contents, and the version they make up: the last
// step of the build, once every file is in place; again on a site already
// written, after a file changed. Usage:
//   node write_service_worker.mjs SITE
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

export const workerName = 'service_worker.js';
// The core's own module stays beside the page's bundle for the tests alone,
// and the design files' schema for those who write them: the page never asks
// for either.
const notKept = new Set([workerName, 'calvento.mjs', 'design.schema.json']);
const siteLine = /^const site = [^;]*;/m;

// The translations, each a file the page asks for only when it shows that
// language: kept once used, so that a first visit fetches only its own.
const keptOnUse = (name) => name.endsWith('.json');

function hashed(folder, name) {
    const hash = createHash('sha256').update(readFileSync(join(folder, name)));
    // The page is kept under the address it is opened at, the folder's,
    // where the browser has it already.
    return {
        name: name === 'index.html' ? './' : name,
        integrity: `sha256-${hash.digest('base64')}`
    };
}

export function writeServiceWorker(folder) {
    // A file's copy compressed for the host is the host's, not the page's.
    const names =
        readdirSync(folder).filter((name) => !notKept.has(name) && !name.endsWith('.gz')).sort();
    const files = names.filter((name) => !keptOnUse(name)).map((name) => hashed(folder, name));
    const onUse = names.filter(keptOnUse).map((name) => hashed(folder, name));
    const version =
        createHash('sha256')
            .update([...files, ...onUse].map((f) => `${f.name} ${f.integrity}\n`).join(''))
            .digest('hex')
            .slice(0, 16);
    const path = join(folder, workerName);
    const worker = readFileSync(path, 'utf8');
    if (!siteLine.test(worker))
        throw new Error(`${path}: no line "const site = ...;" to write the site's files into`);
    // The browser fetches the worker afresh at each opening of the page, to
    // learn of a new version: it goes without its comments and blank lines,
    // its licence line apart.
    const lines =
        worker.replace(siteLine, `const site = ${JSON.stringify({version, files, onUse})};`)
            .split('\n')
            .filter(
                (line) => line.includes('SPDX-License-Identifier') || !/^\s*(\/\/.*)?$/.test(line));
    writeFileSync(path, `${lines.join('\n')}\n`);
    return {version, files};
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const {version, files} = writeServiceWorker(process.argv[2]);
    console.log(`The service worker keeps ${files.length} files, version ${version}`);
}
