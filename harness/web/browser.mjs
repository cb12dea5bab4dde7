// The browser engines that the page's tests and benchmarks run in: one thin adapter each
// (browsers/), all with the same page, so that one test or benchmark runs in every engine. What an
// engine's driver cannot do, a test that needs it says in its output, by the engine's reason, and
// does not run there.
const adapters = {
    chromium: () => import('./browsers/chromium.mjs'),
    firefox: () => import('./browsers/firefox.mjs'),
    webkit: () => import('./browsers/webkit.mjs'),
};

export const engineNames = Object.keys(adapters);

/** @param {string} name chromium, firefox or webkit */
export async function engineNamed(name) {
    if (!(name in adapters)) {
        throw new Error(`${name}: not one of ${engineNames.join(', ')}`);
    }
    return adapters[name]();
}

// The engine under test, named by KADENZO_BROWSER (chromium when unset).
export const engine = await engineNamed(process.env.KADENZO_BROWSER ?? 'chromium').catch((error) => {
    throw new Error(`KADENZO_BROWSER=${process.env.KADENZO_BROWSER}: ${error.message}`);
});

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
