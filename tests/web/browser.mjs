// The browser engine that the web tests run in, named by KADENZO_BROWSER (chromium, firefox or
// webkit; chromium when unset): one thin adapter each, all with the same page, so that one test
// runs in every engine. What an engine's driver cannot do, a test that needs it says in its
// output, by the engine's reason, and does not run there.
const adapters = {
    chromium: () => import('./browsers/chromium.mjs'),
    firefox: () => import('./browsers/firefox.mjs'),
    webkit: () => import('./browsers/webkit.mjs'),
};

const chosen = process.env.KADENZO_BROWSER ?? 'chromium';
if (!(chosen in adapters)) {
    throw new Error(`KADENZO_BROWSER=${chosen}: not one of ${Object.keys(adapters).join(', ')}`);
}
export const engine = await adapters[chosen]();

// Whether the engine can do what a test needs; if not, the test is skipped with the reason.
export function engineCan(t, need) {
    const reason = engine.cannot[need];
    if (reason) {
        t.skip(`${engine.name} cannot: ${reason}`);
        return false;
    }
    return true;
}

export const desktop = { viewport: { width: 800, height: 600 } };
export const phone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, touch: true };
