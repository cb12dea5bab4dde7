// What the web page does beyond the shared tables: a runner's everyday computation, a press
// before the module has arrived, a module that cannot be loaded, a megabyte of digits, the answer
// for a screen reader, a held Enter, and the first field at start.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { engineCan } from './browser.mjs';
import {
    answerOf,
    button,
    closeMessage,
    fieldValue,
    fill,
    focusedId,
    isMessageOpen,
    shownMessage,
    startSite,
    waitFor,
} from './site.mjs';

// The server's answer to the module: served, held back until released, or the connection cut.
let moduleAnswer = 'serve';
let releaseModule;
let site;
before(async () => {
    site = await startSite({
        viewport: { width: 800, height: 600 },
        async intercept(request) {
            if (!request.url.endsWith('/kadenzo.wasm') || moduleAnswer === 'serve') {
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
});
after(() => site?.close());

async function typeSpeedInputs(page, texts) {
    const names = ['AfgelegdKM_0', 'AfgelegdMtr_0', 'KlokTijdHr_1', 'KlokTijdMin_2', 'KlokTijdSec_3'];
    for (const [i, name] of names.entries()) {
        await fill(page, name, texts[i]);
    }
}

const speedButton = await button('BerSnelheid');
const clockTimeButton = await button('BerKlokTijd');

test('10 km 000 m in 0:49:45 is 12,06 km/h, said in words for a screen reader', async () => {
    const page = await site.open();
    await typeSpeedInputs(page, ['10', '000', '0', '49', '45']);
    await page.click(speedButton);
    assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,06 km per uur');
    assert.equal(await fieldValue(page, 'BerSnelheidVK_4'), '12');
    assert.equal(await fieldValue(page, 'BerSnelheidAK_1'), '06');
    // The button is described by the answer, which is a polite live region.
    const described = await page.evaluateOn(speedButton, (button) => {
        const region = document.getElementById(button.getAttribute('aria-describedby'));
        return [region.getAttribute('role'), region.textContent];
    });
    assert.deepEqual(described, ['status', 'Snelheid: 12,06 km per uur']);
});

test('a press before the module has arrived waits for it', async () => {
    moduleAnswer = 'hold';
    try {
        const page = await site.open();
        await typeSpeedInputs(page, ['12', '700', '1', '0', '0']);
        await page.click(speedButton);
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(await fieldValue(page, 'BerSnelheidVK_4'), '0');
        releaseModule();
        assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,69 km per uur');
    } finally {
        moduleAnswer = 'serve';
    }
});

test('a module that cannot be loaded gives a message in Dutch, and the next press loads it again', async () => {
    moduleAnswer = 'cut';
    const page = await site.open();
    try {
        await typeSpeedInputs(page, ['10', '000', '0', '49', '45']);
        await page.click(speedButton);
        assert.deepEqual(await shownMessage(page), {
            icon: 'error',
            title: 'Kadenzo',
            text: 'De rekenmodule kon niet worden geladen. Controleer de verbinding en probeer het opnieuw.',
        });
        await closeMessage(page);
    } finally {
        moduleAnswer = 'serve';
    }
    await page.click(speedButton);
    assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,06 km per uur');
});

test('a held Enter presses once and leaves the message it opened open', async (t) => {
    if (!engineCan(t, 'keyPressesButton') || !engineCan(t, 'keyRepeat')) {
        return;
    }
    const page = await site.open();
    await page.click('#KlokTijdSec_3');
    await page.press('Tab');
    await page.keyDown('Enter');
    await waitFor(page, () => document.querySelector('dialog').open);
    await page.keyDown('Enter'); // the key repeating
    await page.keyUp('Enter');
    assert.equal(await isMessageOpen(page), true);
    assert.equal(await focusedId(page), '');
    await closeMessage(page);
});

test('Escape closes the message and the focus goes to the field at fault', async () => {
    const page = await site.open();
    await typeSpeedInputs(page, ['10', '0', '', '50', '0']);
    await page.click(speedButton);
    await shownMessage(page);
    await page.press('Escape');
    await waitFor(page, () => document.activeElement?.id === 'KlokTijdHr_1');
});

test('at start with a mouse the first field has the focus, its text selected', async () => {
    const page = await site.open();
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
    await page.click(clockTimeButton);
    assert.deepEqual(await shownMessage(page), {
        icon: 'error',
        title: 'Kadenzo',
        text: 'De invoer bij snelheid in hele km/uur is te groot om mee te rekenen.',
    });
    await closeMessage(page);
    await waitFor(page, () => document.activeElement?.id === 'SnelheidVK_0');
    await fill(page, 'SnelheidVK_0', '12');
    await page.click(clockTimeButton);
    assert.equal(await answerOf(page, 'BerKlokTijd'), 'Kloktijd: 0 uur, 50 minuten, 0 seconden');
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
