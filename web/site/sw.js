// Keeps the whole site for use offline. Each build has a cache of its own, filled completely
// before this worker takes over, so a page never mixes files of two builds; older caches go when
// it does. Every file is revalidated with the server as it is cached, never taken unchecked from
// the browser's HTTP cache, which may still hold the previous build.
const cacheName = 'kadenzo-%BUILD%';
const files = %FILES%;

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name)))),
    );
});

// The site is one page: every navigation within it gets the page.
self.addEventListener('fetch', (event) => {
    const request = event.request.mode === 'navigate' ? './' : event.request;
    event.respondWith(
        caches
            .open(cacheName)
            .then((cache) => cache.match(request, { ignoreSearch: true }))
            .then((cached) => cached ?? fetch(event.request)),
    );
});
