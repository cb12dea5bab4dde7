// The page as assistive technology meets it: axe-core finds no violation at start, at desktop and
// phone size, nor with the message open; frames are named groups, fields carry the form's names,
// results are read-only outputs, all named as the behaviour tables name them, and the message is
// a modal alert dialog named by its title.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';

import { desktop, phone } from '../../harness/web/browser.mjs';
import { behaviourTables, button, messageOpens, messageWords, shownMessage, siteFor } from './site.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const { accessibleNames, messages } = await behaviourTables();

async function violations(page) {
    await page.addScript(axeSource);
    const results = await page.evaluate(() =>
        window.axe.run(document).then((r) => JSON.parse(JSON.stringify(r.violations))),
    );
    return results.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

for (const [size, options] of [
    ['desktop', desktop],
    ['phone', phone],
]) {
    describe(`axe at ${size} size`, () => {
        const site = siteFor(options);

        test('no violations at start', async () => {
            const page = await site.open();
            assert.deepEqual(await violations(page), []);
        });

        test('no violations with the message open', async () => {
            const page = await site.open();
            await page.click(await button('BerKlokTijd'));
            await shownMessage(page);
            assert.deepEqual(await violations(page), []);
        });
    });
}

describe('roles and names', () => {
    const site = siteFor(desktop);

    test("fields, results, buttons and frames carry the tables' names", async () => {
        const page = await site.open();
        // The page's roles of the tables' roles: a result is a read-only output, which is a status.
        const roles = { field: 'textbox', result: 'status', button: 'button', group: 'group' };
        const rows = Object.entries(accessibleNames);
        for (const [control, { role, name }] of rows) {
            // Two frames share a caption: every control of that role and name is found, no other.
            const bearers = rows.filter(([, row]) => row.role === role && row.name === name).map(([id]) => id);
            assert.deepEqual(await page.idsOf({ role: roles[role], name }), bearers, `${control}: ${name}`);
            if (role === 'result') {
                assert.equal(await page.evaluate((id) => document.getElementById(id).tagName, control), 'OUTPUT');
            }
        }
        assert.equal(rows.filter(([, { role }]) => role === 'field' || role === 'result').length, 14);
    });

    test('the message is a modal alert dialog named by its title and described by its text', async () => {
        const page = await site.open();
        await page.click(await button('BerSnelheid'));
        await messageOpens(page);
        const state = await page.evaluateOn({ role: 'alertdialog', name: 'Kadenzo' }, (element) => ({
            modal: element.matches(':modal'),
            description: document.getElementById(element.getAttribute('aria-describedby')).textContent,
            focus: document.activeElement.textContent,
        }));
        assert.deepEqual(state, {
            modal: true,
            description: messages.zeroClockTime,
            focus: (await messageWords()).button,
        });
        // Its icon is an image named for what it says.
        assert.equal((await shownMessage(page)).icon, 'error');
    });
});
