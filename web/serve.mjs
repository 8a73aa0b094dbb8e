// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the built site, as any static host would serve it:
// the files of one folder with their types, compressed with gzip when the
// browser accepts it, nothing else. Usage: node serve.mjs FOLDER [PORT]
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve} from 'node:path';
import {gunzipSync, gzipSync} from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json; charset=utf-8',
};

// The copy the site's build compressed beside the file (FILE.gz, as a static
// host's gzip_static serves it) while it is the file's; else the file
// compressed here.
async function gzipped(file, body) {
    try {
        const kept = await readFile(`${file}.gz`);
        if (gunzipSync(kept).equals(body))
            return kept;
    } catch {
        // none kept
    }
    return gzipSync(body, {level: 9});
}

export function serve(folder, port, host = '127.0.0.1') {
    const root = resolve(folder);
    // Compressed once, as a static host keeps its files compressed.
    const compressed = new Map();
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        if (!file.startsWith(root) || !types[extname(file)]) {
            response.writeHead(404).end();
            return;
        }
        try {
            let body = await readFile(file);
            const headers = {'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache'};
            if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
                // A file changed in place, even to one of the same size, is
                // compressed afresh.
                const kept = compressed.get(file);
                if (!kept?.plain.equals(body))
                    compressed.set(file, {plain: body, gzip: await gzipped(file, body)});
                body = compressed.get(file).gzip;
                headers['Content-Encoding'] = 'gzip';
            }
            response.writeHead(200, headers).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [folder, port = '8080'] = process.argv.slice(2);
    await serve(folder, Number(port));
    console.log(`Calvento is served at http://127.0.0.1:${port}/ (Ctrl+C stops it)`);
}
