// @ts-check
// Working offline: a service worker keeps the site. On a first visit the page hands it the module
// that the page has just downloaded, so that the worker need not download it again (some engines
// give a worker no share in the page's HTTP cache); the worker takes it only if it is the module
// of its own build.
import { handOverCache, workerFile } from './names.js';

/**
 * @param {URL} url
 * @param {Response} response
 */
export async function handOverModule(url, response) {
    if ('serviceWorker' in navigator && !navigator.serviceWorker.controller) {
        await (await caches.open(handOverCache)).put(url, response);
    }
}

export function workOffline() {
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register(workerFile).catch(() => {});
    }
}
