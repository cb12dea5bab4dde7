// Starts fetching and compiling the module as soon as this script arrives, while the page is
// still being parsed; the page's own script takes it from here.
import { loadModule } from './module.js';

export const moduleArriving = loadModule(new URL('kadenzo.wasm', import.meta.url));
// A failure is the page's to report, at the first press.
moduleArriving.catch(() => {});
