// What the browser tests share: the built site served on 127.0.0.1 on a free port, Chromium with
// a fresh profile, a fresh page per case, and the message dialog read as a user sees it.
import { readFile } from 'node:fs/promises';

import { startServer } from '../../web/build/static_server.mjs';
import { desktop, launchChromium } from './chromium.mjs';

export const siteFolder = process.env.KADENZO_SITE;

export async function readJson(variable) {
    const file = process.env[variable];
    try {
        return JSON.parse(await readFile(file, 'utf8'));
    } catch (error) {
        throw new Error(`${variable}=${file}: ${error.message}`);
    }
}

// Service workers stay out of the way unless a test asks for them: a page they serve from their
// cache would hide the test's own routes.
export async function startSite(contextOptions = desktop) {
    const server = await startServer(siteFolder);
    const browser = await launchChromium({ serviceWorkers: 'block', ...contextOptions });
    return {
        url: server.url,
        context: browser.context,
        async open() {
            const page = await browser.context.newPage();
            page.on('pageerror', (error) => {
                throw error;
            });
            await page.goto(server.url);
            return page;
        },
        async close() {
            await browser.close();
            await server.close();
        },
    };
}

// The message that is open, as shown: its icon, title and text.
export async function shownMessage(page) {
    const dialog = page.getByRole('dialog');
    await dialog.waitFor();
    return dialog.evaluate((element) => ({
        icon: element.dataset.icon,
        title: element.querySelector('h2').textContent,
        text: element.querySelector('p').textContent,
    }));
}

export async function closeMessage(page) {
    await page.getByRole('dialog').getByRole('button', { name: 'OK' }).click();
    await page.getByRole('dialog').waitFor({ state: 'hidden' });
}

export const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export const valueOf = (page, id) => page.locator(`#${id}`).evaluate((element) => element.value);

// The answer a screen reader hears after a press of `button`, once it is there.
export async function answerOf(page, button) {
    const region = page.locator(`#${button}-antwoord`);
    await page.waitForFunction((element) => element.textContent !== '', await region.elementHandle());
    return region.textContent();
}
