// A field's text without halves of a character: a pair of surrogates is one whole character and
// stays, a surrogate alone is dropped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { wholeOnly } from '../../../web/site/whole_characters.js';

const emoji = '\u{1F600}'; // U+1F600, the surrogates D83D DE00
const high = '\uD83D';
const low = '\uDE00';

for (const [name, text, whole] of [
    ['digits stay', '12700', '12700'],
    ['a whole emoji stays', `1${emoji}2`, `1${emoji}2`],
    ['a high half cut off at the end goes', `12${high}`, '12'],
    ['a low half alone goes', `${low}12`, '12'],
    ['two halves the wrong way round are no character', `1${low}${high}2`, '12'],
    ['two emoji side by side stay', `${emoji}${emoji}`, `${emoji}${emoji}`],
    ['an empty text', '', ''],
]) {
    test(name, () => {
        assert.equal(wholeOnly(text), whole);
    });
}
