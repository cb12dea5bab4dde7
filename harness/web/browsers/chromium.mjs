// Debian's Chromium, headless, through puppeteer-core: no browser is downloaded. Each launch has
// a fresh profile of its own, which it removes when closed.
import puppeteer from 'puppeteer-core';

import { collectErrors, puppeteerPage } from './puppeteer_page.mjs';

export const name = 'chromium';
export const executablePath = process.env.KADENZO_CHROMIUM ?? '/usr/bin/chromium';

export const chromiumArguments = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    // As root, Chromium runs only without its sandbox.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// What this driver cannot do, by what a test needs; Chromium does all of it.
export const cannot = {};

// The browser as its user starts it on a display, without a driver, its accessibility on as a
// screen reader turns it on: its command line, what it needs in its environment, and its name on
// the AT-SPI bus.
export function shownCommand({ url, profile, viewport }) {
    return {
        application: 'Chromium',
        command: [
            executablePath,
            ...chromiumArguments,
            '--force-renderer-accessibility',
            `--user-data-dir=${profile}`,
            '--window-position=0,0',
            `--window-size=${viewport.width},${viewport.height}`,
            url,
        ],
        environment: { ACCESSIBILITY_ENABLED: '1' },
    };
}

// `colorScheme` is the device's setting, light or dark; `forcedColors` the high-contrast mode of
// Windows, which Chromium emulates with its own forced colours; `textSize` the browser's text
// size setting, 1 for its usual 16 px.
export async function launch({
    viewport,
    deviceScaleFactor = 1,
    touch = false,
    colorScheme = 'light',
    forcedColors = false,
    textSize = 1,
}) {
    const browser = await puppeteer.launch({ executablePath, headless: true, args: chromiumArguments });
    const [page] = await browser.pages();
    await page.setViewport({ ...viewport, deviceScaleFactor, isMobile: touch, hasTouch: touch });
    // Over the DevTools protocol itself: puppeteer knows no forced-colors.
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', {
        features: [
            { name: 'prefers-color-scheme', value: colorScheme },
            { name: 'forced-colors', value: forcedColors ? 'active' : 'none' },
        ],
    });
    await session.send('Page.setFontSizes', { fontSizes: { standard: 16 * textSize, fixed: 13 * textSize } });
    return {
        version: await browser.version(),
        page: puppeteerPage(page),
        // The errors that scripts of the page threw and did not catch.
        errors: collectErrors(page),
        // Whether Chromium would offer to install the page as an app.
        async installabilityErrors() {
            const session = await page.createCDPSession();
            return (await session.send('Page.getInstallabilityErrors')).installabilityErrors;
        },
        close: () => browser.close(),
    };
}
