// SPDX-License-Identifier: GPL-3.0-or-later
// @ts-check
// The page as an installed program that opens offline: once the first view
// can be used, it registers the site's service worker; when a new version of
// the site has installed and waits, a status line says so. The page never
// reloads by itself: what the user is typing stays.

// The line's words, the core's, in the language in use once it has loaded.
let updateReady = '';
/** @type {HTMLElement | null} */
let updateLine = null;

// A page left open for long asks for a new version now and then, as the
// browser does at each opening.
const updateCheckInterval = 60 * 60 * 1000;

function announceUpdate() {
    let line = document.getElementById('update');
    if (!line) {
        line = document.createElement('p');
        line.id = 'update';
        line.setAttribute('role', 'status');
        document.body.append(line);
    }
    // Written a moment after the line is in the page, so that screen readers
    // announce it.
    const shown = line;
    updateLine = line;
    setTimeout(() => { shown.textContent = updateReady; }, 100);
}

/**
 * The words of the line that says a new version is ready.
 * @param {string} text
 */
export function sayUpdateWith(text) {
    updateReady = text;
    if (updateLine)
        updateLine.textContent = text;
}

async function register() {
    const registration = await navigator.serviceWorker.register('service_worker.js');
    // A worker that installs while none is at work is the first one, no update.
    const replacing = () => navigator.serviceWorker.controller !== null;
    /** @param {ServiceWorker | null} worker */
    const watch = (worker) => worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed' && replacing())
            announceUpdate();
    });
    if (registration.waiting && replacing())
        announceUpdate();
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
    setInterval(() => registration.update().catch(() => {}), updateCheckInterval);
}

// After the page's load and its first usable view, so that nothing of this
// delays them; a browser without service workers, or a page not served over
// a secure connection, simply goes without.
function whenUsable() {
    new PerformanceObserver((marks, observer) => {
        if (marks.getEntriesByName('calvento:usable').length === 0)
            return;
        observer.disconnect();
        register().catch(() => {});
    }).observe({type: 'mark', buffered: true});
}

if ('serviceWorker' in navigator) {
    if (document.readyState === 'complete')
        whenUsable();
    else
        window.addEventListener('load', whenUsable, {once: true});
}
