// The window behaviour tables that every front-end runs, generated as data from their one
// source: presses, maximum lengths, pasted texts, the focus cycle, which keys press a button,
// and the texts at start.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { answerOf, closeMessage, focusedId, readJson, shownMessage, startSite, valueOf } from './site.mjs';

const tables = await readJson('KADENZO_WINDOW_BEHAVIOUR');
// The DOM's names of the keys the tables name.
const domKeys = { Return: 'Enter', Enter: 'Enter', Space: 'Space', Escape: 'Escape' };

// A text of the tables: written out, or a character repeated, for the very long ones.
const textOf = (spec) => (typeof spec === 'string' ? spec : spec.repeat.repeat(spec.count));

let site;
before(async () => {
    site = await startSite();
});
after(() => site?.close());

describe('presses', () => {
    for (const row of tables.presses) {
        test(row.name, async () => {
            const page = await site.open();
            for (const [field, text] of Object.entries(row.typed)) {
                await page.locator(`#${field}`).fill(text);
            }
            await page.locator(`#${row.button}`).click();
            if (row.message) {
                assert.deepEqual(await shownMessage(page), row.message);
                await closeMessage(page);
                if (row.focusAfter) {
                    await page.waitForFunction((id) => document.activeElement?.id === id, row.focusAfter);
                    const selection = await page.locator(`#${row.focusAfter}`).evaluate((field) => ({
                        start: field.selectionStart,
                        end: field.selectionEnd,
                        length: field.value.length,
                    }));
                    assert.deepEqual(selection, { start: 0, end: selection.length, length: selection.length });
                } else {
                    assert.equal(await focusedId(page), row.button);
                }
            } else {
                await answerOf(page, row.button);
                assert.equal(await page.getByRole('dialog').isVisible(), false);
            }
            for (const [field, text] of Object.entries(row.inputsAfter)) {
                assert.equal(await valueOf(page, field), text, field);
            }
            for (const [field, text] of Object.entries(row.results)) {
                assert.equal(await valueOf(page, field), text, field);
            }
            await page.close();
        });
    }
});

describe('maximum lengths when typing', () => {
    for (const row of tables.maximumLengths) {
        test(row.name, async () => {
            const page = await site.open();
            const field = page.locator(`#${row.field}`);
            await field.fill('');
            await field.pressSequentially(row.typed);
            assert.equal(await valueOf(page, row.field), row.kept);
            await page.close();
        });
    }
});

describe('pasted texts', () => {
    for (const row of tables.pastedLengths) {
        test(row.name, async () => {
            await site.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.url });
            const page = await site.open();
            await page.evaluate((text) => navigator.clipboard.writeText(text), textOf(row.pasted));
            const field = page.locator(`#${row.field}`);
            await field.fill('');
            await field.press('ControlOrMeta+V');
            const kept = textOf(row.kept);
            const value = await valueOf(page, row.field);
            assert.equal(value.length, kept.length);
            assert.ok(value === kept, `${row.field} holds ${JSON.stringify(value.slice(0, 40))}`);
            await page.close();
        });
    }
});

describe('focus cycle', () => {
    for (const [direction, key] of [['forward', 'Tab'], ['backward', 'Shift+Tab']]) {
        test(direction, async () => {
            const page = await site.open();
            await page.locator(`#${tables.focusCycle.start}`).focus();
            const visited = [];
            for (let step = 0; step < tables.focusCycle[direction].length; step += 1) {
                await page.keyboard.press(key);
                visited.push(await focusedId(page));
            }
            assert.deepEqual(visited, tables.focusCycle[direction]);
            await page.close();
        });
    }
});

describe('keys on buttons and fields', () => {
    for (const row of tables.buttonKeys) {
        test(row.name, async () => {
            const page = await site.open();
            await page.evaluate(() => {
                window.pressCount = 0;
                for (const button of document.querySelectorAll('button[data-section]')) {
                    button.addEventListener('click', () => {
                        window.pressCount += 1;
                    });
                }
            });
            await page.locator(`#${row.focus}`).focus();
            await page.keyboard.press(domKeys[row.key]);
            assert.equal(await page.evaluate(() => window.pressCount), row.presses ? 1 : 0);
            await page.close();
        });
    }
});

test('texts at start', async () => {
    const page = await site.open();
    for (const [field, text] of Object.entries(tables.startTexts)) {
        assert.equal(await valueOf(page, field), text, field);
    }
    await page.close();
});
