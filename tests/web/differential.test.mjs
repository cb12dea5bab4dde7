// The module against the native library: random presses of both sections, with digits, empty
// texts, junk, signs and long digit strings, must give byte for byte the same effects.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { pressThrough } from '../../web/site/module.js';

const presses = Number(process.env.KADENZO_DIFFERENTIAL_PRESSES ?? 100000);
const seed = Number(process.env.KADENZO_DIFFERENTIAL_SEED ?? 0x6b61647a);
const inputCounts = [5, 4];

// A small deterministic generator (mulberry32), so that a failing press can be made again.
function generator(state) {
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function textMaker(random) {
    const pick = (list) => list[Math.floor(random() * list.length)];
    const digits = (count) => Array.from({ length: count }, () => pick('0123456789')).join('');
    const makers = [
        () => digits(1 + Math.floor(random() * 3)),
        () => digits(1 + Math.floor(random() * 6)),
        () => '',
        () => pick([' ', '  ', '+', '-', '+-1', '--5', '5-', '1 000', '\t5', ' 12 ']),
        () => pick(['+', '-', ' ', '']) + digits(1 + Math.floor(random() * 5)) + pick(['', ' ', '  ']),
        () => pick(['32767', '32768', '-32768', '-32769', '99999', '100000', '0', '00', '000', '005', '010']),
        () => pick(['abc', 'x', '1.5', '1,5', '1e3', '0x10', '1:30', '1/2', 'inf', 'nan', 'é', '٣', '😀', '1😀', 'ß0']),
        () => '0'.repeat(Math.floor(random() * 400)) + digits(1 + Math.floor(random() * 4)),
        () => digits(300 + Math.floor(random() * 20)),
        () => pick(['1', '9', '17976931348623158', '2']) + digits(280 + Math.floor(random() * 40)),
    ];
    return () => pick(makers)();
}

function randomPresses(count) {
    const random = generator(seed);
    const makeText = textMaker(random);
    return Array.from({ length: count }, () => {
        const section = random() < 0.5 ? 0 : 1;
        return { section, texts: Array.from({ length: inputCounts[section] }, makeText) };
    });
}

const hex = (text) => (text === '' ? '-' : Buffer.from(text, 'utf8').toString('hex'));

test(`${presses} random presses give the same effects in the module as natively`, async () => {
    const all = randomPresses(presses);
    const native = spawnSync(process.env.KADENZO_PRESS_EFFECTS, {
        input: all.map(({ section, texts }) => `${[section, ...texts.map(hex)].join(' ')}\n`).join(''),
        maxBuffer: 1 << 30,
        encoding: 'utf8',
    });
    assert.equal(native.error, undefined, `the native press program: ${native.error}`);
    assert.equal(native.status, 0, native.stderr);

    const wasm = await readFile(path.join(process.env.KADENZO_SITE, 'kadenzo.wasm'));
    const { instance } = await WebAssembly.instantiate(wasm);
    const press = pressThrough(instance.exports);
    const nativeEffects = native.stdout.split('\n\n');
    assert.equal(nativeEffects.length, all.length + 1);
    // No field takes a sign, so every text a press writes is plain digits: never a negative time
    // or speed from a "-" the runner did not mean.
    const unsigned = /^write\t[^\t]+\t[0-9]+$/;
    const signedWrite = native.stdout.split('\n').find((line) => line.startsWith('write') && !unsigned.test(line));
    assert.equal(signedWrite, undefined);
    all.forEach(({ section, texts }, i) => {
        const fromModule = press(section, texts);
        if (fromModule !== `${nativeEffects[i]}\n`) {
            assert.fail(
                `press ${i} of section ${section} with ${JSON.stringify(texts)}:\n` +
                    `module:\n${fromModule}\nnative:\n${nativeEffects[i]}\n`,
            );
        }
    });
});
