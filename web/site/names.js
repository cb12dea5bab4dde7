// @ts-check
// The names that the page's build, its scripts, its service worker, its tests and its benchmark
// share.

// The module, a file of the site beside the page.
export const moduleFile = 'kadenzo.wasm';
// The service worker, a file of the site beside the page.
export const workerFile = 'sw.js';
// The cache in which a first visit's page hands the module over to the service worker.
export const handOverCache = 'kadenzo-hand-over';
// The performance mark of the moment from which a press computes at once.
export const readyMark = 'kadenzo-ready';
