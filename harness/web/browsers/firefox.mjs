// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi: no browser and no
// driver is downloaded. Each launch has a fresh profile of its own, which it removes when closed.
import { writeFile } from 'node:fs/promises';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { collectErrors, puppeteerPage } from './puppeteer_page.mjs';

export const name = 'firefox';
const executablePath = process.env.KADENZO_FIREFOX ?? '/usr/bin/firefox-esr';

export const cannot = {
    typeAstral: 'its driver drops a key of a character beyond the Basic Multilingual Plane, such as an emoji',
    keyPressesButton: 'Enter and Space from its driver reach a focused button, but no click follows',
    keypadEnter: 'its driver has no key of the numeric keypad; the Enter of the main keys goes instead',
    installability: 'Firefox has no installability report',
    focusVisible: 'headless, its window never has the focus, so no control matches :focus-visible',
};

// The browser as its user starts it on a display, without a driver, in the profile folder given:
// its command line, what it needs in its environment (its accessibility on, as a screen reader
// turns it on), and its name on the AT-SPI bus. The profile's preferences keep the first start's
// pages and questions away from the page.
export async function shownCommand({ url, profile, viewport }) {
    await writeFile(
        path.join(profile, 'user.js'),
        [
            'user_pref("browser.shell.checkDefaultBrowser", false);',
            'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
            'user_pref("browser.startup.homepage_override.mstone", "ignore");',
            '',
        ].join('\n'),
    );
    return {
        application: 'Firefox',
        command: [
            executablePath,
            '-no-remote',
            '-profile',
            profile,
            '-width',
            String(viewport.width),
            '-height',
            String(viewport.height),
            url,
        ],
        environment: { GNOME_ACCESSIBILITY: '1' },
    };
}

// `colorScheme` is the device's setting, light or dark; `forcedColors` Firefox's own high-contrast
// mode, its colours overriding the page's always, light on dark under a dark scheme; `textSize`
// the browser's text size setting, 1 for its usual 16 px.
export async function launch({
    viewport,
    deviceScaleFactor = 1,
    touch = false,
    colorScheme = 'light',
    forcedColors = false,
    textSize = 1,
}) {
    const dark = colorScheme === 'dark';
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        // A touch screen is a coarse pointer; Firefox takes it from these preferences (bit 1:
        // coarse, 2: fine).
        extraPrefsFirefox: {
            ...(touch ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 } : {}),
            // Firefox loads a page's icon for its own tab, after the page; a test that opens the
            // next page meanwhile cancels that load, which Firefox then reports as the page's
            // error when a service worker answers it.
            'browser.chrome.site_icons': false,
            // 0 dark, 1 light: the scheme that pages are told and that their system colours take.
            'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
            'ui.systemUsesDarkTheme': dark ? 1 : 0,
            // The default size of the page's language group (Dutch is Western).
            'font.size.variable.x-western': 16 * textSize,
            ...(forcedColors
                ? {
                      'browser.display.document_color_use': 2,
                      'browser.display.foreground_color': dark ? '#ffffff' : '#000000',
                      'browser.display.background_color': dark ? '#000000' : '#ffffff',
                  }
                : {}),
        },
    });
    const [page] = await browser.pages();
    await page.setViewport({ ...viewport, deviceScaleFactor });
    return {
        version: await browser.version(),
        page: puppeteerPage(page),
        errors: collectErrors(page),
        close: () => browser.close(),
    };
}
