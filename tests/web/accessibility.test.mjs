// The page as assistive technology meets it: axe-core finds no violation at start, at desktop and
// phone size, nor with the message open; frames are named groups, fields carry the form's names,
// results are read-only outputs and the message is a modal dialog named by its title.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { desktop, phone } from './chromium.mjs';
import { readJson, shownMessage, startSite } from './site.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const description = await readJson('KADENZO_DESCRIPTION');
const { messages } = await readJson('KADENZO_WINDOW_BEHAVIOUR');

async function violations(page) {
    await page.addScriptTag({ path: axeSource });
    const results = await page.evaluate(() => window.axe.run(document));
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

for (const [size, options] of [['desktop', desktop], ['phone', phone]]) {
    describe(`axe at ${size} size`, () => {
        let site;
        before(async () => {
            site = await startSite(options);
        });
        after(() => site?.close());

        test('no violations at start', async () => {
            const page = await site.open();
            assert.deepEqual(await violations(page), []);
            await page.close();
        });

        test('no violations with the message open', async () => {
            const page = await site.open();
            await page.getByRole('button', { name: 'Kloktijd berekenen: bereken de kloktijd' }).click();
            await shownMessage(page);
            assert.deepEqual(await violations(page), []);
            await page.close();
        });
    });
}

describe('roles and names', () => {
    let site;
    let page;
    before(async () => {
        site = await startSite(desktop);
        page = await site.open();
    });
    after(() => site?.close());

    test('each section is a group named after it', async () => {
        for (const name of ['Snelheid berekenen', 'Kloktijd berekenen']) {
            assert.equal(await page.getByRole('group', { name, exact: true }).count(), 1, name);
        }
    });

    test('inputs are text boxes and results read-only outputs, with the form\'s names', async () => {
        const named = description.controls.filter((c) => c.kind === 'textBox');
        assert.equal(named.length, 14);
        for (const control of named) {
            const role = control.role === 'input' ? 'textbox' : 'status';
            const found = page.getByRole(role, { name: control.accessibleName, exact: true });
            assert.equal(await found.count(), 1, control.accessibleName);
            assert.equal(await found.getAttribute('id'), control.name);
            if (control.role === 'result') {
                assert.equal(await found.evaluate((e) => e.tagName), 'OUTPUT');
            }
        }
    });

    test('the message is a modal dialog named by its title and described by its text', async () => {
        await page.getByRole('button', { name: 'Snelheid berekenen: bereken de snelheid' }).click();
        const dialog = page.getByRole('dialog', { name: 'Kadenzo' });
        await dialog.waitFor();
        const state = await dialog.evaluate((element) => ({
            modal: element.matches(':modal'),
            description: document.getElementById(element.getAttribute('aria-describedby')).textContent,
            icon: element.querySelector('.icon-error').getAttribute('aria-label'),
            focus: document.activeElement.textContent,
        }));
        assert.deepEqual(state, {
            modal: true,
            description: messages.zeroClockTime,
            icon: 'Fout',
            focus: 'OK',
        });
    });
});
