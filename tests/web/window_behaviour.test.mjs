// The window behaviour tables that every front-end runs, generated as data from their one
// source: presses, maximum lengths, pasted texts, the focus cycle, which keys press a button,
// and the texts and captions at start.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { answerOf, closeMessage, focusedId, readJson, shownMessage, startSite, valueOf } from './site.mjs';

// Written by the native build: cmake --build --preset default --target window_behaviour_data.
const tables = await readJson('KADENZO_WINDOW_BEHAVIOUR');
// The DOM's names of the keys the tables name.
const domKeys = { Return: 'Enter', Enter: 'Enter', Space: 'Space', Escape: 'Escape' };

// A text of the tables: written out, or a character repeated, for the very long ones.
const textOf = (written) =>
    typeof written === 'string' ? written : written.repeat.repeat(written.count);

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
            if (row.message) {
                assert.deepEqual(await shownMessage(page), row.message);
            } else {
                assert.equal(await page.getByRole('dialog').isVisible(), false);
            }
            await page.close();
        });
    }
});

describe('at start', () => {
    let page;
    before(async () => {
        page = await site.open();
    });

    test('texts', async () => {
        for (const [field, text] of Object.entries(tables.startTexts)) {
            assert.equal(await valueOf(page, field), text, field);
        }
    });

    test('input limits', async () => {
        for (const [field, limit] of Object.entries(tables.inputLimits)) {
            assert.equal(await page.locator(`#${field}`).evaluate((input) => input.maxLength), limit ?? -1, field);
        }
    });

    test('captions', async () => {
        for (const [control, caption] of Object.entries(tables.captionsAtStart)) {
            // A frame's caption is its legend; a frame without one has none.
            const shown = await page.locator(`#${control}`).evaluate((element) =>
                element.matches('.frame') ? (element.querySelector(':scope > legend')?.textContent ?? '') : element.textContent,
            );
            assert.equal(shown, caption, control);
        }
    });
});
