// Where the controls stand. At desktop size the window has its size and each of the 48 controls
// its place and font as the behaviour tables give them (in pixels at 96 dots per inch, which are
// CSS pixels), and a result too long for its box stays inside it; on a phone, upright or sideways, nothing scrolls sideways, is cut off
// or overlaps, a result box fits its text, and every field and button is large enough to touch;
// so too at 200 % text on a screen 320 CSS pixels wide.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { desktop, engineCan, phone } from '../../harness/web/browser.mjs';
import { behaviourTables, button, messageOpens, pressCase, pressRow, siteFor, waitFor } from './site.mjs';

// Written by the native build, like the other behaviour tables.
const tables = await behaviourTables();

// Each control's rectangle from the window's corner, by id.
function shownPlaces(page, ids) {
    return page.evaluate((names) => {
        const window = document.querySelector('main').getBoundingClientRect();
        return names.map((name) => {
            const box = document.getElementById(name).getBoundingClientRect();
            return { left: box.left - window.left, top: box.top - window.top, width: box.width, height: box.height };
        });
    }, ids);
}

// The longest result the window's fields allow: 99.999 km at 0.01 km/h takes 9999 hours.
const mostHours = await pressCase('clock time the most hours');
async function pressForTheMostHours(page) {
    await pressRow(page, mostHours);
    await waitFor(
        page,
        (results) => Object.entries(results).every(([id, text]) => document.getElementById(id).value === text),
        mostHours.results,
    );
}

describe('desktop', () => {
    const site = siteFor(desktop);

    test('the window has its size and its caption', async () => {
        const page = await site.open();
        const window = await page.evaluate(() => document.querySelector('main').getBoundingClientRect().toJSON());
        assert.deepEqual([window.width, window.height], [tables.window.clientWidth, tables.window.clientHeight]);
        assert.equal(await page.evaluate(() => document.title), tables.window.caption);
    });

    test('all 48 controls stand where the tables put them', async () => {
        const page = await site.open();
        const names = Object.keys(tables.places);
        const shown = await shownPlaces(page, names);
        const misplaced = [];
        names.forEach((name, i) => {
            const expected = tables.places[name];
            if (Object.keys(expected).some((side) => Math.abs(shown[i][side] - expected[side]) > 0.01)) {
                misplaced.push(`${name}: ${JSON.stringify(shown[i])}, not ${JSON.stringify(expected)}`);
            }
        });
        assert.deepEqual(misplaced, []);
        assert.equal(names.length, 48);
    });

    test('the title line is the heading, each section title a heading below it', async () => {
        const page = await site.open();
        const ids = await page.idsOf({ role: 'heading' });
        const headings = await page.evaluate(
            (names) =>
                names.map(
                    (name) => `${document.getElementById(name).tagName} ${document.getElementById(name).textContent}`,
                ),
            ids,
        );
        assert.deepEqual(headings, [
            'H1 Bereken de snelheid/tijd bij een afgelegde afstand.',
            'H2 Bereken de snelheid behorend bij een tijd over een afstand.',
            'H2 Bereken de kloktijd behorend bij een snelheid over een afstand.',
        ]);
    });

    test('a result too long for its box is cut at its edge, not drawn over the label beside it', async () => {
        const page = await site.open();
        const before = await page.screenshot('#Label5_5'); // "hr", right of the hours
        await pressForTheMostHours(page);
        const hours = await page.evaluate(() => {
            const box = document.getElementById('BerKlokTijdHr_0');
            return box.scrollWidth > box.clientWidth;
        });
        assert.ok(hours, 'the text is wider than its box');
        assert.ok((await page.screenshot('#Label5_5')).equals(before));
    });

    test("the window's and every control's font are the tables'", async () => {
        const page = await site.open();
        const { face, window, controls } = tables.fonts;
        // points × 96 / 72 CSS pixels; the face first, its stand-ins after it
        const css = ({ points, bold }) => ({ size: `${(points * 96) / 72}px`, weight: bold ? '700' : '400', face });
        const expected = { main: css(window) };
        for (const [name, font] of Object.entries(controls)) {
            expected[`#${name}`] = css(font);
        }
        const shown = await page.evaluate(
            (selectors) =>
                Object.fromEntries(
                    selectors.map((selector) => {
                        const style = getComputedStyle(document.querySelector(selector));
                        const first = style.fontFamily.split(',')[0].trim().replace(/^"|"$/g, '');
                        return [selector, { size: style.fontSize, weight: style.fontWeight, face: first }];
                    }),
                ),
            Object.keys(expected),
        );
        assert.deepEqual(shown, expected);
        assert.equal(Object.keys(controls).length, 48);
    });
});

// The controls that stand outside the screen, or whose content does not fit them.
function cutOff(page) {
    return page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const controls = [...document.querySelectorAll('main [id]')].filter((e) => e.getAttribute('role') !== 'status');
        return {
            scrollWidth: document.documentElement.scrollWidth,
            width,
            cut: controls
                .filter((e) => {
                    const box = e.getBoundingClientRect();
                    return box.left < 0 || box.right > width || e.scrollWidth > e.clientWidth + 1;
                })
                .map((e) => e.id),
        };
    });
}

function overlapping(page) {
    return page.evaluate(() => {
        const leaves = [...document.querySelectorAll('main :is(h1, h2, span, input, output, button, legend)')];
        const boxes = leaves.map((e) => [e.id || e.textContent, e.getBoundingClientRect()]);
        const pairs = [];
        boxes.forEach(([a, p], i) => {
            for (const [b, q] of boxes.slice(i + 1)) {
                if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) {
                    pairs.push(`${a} / ${b}`);
                }
            }
        });
        return pairs;
    });
}

// Touch targets smaller than 44 CSS pixels either way.
function tooSmallToTouch(page, selector) {
    return page.evaluate(
        (targets) =>
            [...document.querySelectorAll(targets)]
                .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
                .filter(([, box]) => box.width < 44 || box.height < 44)
                .map(([name, box]) => `${name} ${box.width} × ${box.height}`),
        selector,
    );
}

// The phone upright, one just below the desktop layout, and a phone held sideways, which is
// wider than the window but still a touch screen.
const phoneSizes = [
    { width: 360, height: 740 },
    { width: 412, height: 915 },
    { width: 659, height: 800 },
    { width: 844, height: 390, sideways: true },
];

for (const { sideways, ...viewport } of phoneSizes) {
    describe(`phone ${viewport.width} × ${viewport.height}`, () => {
        const site = siteFor({ ...phone, viewport });
        // Held sideways, only the kind of pointer tells a phone from a desktop.
        const canShow = (t) => !sideways || engineCan(t, 'coarsePointer');

        test('nothing scrolls sideways or is cut off', async (t) => {
            if (!canShow(t)) {
                return;
            }
            const outside = await cutOff(await site.open());
            assert.ok(outside.scrollWidth <= outside.width, `${outside.scrollWidth} > ${outside.width}`);
            assert.deepEqual(outside.cut, []);
        });

        test('no two controls overlap', async (t) => {
            if (!canShow(t)) {
                return;
            }
            assert.deepEqual(await overlapping(await site.open()), []);
        });

        test('every field and button is large enough to touch, and all text 16 px or more', async (t) => {
            if (!canShow(t)) {
                return;
            }
            const page = await site.open();
            assert.deepEqual(await tooSmallToTouch(page, 'main input, main button'), []);
            const small = await page.evaluate(() =>
                [...document.querySelectorAll('input, output, main button')]
                    .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16)
                    .map((e) => e.id),
            );
            assert.deepEqual(small, []);
        });

        test("the message's OK is large enough to touch", async (t) => {
            if (!canShow(t)) {
                return;
            }
            const page = await site.open();
            await page.click(await button('BerSnelheid'));
            await messageOpens(page);
            assert.deepEqual(await tooSmallToTouch(page, 'dialog button'), []);
        });

        test('a result of 9999 hours fits its box, beside its label', async (t) => {
            if (!canShow(t)) {
                return;
            }
            const page = await site.open();
            await pressForTheMostHours(page);
            assert.deepEqual((await cutOff(page)).cut, []);
            assert.deepEqual(await overlapping(page), []);
        });

        test('number fields bring up a numeric keyboard', async () => {
            const page = await site.open();
            const modes = await page.evaluate(() => [...document.querySelectorAll('input')].map((i) => i.inputMode));
            assert.equal(modes.length, 9);
            assert.ok(modes.every((mode) => mode === 'numeric'));
        });

        test('the sections follow each other, the clock time below the speed', async () => {
            const page = await site.open();
            const box = (name) => page.evaluateOn({ role: 'group', name }, (e) => e.getBoundingClientRect().toJSON());
            const speed = await box('Snelheid berekenen');
            const clockTime = await box('Kloktijd berekenen');
            assert.ok(clockTime.y >= speed.y + speed.height);
        });

        test('no field has the focus at start, which would open the keyboard', async (t) => {
            if (!engineCan(t, 'coarsePointer')) {
                return;
            }
            const page = await site.open();
            assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
        });
    });
}

// The runner's text size: at 200 % and 320 CSS pixels wide (the reflow case of WCAG 2.2, 1.4.10)
// the touch layout's text is twice as large and still nothing overlaps, is cut off or scrolls
// sideways, and the message's OK stays large enough to touch; the desktop keeps the window's table.
describe('text at 200 % on a phone', () => {
    const site = siteFor({ ...phone, viewport: { width: 320, height: 640 }, textSize: 2 });

    test('a phone of 320 CSS pixels shows every text twice as large, and nothing overlaps or is cut', async (t) => {
        if (!engineCan(t, 'textSize')) {
            return;
        }
        const page = await site.open();
        const sizes = await page.evaluate(() =>
            Object.fromEntries(
                ['#AfgelegdKM_0', '#BerSnelheidVK_4', '#BerSnelheid', '#Label4_0', 'legend'].map((selector) => [
                    selector,
                    getComputedStyle(document.querySelector(selector)).fontSize,
                ]),
            ),
        );
        // Twice the sizes at 100 %: 16 px for fields and buttons, 13 px for a unit label (its
        // 9.75 points) and 11 px for a frame's caption (8.25 points).
        assert.deepEqual(sizes, {
            '#AfgelegdKM_0': '32px',
            '#BerSnelheidVK_4': '32px',
            '#BerSnelheid': '32px',
            '#Label4_0': '26px',
            legend: '22px',
        });
        const outside = await cutOff(page);
        assert.ok(outside.scrollWidth <= outside.width, `${outside.scrollWidth} > ${outside.width}`);
        assert.deepEqual(outside.cut, []);
        assert.deepEqual(await overlapping(page), []);
        assert.deepEqual(await tooSmallToTouch(page, 'main input, main button'), []);
        await pressForTheMostHours(page);
        assert.deepEqual((await cutOff(page)).cut, []);
        assert.deepEqual(await overlapping(page), []);
        await page.click(await button('BerSnelheid'));
        await messageOpens(page);
        assert.deepEqual(await tooSmallToTouch(page, 'dialog button'), []);
        const dialog = await page.evaluate(() => {
            const box = document.querySelector('dialog').getBoundingClientRect();
            return { left: box.left, right: box.right, width: document.documentElement.clientWidth };
        });
        assert.ok(dialog.left >= 0 && dialog.right <= dialog.width, JSON.stringify(dialog));
    });
});

describe('text at 200 % on a desktop', () => {
    const site = siteFor({ ...desktop, textSize: 2 });

    test("the desktop keeps the window's places", async (t) => {
        if (!engineCan(t, 'textSize')) {
            return;
        }
        const page = await site.open();
        const names = Object.keys(tables.places);
        const shown = await shownPlaces(page, names);
        const misplaced = names.filter((name, i) =>
            Object.keys(tables.places[name]).some(
                (side) => Math.abs(shown[i][side] - tables.places[name][side]) > 0.01,
            ),
        );
        assert.deepEqual(misplaced, []);
    });
});
