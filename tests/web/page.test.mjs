// What the web page does beyond the shared tables: a runner's everyday computation, presses
// before the module has arrived, a module that cannot be loaded, a megabyte of digits, the answer
// for a screen reader, a held Enter, and the first field at start.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { desktop, engineCan } from '../../harness/web/browser.mjs';
import { answerIdOf, messageId } from '../../web/site/ids.js';
import { moduleFile } from '../../web/site/names.js';
import {
    answerOf,
    behaviourTables,
    closeMessage,
    fieldValue,
    fill,
    focusedId,
    isMessageOpen,
    messageOpens,
    pressCase,
    pressRow,
    shownMessage,
    siteFor,
    waitFor,
} from './site.mjs';

// The server's answer to the module: served, held back until released, or the connection cut.
let moduleAnswer = 'serve';
let releaseModule;
let moduleRequests = 0;
const site = siteFor({
    ...desktop,
    async intercept(request) {
        if (!request.url.endsWith(`/${moduleFile}`)) {
            return true;
        }
        moduleRequests += 1;
        if (moduleAnswer === 'serve') {
            return true;
        }
        if (moduleAnswer === 'cut') {
            request.socket.destroy();
            return false;
        }
        await new Promise((resolve) => {
            releaseModule = resolve;
        });
        return true;
    },
});

const { messages } = await behaviourTables();
const halfMarathon = await pressCase('speed half marathon in 1:45');
const anHour = await pressCase('speed 12 km 700 m in an hour');

test('a half marathon in 1:45 is 12,05 km/h, said in words for a screen reader', async () => {
    const page = await site.open();
    await pressRow(page, halfMarathon);
    assert.equal(await answerOf(page, halfMarathon.button), halfMarathon.answer);
    for (const [field, text] of Object.entries(halfMarathon.results)) {
        assert.equal(await fieldValue(page, field), text, field);
    }
    // The button is described by the answer, which is a polite live region.
    const described = await page.evaluateOn(`#${halfMarathon.button}`, (button) => {
        const region = document.getElementById(button.getAttribute('aria-describedby'));
        return [region.getAttribute('role'), region.textContent];
    });
    assert.deepEqual(described, ['status', halfMarathon.answer]);
});

// Runs in the page: from now on, each answer in words ("<region id>: <answer>") and each message
// shown ("message: <title> / <text>"), in turn, into `window.kadenzoHeard`.
function listenToAnswersAndMessages(dialogId) {
    window.kadenzoHeard = [];
    const dialog = document.getElementById(dialogId);
    const part = (attribute) => document.getElementById(dialog.getAttribute(attribute)).textContent;
    new MutationObserver(() => {
        if (dialog.open) {
            window.kadenzoHeard.push(`message: ${part('aria-labelledby')} / ${part('aria-describedby')}`);
        }
    }).observe(dialog, { attributes: true, attributeFilter: ['open'] });
    for (const region of document.querySelectorAll('main [role=status]')) {
        new MutationObserver(() => {
            if (region.textContent !== '') {
                window.kadenzoHeard.push(`${region.id}: ${region.textContent}`);
            }
        }).observe(region, { childList: true, characterData: true, subtree: true });
    }
}

test('presses before the module has arrived are answered in order once it comes, none lost or doubled', async () => {
    const failing = await pressCase('clock time km empty');
    const heard = (page) => page.evaluate(() => window.kadenzoHeard);
    const answer = (row) => `${answerIdOf(row.button)}: ${row.answer}`;
    const results = (page, row) => Promise.all(Object.keys(row.results).map((field) => fieldValue(page, field)));
    moduleAnswer = 'hold';
    try {
        const requestsBefore = moduleRequests;
        const page = await site.open();
        await page.evaluate(listenToAnswersAndMessages, messageId);
        // Each press takes the texts of its moment: the third types over the first's fields.
        for (const row of [anHour, failing, halfMarathon]) {
            await pressRow(page, row);
        }
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.deepEqual(await heard(page), []);
        releaseModule();
        await messageOpens(page);
        assert.deepEqual(await heard(page), [
            answer(anHour),
            `message: ${failing.message.title} / ${failing.message.text}`,
        ]);
        assert.deepEqual(await results(page, anHour), Object.values(anHour.results));
        await closeMessage(page);
        await waitFor(page, () => window.kadenzoHeard.length > 2);
        // Time for a press answered twice to show.
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.deepEqual((await heard(page)).slice(2), [answer(halfMarathon)]);
        assert.deepEqual(await results(page, halfMarathon), Object.values(halfMarathon.results));
        assert.equal(moduleRequests - requestsBefore, 1, 'downloads of the module');
    } finally {
        moduleAnswer = 'serve';
    }
});

test('a module that cannot be loaded gives a message in Dutch, and the next press loads it again', async () => {
    moduleAnswer = 'cut';
    const page = await site.open();
    try {
        await pressRow(page, halfMarathon);
        assert.deepEqual(await shownMessage(page), { icon: 'error', title: 'Kadenzo', text: messages.moduleNotLoaded });
        await closeMessage(page);
    } finally {
        moduleAnswer = 'serve';
    }
    await page.click(`#${halfMarathon.button}`);
    assert.equal(await answerOf(page, halfMarathon.button), halfMarathon.answer);
});

test('a held Enter presses once and leaves the message it opened open', async (t) => {
    if (!engineCan(t, 'keyPressesButton') || !engineCan(t, 'keyRepeat')) {
        return;
    }
    const page = await site.open();
    await page.click('#KlokTijdSec_3');
    await page.press('Tab');
    await page.keyDown('Enter');
    await messageOpens(page);
    await page.keyDown('Enter'); // the key repeating
    await page.keyUp('Enter');
    assert.equal(await isMessageOpen(page), true);
    assert.equal(await focusedId(page), '');
    await closeMessage(page);
});

test('Escape closes the message and the focus goes to the field at fault', async () => {
    const page = await site.open();
    const row = await pressCase('speed hours empty');
    await pressRow(page, row);
    await shownMessage(page);
    await page.press('Escape');
    await waitFor(page, (id) => document.activeElement?.id === id, row.focusAfter);
});

test('at start with a mouse the first field has the focus, its text selected', async () => {
    const page = await site.open();
    // Given once the page has first been drawn.
    await waitFor(page, () => document.activeElement !== document.body);
    const state = await page.evaluate(() => {
        const field = document.activeElement;
        return [field.id, field.selectionStart, field.selectionEnd];
    });
    assert.deepEqual(state, ['AfgelegdKM_0', 0, 1]);
    await page.type('7');
    assert.equal(await fieldValue(page, 'AfgelegdKM_0'), '7');
});

test('a megabyte of digits in a field without a limit is too large, and the page goes on', async () => {
    const page = await site.open();
    await fill(page, 'AfgelegdKM_1', '10');
    await page.evaluate(() => {
        document.getElementById('SnelheidVK_0').value = '7'.repeat(1 << 20);
    });
    await page.click('#BerKlokTijd');
    assert.deepEqual(await shownMessage(page), { icon: 'error', title: 'Kadenzo', text: messages.wholeKmhTooLarge });
    await closeMessage(page);
    await waitFor(page, () => document.activeElement?.id === 'SnelheidVK_0');
    const fiftyMinutes = await pressCase('clock time 50 minutes');
    await pressRow(page, fiftyMinutes);
    assert.equal(await answerOf(page, fiftyMinutes.button), fiftyMinutes.answer);
});

test('half a character left by a cut at the maximum length is dropped, the caret kept in place', async () => {
    const page = await site.open();
    // What a browser that cuts by UTF-16 units leaves behind: the first half of an emoji.
    const rows = [
        ['AfgelegdKM_0', '1\uD83D', 2, '1', 1],
        ['AfgelegdMtr_0', '\uDE00\u00e912', 1, '\u00e912', 0],
        ['AfgelegdMtr_1', '1\uD83D\uDE00', 3, '1\uD83D\uDE00', 3],
    ];
    for (const [field, value, caret, kept, caretAfter] of rows) {
        const shown = await page.evaluate(
            (id, text, at) => {
                const input = document.getElementById(id);
                input.value = text;
                input.setSelectionRange(at, at);
                input.dispatchEvent(new InputEvent('input', { inputType: 'insertText' }));
                return [input.value, input.selectionStart];
            },
            field,
            value,
            caret,
        );
        assert.deepEqual(shown, [kept, caretAfter], field);
    }
});
