// A tap into a field on a touch screen selects the field's text, so that what the runner types
// replaces the preset: "10" typed into kilometres "0" is 10 km, not "01". A mouse click keeps
// placing the caret, as in the desktop programs.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { desktop, phone } from './chromium.mjs';
import { startSite, valueOf } from './site.mjs';

describe('a tap on a touch screen', () => {
    let site;
    before(async () => {
        site = await startSite(phone);
    });
    after(() => site?.close());

    test('into a field with its preset, then typing, gives what was typed', async () => {
        const page = await site.open();
        for (const [field, typed] of [
            ['AfgelegdKM_0', '10'],
            ['KlokTijdMin_2', '49'],
            ['AfgelegdMtr_1', '195'],
        ]) {
            await page.locator(`#${field}`).tap();
            await page.keyboard.type(typed);
            assert.equal(await valueOf(page, field), typed, field);
        }
        await page.close();
    });

    test('into the field that has the focus places the caret, to correct one digit', async () => {
        const page = await site.open();
        const field = page.locator('#AfgelegdMtr_0');
        await field.tap();
        await page.keyboard.type('123');
        const box = await field.boundingBox();
        await page.touchscreen.tap(box.x + box.width - 4, box.y + box.height / 2);
        await page.keyboard.type('4');
        assert.equal(await valueOf(page, 'AfgelegdMtr_0'), '123');
        await page.keyboard.press('Backspace');
        await page.keyboard.type('4');
        assert.equal(await valueOf(page, 'AfgelegdMtr_0'), '124');
        await page.close();
    });
});

test('a mouse click into a field places the caret after its text', async () => {
    const site = await startSite(desktop);
    try {
        const page = await site.open();
        await page.locator('#KlokTijdHr_1').click();
        await page.keyboard.type('1');
        assert.equal(await valueOf(page, 'KlokTijdHr_1'), '01');
        await page.close();
    } finally {
        await site.close();
    }
});
