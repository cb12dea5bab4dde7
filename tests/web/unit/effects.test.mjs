// The effects' text form, as the module hands it to the page, read into the effects the page
// applies: one effect a line, its parts split by tabs, every text kept as it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parseEffects } from '../../../web/site/effects.js';

test('a result: the fields written, then the answer in words', () => {
    const text =
        'write\tBerSnelheidVK_4\t12\nwrite\tBerSnelheidAK_1\t05\ndescribe\tBerSnelheid\tSnelheid: 12,05 km per uur\n';
    assert.deepEqual(parseEffects(text), [
        { kind: 'write', control: 'BerSnelheidVK_4', text: '12' },
        { kind: 'write', control: 'BerSnelheidAK_1', text: '05' },
        { kind: 'describe', control: 'BerSnelheid', text: 'Snelheid: 12,05 km per uur' },
    ]);
});

test('a message keeps the blanks around its text; an empty answer stays an empty text', () => {
    const text =
        'describe\tBerKlokTijd\t\nmessage\twarning\tGegevens invoer fout\t Het aantal meters moet liggen tussen 0 en 999 \nselect\tAfgelegdMtr_1\n';
    assert.deepEqual(parseEffects(text), [
        { kind: 'describe', control: 'BerKlokTijd', text: '' },
        {
            kind: 'message',
            icon: 'warning',
            title: 'Gegevens invoer fout',
            text: ' Het aantal meters moet liggen tussen 0 en 999 ',
        },
        { kind: 'select', control: 'AfgelegdMtr_1' },
    ]);
});

test('a field written empty is still written', () => {
    assert.deepEqual(parseEffects('write\tSnelheidAK_0\t\n'), [{ kind: 'write', control: 'SnelheidAK_0', text: '' }]);
});

test('no effects at all', () => {
    assert.deepEqual(parseEffects(''), []);
});

test('an effect or an icon the page does not know is an error, not skipped', () => {
    assert.throws(() => parseEffects('write\tA\t1\nbeep\tBerSnelheid\n'), /unknown effect: beep\tBerSnelheid/);
    assert.throws(() => parseEffects('message\tquestion\tKadenzo\tZeker?\n'), /unknown icon/);
});
