// Renders the site in Chromium into <folder>/web-*.png: at desktop size and on a phone upright
// and held sideways, each after computing 10 km 000 m in 0:49:45, and on a phone with the message
// that a sign in the kilometres brings; the phone and the desktop again in a dark scheme, and the
// desktop in forced colours (dark, as Windows' High Contrast Black).
//
// Usage: node take_screenshots.mjs <site folder> <output folder>
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { phone } from '../../harness/web/browser.mjs';
import { launch } from '../../harness/web/browsers/chromium.mjs';
import { startServer } from '../../web/build/static_server.mjs';
import { answerIdOf, messageId } from '../../web/site/ids.js';
import { fill, waitFor } from './site.mjs';

const [site, output] = process.argv.slice(2);
const speed = { AfgelegdKM_0: '10', AfgelegdMtr_0: '000', KlokTijdHr_1: '0', KlokTijdMin_2: '49', KlokTijdSec_3: '45' };
const shots = [
    // The desktop picture shows the window alone, as docs/window.png does.
    { name: 'desktop', options: { viewport: { width: 660, height: 537 } }, typed: speed },
    { name: 'phone', options: phone, typed: speed },
    { name: 'phone-landscape', options: { ...phone, viewport: { width: 844, height: 390 } }, typed: speed },
    { name: 'phone-message', options: phone, typed: { ...speed, AfgelegdKM_0: '-5' } },
    { name: 'phone-dark', options: { ...phone, colorScheme: 'dark' }, typed: speed },
    { name: 'desktop-dark', options: { viewport: { width: 660, height: 537 }, colorScheme: 'dark' }, typed: speed },
    {
        name: 'desktop-forced-colours',
        options: { viewport: { width: 660, height: 537 }, colorScheme: 'dark', forcedColors: true },
        typed: speed,
    },
];

const server = await startServer(site, {
    // No service worker: the pictures show the page as the server gives it.
    intercept: async (request, response) => (request.url.endsWith('/sw.js') ? !response.writeHead(404).end() : true),
});
try {
    for (const { name, options, typed } of shots) {
        const browser = await launch(options);
        try {
            const { page } = browser;
            await page.goto(server.url);
            for (const [field, text] of Object.entries(typed)) {
                await fill(page, field, text);
            }
            await page.click('#BerSnelheid');
            await waitFor(
                page,
                (answer, message) =>
                    document.getElementById(answer).textContent !== '' || document.getElementById(message).open,
                answerIdOf('BerSnelheid'),
                messageId,
            );
            await writeFile(path.join(output, `web-${name}.png`), await page.screenshot());
        } finally {
            await browser.close();
        }
    }
} finally {
    await server.close();
}
