// A page of Chromium or Firefox driven by puppeteer-core, over the DevTools protocol or WebDriver
// BiDi: controls found by id or by role and accessible name as the browser's accessibility tree
// has them, and real keys, clicks and taps.

import { patienceMs } from '../patience.mjs';

// "#id", or { role, name } for the control of that role with that accessible name; a role alone
// finds every control of that role.
function selectorOf(target) {
    if (typeof target === 'string') {
        return target;
    }
    const name = (target.name ?? '').replace(/["\\]/g, '\\$&');
    return `aria/${name}[role="${target.role}"]`;
}

// The DOM's key names for those the tests use that puppeteer names otherwise.
const keyNames = { Space: ' ', Control: 'Control', Shift: 'Shift' };
const keysOf = (combination) => combination.split('+').map((key) => keyNames[key] ?? key);

export function puppeteerPage(page) {
    const element = (target) => page.waitForSelector(selectorOf(target), { timeout: patienceMs });
    return {
        async goto(url) {
            await page.goto(url);
        },
        async reload() {
            await page.reload();
        },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        // Run as the driver runs its own scripts: the page's policy refuses an inline script.
        async addScript(source) {
            await page.evaluate(source);
        },
        async evaluateOn(target, fn, ...args) {
            return (await element(target)).evaluate(fn, ...args);
        },
        async idsOf(target) {
            const found = await page.$$(selectorOf(target));
            return Promise.all(found.map((handle) => handle.evaluate((e) => e.id)));
        },
        async click(target) {
            await (await element(target)).click();
        },
        async tap(target) {
            await (await element(target)).tap();
        },
        // A click or a tap at a point of the viewport, in CSS pixels.
        clickAt: (x, y) => page.mouse.click(x, y),
        tapAt: (x, y) => page.touchscreen.tap(x, y),
        async type(text) {
            await page.keyboard.type(text);
        },
        // A key, or keys held together as "Shift+Tab": pressed in order, let go in reverse.
        async press(combination) {
            const keys = keysOf(combination);
            for (const key of keys) {
                await page.keyboard.down(key);
            }
            for (const key of keys.reverse()) {
                await page.keyboard.up(key);
            }
        },
        // Down twice is the key repeating.
        keyDown: (key) => page.keyboard.down(keysOf(key)[0]),
        keyUp: (key) => page.keyboard.up(keysOf(key)[0]),
        // A control as shown, or the whole viewport.
        async screenshot(target) {
            return Buffer.from(await (target ? await element(target) : page).screenshot());
        },
    };
}

// The errors that scripts of the page throw and do not catch, as they come.
export function collectErrors(page) {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    return errors;
}
