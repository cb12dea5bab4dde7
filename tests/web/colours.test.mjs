// The page's colours are the system's: in a light and a dark scheme, and in forced colours where
// the engine can emulate them, every colour the page paints is one of the CSS system colours as
// that engine resolves them in that scheme (the icons are pictures and not checked); the page
// follows the scheme, and the browser's bar with it; the results are legible (4.5 : 1) and told
// apart from the fields; the focus mark is visible (3 : 1) on a field and on a button. The
// contrasts measured are printed, per scheme and engine.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { desktop, engine, engineCan } from '../../harness/web/browser.mjs';
import { button, messageOpens, siteFor } from './site.mjs';

// "rgb(1, 2, 3)" or "rgba(1, 2, 3, 0.5)" as [r, g, b, alpha].
function parse(colour) {
    const parts = colour
        .match(/^rgba?\(([^)]*)\)$/)?.[1]
        .split(/[\s,/]+/)
        .filter(Boolean)
        .map(Number);
    assert.ok(parts && parts.length >= 3, `not a colour: ${colour}`);
    return [parts[0], parts[1], parts[2], parts[3] ?? 1];
}

// `top` painted over the opaque `bottom`.
function over(top, bottom) {
    const [r, g, b, a] = parse(top);
    const [R, G, B] = parse(bottom);
    return `rgb(${r * a + R * (1 - a)}, ${g * a + G * (1 - a)}, ${b * a + B * (1 - a)})`;
}

// WCAG 2.2's relative luminance and contrast ratio.
function luminance(colour) {
    const [r, g, b] = parse(colour).map((c) => c / 255);
    const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// Runs in the page: the system colours as this engine resolves them in this scheme, by name.
function systemColours() {
    const names = [
        'Canvas',
        'CanvasText',
        'ButtonFace',
        'ButtonText',
        'ButtonBorder',
        'Field',
        'FieldText',
        'GrayText',
        'Highlight',
        'HighlightText',
    ];
    const probe = document.createElement('i');
    document.body.append(probe);
    const colours = {};
    for (const name of names) {
        probe.style.setProperty('color', name);
        colours[name] = getComputedStyle(probe).color;
    }
    probe.remove();
    return colours;
}

// Runs in the page: each colour that an element of the page (or a frame's line, or the
// message's backdrop) paints, which is not a system colour; the icons excepted.
function ownColours(allowed) {
    const system = new Set(allowed);
    // Nothing painted: in forced colours Chromium keeps the colour of what it made transparent.
    const clear = (value) => /^rgba\(.*[,/]\s*0\)$/.test(value);
    const properties = [
        'color',
        'background-color',
        'border-top-color',
        'border-right-color',
        'border-bottom-color',
        'border-left-color',
        'outline-color',
    ];
    const found = [];
    const look = (element, pseudo, where) => {
        const style = getComputedStyle(element, pseudo);
        for (const property of properties) {
            const value = style.getPropertyValue(property);
            if (!system.has(value) && !clear(value)) {
                found.push(`${where} ${property} ${value}`);
            }
        }
        for (const shadow of style.boxShadow.match(/rgba?\([^)]*\)/g) ?? []) {
            if (!system.has(shadow) && !clear(shadow)) {
                found.push(`${where} box-shadow ${shadow}`);
            }
        }
        if (style.backgroundImage !== 'none') {
            found.push(`${where} background-image ${style.backgroundImage}`);
        }
    };
    for (const element of [document.documentElement, ...document.body.querySelectorAll('*')]) {
        if (element.closest('svg')) {
            continue;
        }
        const where = element.id || element.className || element.tagName;
        look(element, null, where);
        look(element, '::before', `${where}::before`);
    }
    const dialog = document.querySelector('dialog');
    if (dialog.open) {
        look(dialog, '::backdrop', 'dialog::backdrop');
    }
    return found;
}

// Runs in the page: an element's text colour and the opaque colour behind it, the page's face
// under whatever is translucent.
function colourPair(selector, property) {
    const element = document.querySelector(selector);
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
        layers.push(getComputedStyle(e).backgroundColor);
    }
    layers.push(getComputedStyle(document.documentElement).backgroundColor);
    return { colour: getComputedStyle(element).getPropertyValue(property), layers };
}

// The opaque colour that the layers (nearest first) show, on the page's face.
function shownBackground(layers, face) {
    return layers.reduceRight((below, layer) => over(layer, below), face);
}

const schemes = [
    { name: 'light', options: { colorScheme: 'light' } },
    { name: 'dark', options: { colorScheme: 'dark' } },
    { name: 'forced colours, light', options: { colorScheme: 'light', forcedColors: true }, forced: true },
    { name: 'forced colours, dark', options: { colorScheme: 'dark', forcedColors: true }, forced: true },
];

for (const { name, options, forced } of schemes) {
    describe(`${name} (${engine.name})`, () => {
        const site = siteFor({ ...desktop, ...options });
        let colours;
        const runs = (t) => !forced || engineCan(t, 'forcedColors');
        before(async () => {
            if (!forced || !engine.cannot.forcedColors) {
                colours = await (await site.open()).evaluate(systemColours);
            }
        });

        test('the page paints only system colours, the message and its backdrop included', async (t) => {
            if (!runs(t)) {
                return;
            }
            const page = await site.open();
            const allowed = Object.values(colours);
            assert.deepEqual(await page.evaluate(ownColours, allowed), []);
            await page.click(await button('BerSnelheid'));
            await messageOpens(page);
            // The pointer off the button, onto the message's text: Firefox paints a button under
            // the pointer in its own hover colours, which no page can name.
            const text = await page.evaluate(() => {
                const area = document.querySelector('dialog p').getBoundingClientRect();
                return { x: Math.floor(area.left + area.width / 2), y: Math.floor(area.top + area.height / 2) };
            });
            await page.clickAt(text.x, text.y);
            assert.deepEqual(await page.evaluate(ownColours, allowed), []);
        });

        test("the page follows the device's scheme, and the browser's bar with it", async (t) => {
            if (!runs(t)) {
                return;
            }
            const page = await site.open();
            const shown = await page.evaluate(() => ({
                face: getComputedStyle(document.body).backgroundColor,
                text: getComputedStyle(document.body).color,
                dark: matchMedia('(prefers-color-scheme: dark)').matches,
                bar: [...document.querySelectorAll('meta[name="theme-color"]')]
                    .filter((meta) => matchMedia(meta.media).matches)
                    .map((meta) => meta.content),
            }));
            assert.equal(shown.dark, options.colorScheme === 'dark');
            assert.deepEqual([shown.face, shown.text], [colours.Canvas, colours.CanvasText]);
            const faceIsDark = luminance(shown.face) < luminance(shown.text);
            if (!forced) {
                assert.equal(faceIsDark, shown.dark, `face ${shown.face}, text ${shown.text}`);
            }
            assert.equal(shown.bar.length, 1, 'one theme colour for the scheme');
            const bar = shown.bar[0]
                .match(/^#(..)(..)(..)$/)
                .slice(1)
                .map((hex) => Number.parseInt(hex, 16));
            assert.equal(luminance(`rgb(${bar})`) < 0.18, shown.dark, `bar ${shown.bar[0]}`);
        });

        test('the results are legible and told apart from the fields', async (t) => {
            if (!runs(t)) {
                return;
            }
            const page = await site.open();
            const face = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
            const looks = await page.evaluate(() =>
                ['output', 'input'].map((selector) => {
                    const style = getComputedStyle(document.querySelector(selector));
                    return { line: style.borderTopStyle, width: style.borderTopWidth, colour: style.borderTopColor };
                }),
            );
            const [result, field] = looks;
            const text = await page.evaluate(colourPair, 'output', 'color');
            const ground = shownBackground(text.layers, over(face, colours.Canvas));
            const resultContrast = contrast(over(text.colour, ground), ground);
            const line = contrast(over(result.colour, ground), ground);
            console.log(
                `# ${engine.name}, ${name}: result text ${text.colour} on ${ground}, ${resultContrast.toFixed(2)} : 1; ` +
                    `its ${result.line} line ${line.toFixed(2)} : 1, a field's ${field.line}`,
            );
            assert.ok(resultContrast >= 4.5, `result text ${resultContrast.toFixed(2)} : 1`);
            assert.notEqual(result.line, field.line);
            assert.notEqual(result.width, '0px');
            assert.ok(line >= 2, `the result's line ${line.toFixed(2)} : 1`);
            // Every result alike, and every field.
            const kinds = await page.evaluate(() =>
                ['output', 'input'].map(
                    (selector) =>
                        new Set(
                            [...document.querySelectorAll(selector)].map((e) => {
                                const s = getComputedStyle(e);
                                return `${s.color} ${s.backgroundColor} ${s.borderTopStyle}`;
                            }),
                        ).size,
                ),
            );
            assert.deepEqual(kinds, [1, 1]);
        });

        test('the message is legible', async (t) => {
            if (!runs(t)) {
                return;
            }
            const page = await site.open();
            await page.click(await button('BerSnelheid'));
            await messageOpens(page);
            for (const selector of ['dialog h2', 'dialog p']) {
                const text = await page.evaluate(colourPair, selector, 'color');
                const ground = shownBackground(text.layers, colours.Canvas);
                const ratio = contrast(over(text.colour, ground), ground);
                assert.ok(ratio >= 4.5, `${selector}: ${ratio.toFixed(2)} : 1`);
            }
        });

        test('the focus mark is visible on a field and on a button', async (t) => {
            if (!runs(t) || !engineCan(t, 'focusVisible')) {
                return;
            }
            const page = await site.open();
            await page.click('#SnelheidAK_0');
            const marks = [];
            for (const id of ['SnelheidAK_0', 'BerKlokTijd']) {
                if (id === 'BerKlokTijd') {
                    await page.press('Tab');
                }
                assert.equal(await page.evaluate(() => document.activeElement.id), id);
                const mark = await page.evaluate(() => {
                    const style = getComputedStyle(document.activeElement);
                    return { style: style.outlineStyle, width: Number.parseFloat(style.outlineWidth) };
                });
                const { colour, layers } = await page.evaluate(colourPair, `#${id}`, 'outline-color');
                // The mark stands outside the control, on its frame's face.
                const ground = shownBackground(layers.slice(1), colours.Canvas);
                const ratio = contrast(over(colour, ground), ground);
                marks.push(`${id} ${ratio.toFixed(2)} : 1`);
                assert.notEqual(mark.style, 'none', id);
                assert.ok(mark.width >= 2, `${id}: ${mark.width} px`);
                assert.ok(ratio >= 3, `${id}: ${ratio.toFixed(2)} : 1`);
            }
            console.log(`# ${engine.name}, ${name}: focus mark ${marks.join(', ')}`);
        });
    });
}
