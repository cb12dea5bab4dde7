// What writes the page from the window's description, on a description of two frames, a label and
// one section, whose places in pixels are worked out by hand: 15 twips to the pixel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { fontClass, layoutCss, layoutQueries, pageHtml, resolveLayoutQueries } from '../../../web/build/page.mjs';

const control = (fields) => ({
    container: null,
    left: 0,
    top: 0,
    width: 0,
    height: 0,
    points: 8.25,
    bold: false,
    text: '',
    role: 'none',
    maxLength: 0,
    accessibleName: '',
    heading: 0,
    ...fields,
});

const description = {
    title: 'Kadenzo',
    fontFace: 'MS Sans Serif',
    standInFontFace: 'Liberation Sans',
    twipsPerPixel: 15,
    clientWidth: 9000, // 600 px
    clientHeight: 4515, // 301 px
    splash: '#ececec',
    barLight: '#ffffff',
    barDark: '#121212',
    notLoadedText: 'Laden "mislukt" <nu>',
    message: { button: 'Goed', warningIcon: 'Let op', errorIcon: 'Mis & fout' },
    controls: [
        control({
            kind: 'frame',
            name: 'Frame1',
            left: 150,
            top: 75,
            width: 4500,
            height: 3000,
            accessibleName: 'Snelheid',
        }),
        control({ kind: 'frame', name: 'Frame2', left: 5, width: 100, height: 100 }),
        control({ kind: 'label', name: 'Label1', text: 'A & <b>', heading: 1, points: 12, bold: true }),
        control({
            kind: 'textBox',
            name: 'AfgelegdKM_0',
            container: 'Frame1',
            role: 'input',
            text: '0',
            maxLength: 2,
            accessibleName: 'kilometers',
        }),
        control({ kind: 'textBox', name: 'BerSnelheidVK_4', container: 'Frame1', role: 'result', text: '0' }),
        control({ kind: 'button', name: 'BerSnelheid', container: 'Frame1', text: 'Bereken' }),
    ],
    sections: [{ button: 'BerSnelheid', inputs: ['AfgelegdKM_0'], results: ['BerSnelheidVK_4'] }],
};

describe('the two layouts', () => {
    test('the window at its full width for a fine pointer or none; narrower or coarse, stacked', () => {
        assert.deepEqual(layoutQueries(description), {
            desktop: '(min-width: 600px) and (pointer: fine), (min-width: 600px) and (pointer: none)',
            touch: '(max-width: 599.98px), (pointer: coarse)',
        });
    });

    test("the style sheet's custom media become the queries", () => {
        const css = resolveLayoutQueries('@media (--touch) {a{}}\n@media (--desktop) {b{}}', description);
        assert.equal(
            css,
            '@media (max-width: 599.98px), (pointer: coarse) {a{}}\n' +
                '@media (min-width: 600px) and (pointer: fine), (min-width: 600px) and (pointer: none) {b{}}',
        );
    });

    test('a layout the page does not have is an error', () => {
        assert.throws(() => resolveLayoutQueries('@media (--tablet) {}', description), /unknown layout/);
    });
});

describe('the style', () => {
    const css = layoutCss(description);

    test('places in pixels, to four decimals at most', () => {
        assert.match(css, /#Frame1\{left:10px;top:5px;width:300px;height:200px\}/);
        assert.match(css, /#Frame2\{left:0\.3333px;top:0px;width:6\.6667px;height:6\.6667px\}/);
    });

    test("the window's face, with the face that stands in for it", () => {
        assert.match(css, /^:root\{--face:"MS Sans Serif", "Liberation Sans", Arial, Helvetica, sans-serif\}$/m);
    });

    test('the window size only at desktop size, the width as a limit always', () => {
        assert.match(css, /^\.window\{max-width:600px\}$/m);
        assert.match(css, /@media \(--desktop\) \{\n\.window\{width:600px;height:301px\}/);
    });

    test('one class a font', () => {
        assert.equal(fontClass({ points: 8.25, bold: false }), 'font-825');
        assert.equal(fontClass({ points: 12, bold: true }), 'font-1200b');
        assert.match(css, /^\.font-825\{font-size:8\.25pt;font-weight:400\}$/m);
        assert.match(css, /^\.font-1200b\{font-size:12pt;font-weight:700\}$/m);
        // Once for the window's sizes, and once in rem for the touch layout, which follows the
        // browser's text size.
        assert.equal(css.match(/\.font-825\{/g).length, 2);
        assert.match(css, /@media \(--touch\) \{\n(?:.*\n)*?\.font-825\{font-size:0\.6875rem\}$/m);
    });
});

describe('the markup', () => {
    const html = pageHtml(description, { css: 'p{}\n', summary: 'Snel & "goed"', script: 'go();\n' });

    test('controls nested in their frames, a named frame a fieldset', () => {
        assert.match(
            html,
            /<fieldset id="Frame1" aria-label="Snelheid" class="control frame font-825"><input id="AfgelegdKM_0"/,
        );
        assert.match(html, /<div id="Frame2" class="control frame font-825"><\/div>/);
    });

    test('an input field with its limit, a result an output, a heading at its level', () => {
        assert.match(html, /<input id="AfgelegdKM_0" aria-label="kilometers" [^>]*value="0" maxlength="2"/);
        assert.match(html, /<output id="BerSnelheidVK_4" class="control font-825">0<\/output>/);
        assert.match(html, /<h1 id="Label1" class="control label font-1200b">A &amp; &lt;b&gt;<\/h1>/);
    });

    test("a button knows its section and inputs, and is described by its answer's live region", () => {
        assert.match(
            html,
            /<button id="BerSnelheid" class="control font-825" type="button" data-section="0" data-inputs="AfgelegdKM_0" aria-describedby="BerSnelheid-antwoord">Bereken<\/button><p id="BerSnelheid-antwoord" class="answer" role="status"><\/p>/,
        );
    });

    test("the message's button and icons in the description's words", () => {
        assert.match(html, /<svg class="icon icon-warning" role="img" aria-label="Let op"/);
        assert.match(html, /<svg class="icon icon-error" role="img" aria-label="Mis &amp; fout"/);
        assert.match(html, /<button autofocus>Goed<\/button>/);
    });

    test('texts in attributes escaped', () => {
        assert.match(html, /<meta name="description" content="Snel &amp; &quot;goed&quot;">/);
        assert.match(html, /data-not-loaded="Laden &quot;mislukt&quot; &lt;nu&gt;"/);
    });

    test('a script that would end its element early is refused', () => {
        assert.throws(() => pageHtml(description, { css: '', summary: '', script: 'a = "</SCRIPT>";' }), /early/);
    });
});
