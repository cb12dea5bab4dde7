// Debian's Chromium, headless, through playwright-core: no browser is downloaded. Each launch has
// an empty profile of its own, which it removes when closed.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

const executablePath = process.env.KADENZO_CHROMIUM ?? '/usr/bin/chromium';

export const chromiumArguments = [
    '--headless',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    // As root, Chromium runs only without its sandbox.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// A persistent context, which service workers and installability need, in a fresh profile.
export async function launchChromium(contextOptions = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), 'kadenzo-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath,
        headless: true,
        args: chromiumArguments,
        ...contextOptions,
    });
    return {
        context,
        close: async () => {
            await context.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

export const desktop = { viewport: { width: 800, height: 600 } };
export const phone = {
    viewport: { width: 360, height: 740 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
};
