// The shared soak (tests/soak/) on the page, at desktop and at phone size: the native soak host
// makes random keys, pastes, clicks and taps and checks the page after each through the native
// form's effects, so that the module under test is not its own oracle; this file performs each
// event as real input through the engine's driver and reads the page back, a JSON line each way
// (tests/soak/soak_host.cpp says what they hold).
// Without KADENZO_SOAK_EVENTS each size runs for KADENZO_SOAK_SECONDS (30) seconds, longer only
// until it has reached every kind of event and outcome (at most eight times as long); with it,
// for that many events. KADENZO_SOAK_SEED chooses another run.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { describe, test } from 'node:test';

import { desktop, engine, phone } from '../../harness/web/browser.mjs';
import { readyMark } from '../../web/site/names.js';
import { messageWords, putOnClipboard, readMessage, siteFor, waitFor } from './site.mjs';

const seconds = Number(process.env.KADENZO_SOAK_SECONDS ?? 30);
const astral = /[\u{10000}-\u{10FFFF}]/u;

// The host takes and gives the window's texts as arrays of UTF-16 code units, so that half a
// character (a lone surrogate) arrives as it was sent.
const unitsOf = (text) => Array.from({ length: text.length }, (_, k) => text.charCodeAt(k));
const textOf = (units) => units.map((unit) => String.fromCharCode(unit)).join('');

// The key names of the events, as the adapters take them.
const keyNames = {
    Tab: 'Tab',
    Enter: 'Enter',
    Space: 'Space',
    Escape: 'Escape',
    Backspace: 'Backspace',
    Delete: 'Delete',
    Home: 'Home',
    End: 'End',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    A: 'a',
    C: 'c',
    X: 'x',
    Z: 'z',
    Y: 'y',
};

function combinationOf({ key, shift, ctrl, keypad }) {
    const name = key === 'Enter' && keypad && !engine.cannot.keypadEnter ? 'NumpadEnter' : keyNames[key];
    return [ctrl && 'Control', shift && 'Shift', name].filter(Boolean).join('+');
}

// Runs in the page: the window as the soak reads it. Waits a turn first, so that a press's
// effects, which follow its click in promises, are all applied.
async function readPage(textBoxes, buttons) {
    await new Promise((resolve) => setTimeout(resolve, 0));
    const focused = document.activeElement;
    return {
        texts: Object.fromEntries(textBoxes.map((id) => [id, document.getElementById(id).value])),
        // The soak host tells the table's controls from other elements.
        focus: !focused || focused === document.body ? null : focused.id || focused.localName,
        focusedTextSelected:
            focused instanceof HTMLInputElement &&
            focused.selectionStart === 0 &&
            focused.selectionEnd === focused.value.length,
        descriptions: buttons.map(
            (id) => document.getElementById(document.getElementById(id).getAttribute('aria-describedby')).textContent,
        ),
    };
}

// Runs in the page: a point of the control's part that is in the viewport (on a phone a frame can
// be taller than the screen), in the viewport's coordinates.
function pointIn(id, spotX, spotY) {
    const control = document.getElementById(id);
    control.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const area = control.getBoundingClientRect();
    const { clientWidth, clientHeight } = document.documentElement;
    const left = Math.max(0, Math.floor(area.left));
    const top = Math.max(0, Math.floor(area.top));
    const width = Math.min(clientWidth, Math.floor(area.right)) - left;
    const height = Math.min(clientHeight, Math.floor(area.bottom)) - top;
    return { x: left + (spotX % Math.max(1, width)), y: top + (spotY % Math.max(1, height)) };
}

function driverOf(browser, size) {
    const { page } = browser;
    const touch = size === phone && !engine.cannot.touch;
    const said = new Set();
    // What the engine's driver cannot do, said once in the output.
    const cannot = (need) => {
        if (!said.has(need)) {
            said.add(need);
            console.log(`# ${engine.name} cannot: ${engine.cannot[need]}`);
        }
    };
    if (size === phone && engine.cannot.touch) {
        cannot('touch');
    }
    // The button that the click reached is the one its click event went to: a tap may go to the
    // control nearest to it, as on a phone. A tap's click follows the tap as the engine's
    // gesture, not at once: this returns once the click has come, or after a while where nothing
    // takes one.
    async function at(x, y) {
        await page.evaluate(() => {
            window.kadenzoClicked = undefined;
            addEventListener(
                'click',
                (event) => {
                    window.kadenzoClicked = event.target.closest?.('button[data-section]')?.id ?? null;
                },
                { capture: true, once: true },
            );
        });
        await (touch ? page.tapAt(x, y) : page.clickAt(x, y));
        await page.evaluate(async () => {
            for (let turn = 0; turn < 50 && window.kadenzoClicked === undefined; turn += 1) {
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
        });
    }

    async function perform(event) {
        let hit = null;
        switch (event.kind) {
            case 'type':
                if (astral.test(event.text) && engine.cannot.typeAstral) {
                    cannot('typeAstral');
                } else {
                    await page.type(event.text);
                }
                break;
            case 'paste': {
                const written = await putOnClipboard(page, event.text);
                if (written !== 'written') {
                    return { problem: `the clipboard took no text: ${written}` };
                }
                await page.press('Control+v');
                break;
            }
            case 'click': {
                const point = await page.evaluate(pointIn, event.target, event.spotX, event.spotY);
                await at(point.x, point.y);
                hit = await page.evaluate(() => window.kadenzoClicked);
                break;
            }
            default:
                if (event.keypad && engine.cannot.keypadEnter) {
                    cannot('keypadEnter');
                }
                await page.press(combinationOf(event));
        }
        const shown = await readMessage(page);
        const ok = (await messageWords()).button;
        const message = shown && {
            title: shown.title,
            text: shown.text,
            icon: shown.icon,
            modalWithOk: shown.modal && shown.buttons.length === 1 && shown.buttons[0] === ok,
        };
        return { problem: '', hit, message };
    }

    // Returns once the dialog's close event has come: the page applies the press's remaining
    // effects, such as the selection of the field to correct, on that event, and a dialog no
    // longer open may not have had it yet.
    async function close(way) {
        await page.evaluate(() => {
            window.kadenzoClosed = false;
            document.querySelector('dialog').addEventListener(
                'close',
                () => {
                    window.kadenzoClosed = true;
                },
                { once: true },
            );
        });
        if (way === 'a click on OK') {
            const point = await page.evaluate(() => {
                const area = document.querySelector('dialog button').getBoundingClientRect();
                return { x: Math.floor(area.left + area.width / 2), y: Math.floor(area.top + area.height / 2) };
            });
            await at(point.x, point.y);
        } else {
            await page.press(way);
        }
        const closed = await page.evaluate(async () => {
            for (let turn = 0; turn < 100 && !window.kadenzoClosed; turn += 1) {
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
            return window.kadenzoClosed;
        });
        if (!closed) {
            await page.evaluate(() => document.querySelector('dialog').close());
            return { problem: `the message stayed open after ${way}` };
        }
        return { problem: '' };
    }

    return { perform, close };
}

async function soak(site, size, sizeName) {
    let host;
    try {
        const page = await site.open();
        await waitFor(page, (mark) => performance.getEntriesByName(mark).length > 0, readyMark);
        const { textBoxes, buttons } = await page.evaluate(() => ({
            textBoxes: [...document.querySelectorAll('main input, main output')].map((field) => field.id),
            buttons: [...document.querySelectorAll('button[data-section]')].map((button) => button.id),
        }));
        const options = process.env.KADENZO_SOAK_EVENTS
            ? []
            : ['--seconds', String(seconds), '--at-most', String(seconds * 8)];
        if (engine.cannot.keyPressesButton) {
            console.log(`# ${engine.name} cannot: ${engine.cannot.keyPressesButton}`);
            options.push('--no-key-presses');
        }
        host = spawn(process.env.KADENZO_SOAK_HOST, options, { stdio: ['pipe', 'pipe', 'inherit'] });
        const exited = once(host, 'exit');
        const browser = await site.browser();
        const driver = driverOf(browser, size);
        const started = Date.now();
        let verdict;
        for await (const line of createInterface({ input: host.stdout })) {
            const asked = JSON.parse(line);
            let answer;
            if (asked.done) {
                verdict = asked;
                break;
            } else if (asked.event) {
                const { message, ...performed } = await driver.perform({
                    ...asked.event,
                    text: textOf(asked.event.text),
                });
                answer = {
                    ...performed,
                    message: message && { ...message, title: unitsOf(message.title), text: unitsOf(message.text) },
                };
            } else if (asked.close) {
                answer = await driver.close(asked.close);
            } else {
                // The message after the page, whose reading waits for the press's last effects.
                const { texts, descriptions, ...read } = await page.evaluate(readPage, textBoxes, buttons);
                const left = await readMessage(page);
                answer = {
                    ...read,
                    texts: Object.fromEntries(Object.entries(texts).map(([id, text]) => [id, unitsOf(text)])),
                    descriptions: descriptions.map(unitsOf),
                    dialogLeftOpen: left ? `"${left.title}"` : '',
                    answering: true,
                    error: (browser.errors ?? []).map(String).join('; '),
                };
            }
            host.stdin.write(`${JSON.stringify(answer)}\n`);
        }
        host.stdin.end();
        await exited;
        assert.ok(verdict, 'the soak host ended without a verdict');
        const events = Number(/(\d+) events/.exec(verdict.report)?.[1] ?? 0);
        const perSecond = (events / ((Date.now() - started) / 1000)).toFixed(1);
        for (const reportLine of verdict.report.trim().split('\n')) {
            console.log(`${engine.name}, ${sizeName}: ${reportLine}`);
        }
        console.log(`${engine.name}, ${sizeName}: ${perSecond} events a second`);
        assert.ok(verdict.passed, verdict.report);
    } finally {
        host?.kill();
    }
}

// Each size in a browser of its own, closed before the next starts.
for (const [sizeName, size] of [
    ['desktop', desktop],
    ['phone', phone],
]) {
    describe(`${sizeName} size`, () => {
        const site = siteFor(size);
        test(`random real input at ${sizeName} size keeps the page as its presses give it`, () =>
            soak(site, size, sizeName));
    });
}
