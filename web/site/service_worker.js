// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: it keeps this version of the site's files, so
// that the page opens and calculates without a network. Each version of the
// site has its own cache; a new version installs beside the one in use and
// waits until no page of the old one is open, so a page never changes
// under the user's fingers.

// The site's files, each with the hash of its contents, those kept only once
// the page asks for them (the translations), and the version they make up, written in by
// web/write_service_worker.mjs as the build's last step. A changed file changes this line, and so
// the worker: that is how the browser learns of a new version.
const site = {
    "version": "unbuilt",
    "files": [],
    "onUse": []
};

// The scope names the caches too: two copies of the site on one host keep
// theirs apart.
const cachePrefix = `calvento ${self.registration.scope} `;
const cacheName = cachePrefix + site.version;

// The copy the page has just loaded, when its hash is this version's, so that
// the first visit downloads nothing twice; else, or if the browser has none,
// the host's. A file that matches neither fails the install, and the version
// in use stays.
async function fetchChecked(name, integrity) {
    try {
        return await fetch(name, {cache: 'force-cache', integrity});
    } catch {
        return fetch(name, {cache: 'reload', integrity});
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        try {
            await Promise.all(site.files.map(
                async ({name, integrity}) => cache.put(name, await fetchChecked(name, integrity))));
            // A translation the page has fetched already, from the browser's
            // copy alone: the language it shows opens offline too.
            await Promise.all(site.onUse.map(async ({name, integrity}) => {
                try {
                    const had = await fetch(
                        name, {cache: 'only-if-cached', mode: 'same-origin', integrity});
                    if (had.ok)
                        await cache.put(name, had);
                } catch {
                    // not fetched yet: kept when it is
                }
            }));
        } catch (failure) {
            await caches.delete(cacheName); // tried afresh at the next visit
            throw failure;
        }
    })());
});

// Only now that no page of an older version is open do its files go.
self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        const old = (await caches.keys())
                        .filter((name) => name.startsWith(cachePrefix) && name !== cacheName);
        await Promise.all(old.map((name) => caches.delete(name)));
    })());
});

// The kept files first, so that the page opens offline; a translation, once
// fetched, kept with them; anything else from the network. The page is kept
// under its folder's address.
self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin)
        return;
    url.pathname = url.pathname.replace(/\/index\.html$/, '/');
    const name = url.pathname.split('/').at(-1);
    const onUse = site.onUse.find((file) => file.name === name);
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        const kept = await cache.match(url.href, {ignoreSearch: true});
        if (kept || !onUse)
            return kept ?? fetch(event.request);
        const fetched = await fetchChecked(name, onUse.integrity);
        if (fetched.ok)
            await cache.put(name, fetched.clone());
        return fetched;
    })());
});
