// A tap into a field on a touch screen selects the field's text, so that what the runner types
// replaces the preset: "10" typed into kilometres "0" is 10 km, not "01". A mouse click keeps
// placing the caret, as in the desktop programs.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { desktop, engineCan, phone } from '../../harness/web/browser.mjs';
import { fieldValue, siteFor } from './site.mjs';

describe('a tap on a touch screen', () => {
    const site = siteFor(phone);

    test('into a field with its preset, then typing, gives what was typed', async (t) => {
        if (!engineCan(t, 'touch')) {
            return;
        }
        const page = await site.open();
        for (const [field, typed] of [
            ['AfgelegdKM_0', '10'],
            ['KlokTijdMin_2', '49'],
            ['AfgelegdMtr_1', '195'],
        ]) {
            await page.tap(`#${field}`);
            await page.type(typed);
            assert.equal(await fieldValue(page, field), typed, field);
        }
    });

    test('into the field that has the focus places the caret, to correct one digit', async (t) => {
        if (!engineCan(t, 'touch')) {
            return;
        }
        const page = await site.open();
        await page.tap('#AfgelegdMtr_0');
        await page.type('123');
        await page.tap('#AfgelegdMtr_0');
        // Had the tap selected the text again, this would replace it.
        await page.type('4');
        assert.equal(await fieldValue(page, 'AfgelegdMtr_0'), '123');
    });
});

describe('a mouse click', () => {
    const site = siteFor(desktop);

    test('into a field places the caret after its text', async () => {
        const page = await site.open();
        await page.click('#KlokTijdHr_1');
        await page.type('1');
        assert.equal(await fieldValue(page, 'KlokTijdHr_1'), '01');
    });
});
