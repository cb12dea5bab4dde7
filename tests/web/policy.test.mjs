// The page under its content security policy, which every other web test runs under as well: the
// policy the page declares is the one its server sends, and a script put into the page, inline or
// as a string to evaluate, does not run, while the page's own still computes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { desktop } from '../../harness/web/browser.mjs';
import { patienceMs } from '../../harness/web/patience.mjs';
import { answerOf, pressCase, pressRow, siteFor } from './site.mjs';

const site = siteFor(desktop);

test('the page declares the policy its server sends, which no other site may frame', async () => {
    const page = await site.open();
    const { declared, sent } = await page.evaluate(async () => ({
        declared: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content,
        sent: (await fetch('./')).headers.get('content-security-policy'),
    }));
    assert.match(declared, /^default-src 'none'; script-src 'sha256-/);
    assert.equal(sent, `${declared}; frame-ancestors 'none'`);
});

// What an attacker would put into a page: a script element, an event handler in markup, and a
// string for the timer to evaluate. None runs, each refused by the policy. Each is given its
// chance before the flags are read: the element runs as it is inserted, the handler before a
// listener added after it, the string before a timer set after it.
test('an injected inline script, event handler or string to evaluate is refused', async () => {
    const page = await site.open();
    const outcome = await page.evaluate(
        (patience) =>
            new Promise((resolve) => {
                const refused = [];
                let settled = 0;
                const finish = () =>
                    resolve({
                        ran: ['Element', 'Handler', 'Timer'].filter((kind) => window[`kadenzoInjected${kind}`]),
                        refused: refused.length,
                    });
                const settle = () => {
                    settled += 1;
                    if (settled === 2 && refused.length >= 3) {
                        finish();
                    }
                };
                document.addEventListener('securitypolicyviolation', () => {
                    refused.push(1);
                    if (settled === 2 && refused.length >= 3) {
                        finish();
                    }
                });
                setTimeout(finish, patience);

                const script = document.createElement('script');
                script.textContent = 'window.kadenzoInjectedElement = true;';
                document.body.append(script);
                document.body.insertAdjacentHTML(
                    'beforeend',
                    '<img id="injected" src="missing.png" onerror="window.kadenzoInjectedHandler = true">',
                );
                document.getElementById('injected').addEventListener('error', settle);
                setTimeout('window.kadenzoInjectedTimer = true;');
                setTimeout(settle);
            }),
        patienceMs,
    );
    assert.deepEqual(outcome.ran, []);
    assert.ok(outcome.refused >= 3, `${outcome.refused} refusals reported`);
    const row = await pressCase('speed 12 km 700 m in an hour');
    await pressRow(page, row);
    assert.equal(await answerOf(page, row.button), row.answer);
});
