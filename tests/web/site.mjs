// What the browser tests share: the built site served on 127.0.0.1 on a free port, one browser of
// the engine under test with a page of its own, the behaviour tables' presses made on it, and the
// page read as a user meets it.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after } from 'node:test';

import { desktop, engine } from '../../harness/web/browser.mjs';
import { patienceMs } from '../../harness/web/patience.mjs';
import { startServer } from '../../web/build/static_server.mjs';
import { messageId } from '../../web/site/ids.js';
import { workerFile } from '../../web/site/names.js';

export const siteFolder = process.env.KADENZO_SITE;

export async function readJson(variable) {
    const file = process.env[variable];
    try {
        return JSON.parse(await readFile(file, 'utf8'));
    } catch (error) {
        throw new Error(`${variable}=${file}: ${error.message}`);
    }
}

let description;
let tables;
// The window's description and the behaviour tables, each read at its first need, so that a
// script that needs neither (the screenshots) runs without them.
const descriptionRead = () => (description ??= readJson('KADENZO_DESCRIPTION'));
export const behaviourTables = () => (tables ??= readJson('KADENZO_WINDOW_BEHAVIOUR'));

// The message's words, from the window's description: its button's text and its icons' names.
export const messageWords = async () => (await descriptionRead()).message;

// A button as a user finds it: by its role and the name the shared table gives it.
export async function button(control) {
    return { role: 'button', name: (await behaviourTables()).accessibleNames[control].name };
}

// A press case of the tables, by its name, with the answer in words that a screen reader hears
// after it where the tables give one.
export async function pressCase(name) {
    const { presses, spokenAnswers } = await behaviourTables();
    const row = presses.find((press) => press.name === name);
    if (!row) {
        throw new Error(`no press case named ${name}`);
    }
    return { ...row, answer: spokenAnswers.find(({ press }) => press === name)?.answer };
}

// Types a press case into its section's fields, as a user does, and clicks its button.
export async function pressRow(page, row) {
    for (const [field, text] of Object.entries(row.typed)) {
        await fill(page, field, text);
    }
    await page.click(`#${row.button}`);
}

// The site in a browser of its own. Its service worker is refused unless `serviceWorker` is set:
// a page that a worker serves from its cache would not show what the server does. `intercept`
// sees each request first, as the server's option of that name.
export async function startSite({ serviceWorker = false, intercept = async () => true, ...options } = desktop) {
    let offline = false;
    const server = await startServer(siteFolder, {
        async intercept(request, response) {
            if (offline) {
                request.socket.destroy();
                return false;
            }
            if (!serviceWorker && new URL(request.url, 'http://localhost').pathname === `/${workerFile}`) {
                response.writeHead(404).end();
                return false;
            }
            return intercept(request, response);
        },
    });
    const browser = await engine.launch(options);
    if (engine.cannot.pageErrors) {
        // A TAP comment, so that the output says what was not checked.
        console.log(`# ${engine.name} cannot: ${engine.cannot.pageErrors}`);
    }
    return {
        url: server.url,
        // A fresh load of the page; no error of the previous one goes unnoticed.
        async open(path = '') {
            assert.deepEqual(browser.errors ?? [], [], 'the page threw');
            await browser.page.goto(`${server.url}${path}`);
            return browser.page;
        },
        // The server stops answering, as when the network is gone.
        setOffline(value) {
            offline = value;
        },
        browser,
        async close() {
            await browser.close();
            await server.close();
        },
    };
}

// The site for the tests around it, those of a file or of a `describe`: started with `options`
// (as `startSite`'s) at their first `open`, so that a test that its engine skips starts no browser,
// and closed after the last of them.
export function siteFor(options) {
    let started = null;
    const site = () => {
        started ??= startSite(options);
        return started;
    };
    after(async () => {
        await (await started?.catch(() => null))?.close();
    });
    return {
        open: async (path) => (await site()).open(path),
        setOffline: async (value) => (await site()).setOffline(value),
        browser: async () => (await site()).browser,
    };
}

// Waits until `fn`, run in the page with `args`, gives a true value, and returns that value.
export async function waitFor(page, fn, ...args) {
    const deadline = Date.now() + patienceMs;
    for (;;) {
        const value = await page.evaluate(fn, ...args);
        if (value) {
            return value;
        }
        if (Date.now() > deadline) {
            throw new Error(`waited in vain for ${fn}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Replaces a field's text by typing, as a user does: the text selected, then the keys.
export async function fill(page, id, text) {
    await page.click(`#${id}`);
    await page.evaluate((field) => document.getElementById(field).select(), id);
    if (text === '') {
        await page.press('Backspace');
    } else {
        await page.type(text);
    }
}

// Pastes `text` into a field with Control+V, its whole text selected first.
export async function paste(page, id, text) {
    await page.click(`#${id}`);
    await page.evaluate((field) => document.getElementById(field).select(), id);
    await pasteAtCaret(page, text);
}

// Pastes `text` with Control+V where the focused field's caret or selection is.
export async function pasteAtCaret(page, text) {
    assert.equal(await putOnClipboard(page, text), 'written');
    await page.press('Control+v');
}

// Puts `text` on the clipboard from the page, on a key that does nothing else there: the page may
// write to the clipboard only in answer to the user's input. Returns "written", or why not.
export async function putOnClipboard(page, text) {
    await page.evaluate((pasted) => {
        window.kadenzoClipboard = undefined;
        addEventListener(
            'keydown',
            (event) => {
                if (event.key === 'F2') {
                    window.kadenzoClipboard = navigator.clipboard.writeText(pasted).then(
                        () => 'written',
                        (error) => `not written: ${error}`,
                    );
                }
            },
            { capture: true, once: true },
        );
    }, text);
    await page.press('F2');
    return waitFor(page, () => window.kadenzoClipboard);
}

// The message's dialog and button are found here by their elements, not by role and name as a
// screen reader finds them: Firefox's lookup by role and name takes about 40 ms longer for every
// page it has loaded, and a table loads the page a hundred times. accessibility.test.mjs finds the
// message by its role and name.

// Runs in the page: the message as shown, or null when none is open: its title and text, the
// names of the icons shown, its buttons' texts, and whether it is modal.
export function messageOnPage(dialogId) {
    const dialog = document.getElementById(dialogId);
    if (!dialog.open) {
        return null;
    }
    return {
        title: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
        text: document.getElementById(dialog.getAttribute('aria-describedby')).textContent,
        icons: [...dialog.querySelectorAll('[role=img]')]
            .filter((icon) => icon.getBoundingClientRect().width > 0)
            .map((icon) => icon.getAttribute('aria-label')),
        buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
        modal: dialog.matches(':modal'),
    };
}

// The message that is open, read as `messageOnPage` reads it, or null; `icon` is "warning" or
// "error" where one icon of the message's is shown, else null.
export async function readMessage(page) {
    const shown = await page.evaluate(messageOnPage, messageId);
    if (!shown) {
        return null;
    }
    const { warningIcon, errorIcon } = await messageWords();
    const icons = { [warningIcon]: 'warning', [errorIcon]: 'error' };
    return { ...shown, icon: shown.icons.length === 1 ? icons[shown.icons[0]] : null };
}

// Waits until the message is open.
export const messageOpens = (page) => waitFor(page, (id) => document.getElementById(id).open, messageId);

// The message that is open, as shown: its icon, title and text.
export async function shownMessage(page) {
    await messageOpens(page);
    const shown = await readMessage(page);
    assert.equal(shown.icons.length, 1, `icons shown: ${shown.icons}`);
    return { icon: shown.icon, title: shown.title, text: shown.text };
}

// Closes the message with a click on its one button, the message's OK.
export async function closeMessage(page) {
    assert.deepEqual((await readMessage(page)).buttons, [(await messageWords()).button]);
    await page.click(`#${messageId} button`);
    await waitFor(page, (id) => !document.getElementById(id).open, messageId);
}

export const isMessageOpen = (page) => page.evaluate((id) => document.getElementById(id).open, messageId);

export const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export const fieldValue = (page, id) => page.evaluate((field) => document.getElementById(field).value, id);

// The answer a screen reader hears after a press of `button`: the button's description, once
// it is there.
export function answerOf(page, button) {
    return waitFor(
        page,
        (id) => document.getElementById(document.getElementById(id).getAttribute('aria-describedby')).textContent,
        button,
    );
}
