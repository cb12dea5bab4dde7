// The window behaviour tables that every front-end runs, generated as data from their one
// source: presses, spoken answers, maximum lengths, pasted texts, undo and redo, the focus cycle,
// which keys press a button, and the texts and captions at start. (The places, fonts and window size run in
// layout.test.mjs, the accessible names in accessibility.test.mjs.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { engine, engineCan } from '../../harness/web/browser.mjs';
import {
    answerOf,
    behaviourTables,
    closeMessage,
    fieldValue,
    fill,
    focusedId,
    isMessageOpen,
    paste,
    pasteAtCaret,
    pressCase,
    pressRow,
    shownMessage,
    siteFor,
    waitFor,
} from './site.mjs';

// Written by the native build: cmake --build --preset default --target window_behaviour_data.
const tables = await behaviourTables();

// A text of the tables: written out, or a character repeated, for the very long ones.
const textOf = (written) => (typeof written === 'string' ? written : written.repeat.repeat(written.count));

const site = siteFor();

describe('presses', () => {
    for (const row of tables.presses) {
        test(row.name, async () => {
            const page = await site.open();
            await pressRow(page, row);
            if (row.message) {
                assert.deepEqual(await shownMessage(page), row.message);
                await closeMessage(page);
            } else {
                await answerOf(page, row.button);
                assert.equal(await isMessageOpen(page), false);
            }
            // The field at fault, its text selected, or else the button keeps the focus.
            const focus = row.focusAfter ?? row.button;
            await waitFor(page, (id) => document.activeElement?.id === id, focus);
            if (row.focusAfter) {
                const selection = await page.evaluate((id) => {
                    const field = document.getElementById(id);
                    return { start: field.selectionStart, end: field.selectionEnd, length: field.value.length };
                }, focus);
                assert.deepEqual(selection, { start: 0, end: selection.length, length: selection.length });
            }
            for (const [field, text] of Object.entries(row.inputsAfter)) {
                assert.equal(await fieldValue(page, field), text, field);
            }
            for (const [field, text] of Object.entries(row.results)) {
                assert.equal(await fieldValue(page, field), text, field);
            }
        });
    }
});

describe('spoken answers', () => {
    for (const { press } of tables.spokenAnswers) {
        test(press, async () => {
            const page = await site.open();
            const row = await pressCase(press);
            await pressRow(page, row);
            assert.equal(await answerOf(page, row.button), row.answer);
        });
    }
});

describe('maximum lengths when typing', () => {
    // Beyond the Basic Multilingual Plane: an emoji.
    const astral = /[\u{10000}-\u{10FFFF}]/u;
    for (const row of tables.maximumLengths) {
        test(row.name, async (t) => {
            if (astral.test(row.typed) && !engineCan(t, 'typeAstral')) {
                return;
            }
            const page = await site.open();
            await fill(page, row.field, '');
            await page.type(row.typed);
            assert.equal(await fieldValue(page, row.field), row.kept);
        });
    }
});

describe('pasted texts', () => {
    for (const row of [...tables.maximumLengths, ...tables.pastedLengths]) {
        test(row.name, async (t) => {
            const page = await site.open();
            await paste(page, row.field, textOf(row.pasted ?? row.typed));
            let kept = textOf(row.kept);
            if (engine.fieldLength < kept.length) {
                t.diagnostic(`${engine.name} keeps at most ${engine.fieldLength} characters in a text field`);
                kept = kept.slice(0, engine.fieldLength);
            }
            const value = await fieldValue(page, row.field);
            assert.equal(value.length, kept.length);
            assert.ok(value === kept, `${row.field} holds ${JSON.stringify(value.slice(0, 40))}`);
        });
    }
});

describe('undo and redo', () => {
    // The keys of the browsers on Linux, where these tests run: redo is Control+Shift+Z.
    const keys = {
        selectAll: 'Control+a',
        selectLeft: 'Shift+ArrowLeft',
        delete: 'Delete',
        undo: 'Control+z',
        redo: 'Control+Shift+z',
    };
    for (const row of tables.undoRedo) {
        test(row.name, async () => {
            const page = await site.open();
            const places = tables.inputLimits[row.field];
            // Emptied by the page's script, as a press rewrites a field: no undo brings back the
            // text it held at start.
            await page.click(`#${row.field}`);
            await page.evaluate((id) => {
                document.getElementById(id).value = '';
            }, row.field);
            for (const [index, step] of row.steps.entries()) {
                if (step.action === 'type') {
                    await page.type(step.text);
                } else if (step.action === 'paste') {
                    await pasteAtCaret(page, step.text);
                } else {
                    await page.press(keys[step.action]);
                }
                const value = await fieldValue(page, row.field);
                const where = `step ${index + 1}: ${JSON.stringify(value)}`;
                assert.ok(places === null || value.length <= places, where);
                assert.ok(
                    [...value].every((character) => row.entered.includes(character)),
                    where,
                );
            }
        });
    }
});

describe('focus cycle', () => {
    for (const [direction, key] of [
        ['forward', 'Tab'],
        ['backward', 'Shift+Tab'],
    ]) {
        test(direction, async () => {
            const page = await site.open();
            await page.click(`#${tables.focusCycle.start}`);
            const visited = [];
            for (let step = 0; step < tables.focusCycle[direction].length; step += 1) {
                await page.press(key);
                visited.push(await focusedId(page));
            }
            assert.deepEqual(visited, tables.focusCycle[direction]);
        });
    }
});

describe('keys on buttons and fields', () => {
    // The DOM's names of the keys the tables name; the keypad's Enter is Enter to a driver.
    const keyNames = { Return: 'Enter', Enter: 'Enter', Space: 'Space', Escape: 'Escape' };
    for (const row of tables.buttonKeys) {
        test(row.name, async (t) => {
            if (row.presses && !engineCan(t, 'keyPressesButton')) {
                return;
            }
            const page = await site.open();
            // Onto the control as a user would: a field by a click, a button by Tab from the field
            // before it (a click would press it).
            const stops = tables.focusCycle.forward;
            if (
                stops.includes(row.focus) &&
                (await page.evaluate((id) => document.getElementById(id).tagName, row.focus)) === 'BUTTON'
            ) {
                await page.click(`#${stops[stops.indexOf(row.focus) - 1]}`);
                await page.press('Tab');
            } else {
                await page.click(`#${row.focus}`);
            }
            assert.equal(await focusedId(page), row.focus);
            await page.evaluate(() => {
                window.pressCount = 0;
                for (const button of document.querySelectorAll('main button')) {
                    button.addEventListener('click', () => {
                        window.pressCount += 1;
                    });
                }
            });
            await page.press(keyNames[row.key]);
            if (row.message) {
                assert.deepEqual(await shownMessage(page), row.message);
                await closeMessage(page);
                await waitFor(page, (id) => document.activeElement?.id === id, row.focus);
            } else {
                assert.equal(await isMessageOpen(page), false);
                assert.equal(await focusedId(page), row.focus);
            }
            assert.equal(await page.evaluate(() => window.pressCount), row.presses ? 1 : 0);
        });
    }
});

describe('at start', () => {
    test('texts', async () => {
        const page = await site.open();
        for (const [field, text] of Object.entries(tables.startTexts)) {
            assert.equal(await fieldValue(page, field), text, field);
        }
    });

    test('input limits', async () => {
        const page = await site.open();
        for (const [field, limit] of Object.entries(tables.inputLimits)) {
            const maxLength = await page.evaluate((id) => document.getElementById(id).maxLength, field);
            assert.equal(maxLength, limit ?? -1, field);
        }
    });

    test('captions', async () => {
        const page = await site.open();
        for (const [control, caption] of Object.entries(tables.captionsAtStart)) {
            // A frame's caption is its legend; a frame without one has none.
            const shown = await page.evaluate((id) => {
                const element = document.getElementById(id);
                return element.matches('fieldset, div')
                    ? (element.querySelector(':scope > legend')?.textContent ?? '')
                    : element.textContent;
            }, control);
            assert.equal(shown, caption, control);
        }
    });
});
