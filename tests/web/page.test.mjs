// What the web page does beyond the shared tables: a runner's everyday computation, a press
// before the module has arrived, a module that cannot be loaded, a megabyte of digits, the answer
// for a screen reader, a held Enter, and the first field at start.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { answerOf, closeMessage, focusedId, shownMessage, startSite, valueOf } from './site.mjs';

let site;
before(async () => {
    site = await startSite();
});
after(() => site?.close());

async function typeSpeedInputs(page, texts) {
    const names = ['AfgelegdKM_0', 'AfgelegdMtr_0', 'KlokTijdHr_1', 'KlokTijdMin_2', 'KlokTijdSec_3'];
    for (const [i, name] of names.entries()) {
        await page.locator(`#${name}`).fill(texts[i]);
    }
}

const speedButton = (page) => page.getByRole('button', { name: 'Snelheid berekenen: bereken de snelheid' });

test('10 km 000 m in 0:49:45 is 12,06 km/h, said in words for a screen reader', async () => {
    const page = await site.open();
    await typeSpeedInputs(page, ['10', '000', '0', '49', '45']);
    await speedButton(page).click();
    assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,06 km per uur');
    assert.equal(await valueOf(page, 'BerSnelheidVK_4'), '12');
    assert.equal(await valueOf(page, 'BerSnelheidAK_1'), '06');
    // The button is described by the answer, which is a polite live region.
    const described = await speedButton(page).evaluate((button) => {
        const region = document.getElementById(button.getAttribute('aria-describedby'));
        return [region.getAttribute('role'), region.textContent];
    });
    assert.deepEqual(described, ['status', 'Snelheid: 12,06 km per uur']);
    await page.close();
});

test('a press before the module has arrived waits for it', async () => {
    let release;
    const arrived = new Promise((resolve) => {
        release = resolve;
    });
    await site.context.route('**/kadenzo.wasm', async (route) => {
        await arrived;
        await route.continue();
    });
    try {
        const page = await site.open();
        await typeSpeedInputs(page, ['12', '700', '1', '0', '0']);
        await speedButton(page).click();
        await page.waitForTimeout(300);
        assert.equal(await valueOf(page, 'BerSnelheidVK_4'), '0');
        release();
        assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,69 km per uur');
        await page.close();
    } finally {
        await site.context.unroute('**/kadenzo.wasm');
    }
});

test('a module that cannot be loaded gives a message in Dutch, and the next press loads it again', async () => {
    await site.context.route('**/kadenzo.wasm', (route) => route.abort('internetdisconnected'));
    const page = await site.open();
    try {
        await typeSpeedInputs(page, ['10', '000', '0', '49', '45']);
        await speedButton(page).click();
        assert.deepEqual(await shownMessage(page), {
            icon: 'error',
            title: 'Kadenzo',
            text: 'De rekenmodule kon niet worden geladen. Controleer de verbinding en probeer het opnieuw.',
        });
        await closeMessage(page);
    } finally {
        await site.context.unroute('**/kadenzo.wasm');
    }
    await speedButton(page).click();
    assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,06 km per uur');
    await page.close();
});

test('a held Enter presses once and leaves the message it opened open', async () => {
    const page = await site.open();
    await speedButton(page).focus();
    await page.keyboard.down('Enter');
    await page.getByRole('dialog').waitFor();
    await page.keyboard.down('Enter'); // the key repeating
    await page.keyboard.up('Enter');
    assert.equal(await page.getByRole('dialog').isVisible(), true);
    assert.equal(await focusedId(page), '');
    await closeMessage(page);
    await page.close();
});

test('Escape closes the message and the focus goes to the field at fault', async () => {
    const page = await site.open();
    await typeSpeedInputs(page, ['10', '0', '', '50', '0']);
    await speedButton(page).click();
    await shownMessage(page);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'KlokTijdHr_1');
    await page.close();
});

test('at start on a desktop the first field has the focus, its text selected', async () => {
    const page = await site.open();
    const state = await page.evaluate(() => {
        const field = document.activeElement;
        return [field.id, field.selectionStart, field.selectionEnd];
    });
    assert.deepEqual(state, ['AfgelegdKM_0', 0, 1]);
    await page.keyboard.type('7');
    assert.equal(await valueOf(page, 'AfgelegdKM_0'), '7');
    await page.close();
});

test('a megabyte of digits in a field without a limit is too large, and the page goes on', async () => {
    const page = await site.open();
    const clockTimeButton = page.getByRole('button', { name: 'Kloktijd berekenen: bereken de kloktijd' });
    await page.locator('#AfgelegdKM_1').fill('10');
    await page.locator('#SnelheidVK_0').fill('7'.repeat(1 << 20));
    await clockTimeButton.click();
    assert.deepEqual(await shownMessage(page), {
        icon: 'error',
        title: 'Kadenzo',
        text: 'De invoer bij snelheid in hele km/uur is te groot om mee te rekenen.',
    });
    await closeMessage(page);
    await page.waitForFunction(() => document.activeElement?.id === 'SnelheidVK_0');
    await page.locator('#SnelheidVK_0').fill('12');
    await clockTimeButton.click();
    assert.equal(await answerOf(page, 'BerKlokTijd'), 'Kloktijd: 0 uur, 50 minuten, 0 seconden');
    await page.close();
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
        const shown = await page.locator(`#${field}`).evaluate(
            (input, [text, at]) => {
                input.value = text;
                input.setSelectionRange(at, at);
                input.dispatchEvent(new InputEvent('input', { inputType: 'insertText' }));
                return [input.value, input.selectionStart];
            },
            [value, caret],
        );
        assert.deepEqual(shown, [kept, caretAfter], field);
    }
    await page.close();
});
