// @ts-check
// Keeps the whole site for use offline. Each build has a cache of its own, filled completely
// before this worker takes over, so a page never mixes files of two builds; older caches go when
// it does. Every file is revalidated with the server as it is cached, never taken unchecked from
// the browser's HTTP cache, which may still hold the previous build; only the module that the
// page of a first visit hands over is taken, if it is this build's. The build puts this script and
// those it imports into one script (web/build/bundle.mjs).
import { handOverCache } from './names.js';

const cacheName = 'kadenzo-%BUILD%';
// Each file of the site with the SHA-256 of its content, in hexadecimal; the build writes it in.
const files = /** @type {Record<string, string>} */ (/** @type {unknown} */ ('%FILES%'));
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

/** @param {Response} response */
async function sha256(response) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

/** @param {Cache} cache */
async function fill(cache) {
    const handedOver = await caches.open(handOverCache);
    await Promise.all(
        Object.entries(files).map(async ([file, hash]) => {
            const given = await handedOver.match(file);
            if (given && (await sha256(given.clone())) === hash) {
                return cache.put(file, given);
            }
            const response = await fetch(new Request(file, { cache: 'no-cache' }));
            if (!response.ok) {
                throw new Error(`${file}: ${response.status}`);
            }
            return cache.put(file, response);
        }),
    );
    await caches.delete(handOverCache);
}

worker.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then(fill));
});

worker.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))),
            ),
    );
});

// The site is one page: every navigation within it gets the page.
worker.addEventListener('fetch', (event) => {
    const request = event.request.mode === 'navigate' ? './' : event.request;
    event.respondWith(
        caches
            .open(cacheName)
            .then((cache) => cache.match(request, { ignoreSearch: true }))
            .then((cached) => cached ?? fetch(event.request)),
    );
});
