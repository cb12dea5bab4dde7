// Renders the site into <folder>/web-*.png: at desktop size and on a phone upright and held
// sideways, each after computing 10 km 000 m in 0:49:45, and on a phone with the message that a
// sign in the kilometres brings.
//
// Usage: node take_screenshots.mjs <site folder> <output folder>
import path from 'node:path';

import { startServer } from '../../web/build/static_server.mjs';
import { desktop, launchChromium, phone } from './chromium.mjs';

const [site, output] = process.argv.slice(2);
const speed = { AfgelegdKM_0: '10', AfgelegdMtr_0: '000', KlokTijdHr_1: '0', KlokTijdMin_2: '49', KlokTijdSec_3: '45' };
const shots = [
    // The desktop picture shows the window alone, as docs/window.png does.
    { name: 'desktop', options: { ...desktop, viewport: { width: 660, height: 537 } }, typed: speed },
    { name: 'phone', options: phone, typed: speed },
    { name: 'phone-landscape', options: { ...phone, viewport: { width: 844, height: 390 } }, typed: speed },
    { name: 'phone-message', options: phone, typed: { ...speed, AfgelegdKM_0: '-5' } },
];

const server = await startServer(site);
try {
    for (const { name, options, typed } of shots) {
        const { context, close } = await launchChromium({ ...options, serviceWorkers: 'block' });
        try {
            const page = await context.newPage();
            await page.goto(server.url);
            for (const [field, text] of Object.entries(typed)) {
                await page.locator(`#${field}`).fill(text);
            }
            await page.locator('#BerSnelheid').click();
            await page.waitForFunction(
                () => document.getElementById('BerSnelheid-antwoord').textContent !== '' || document.querySelector('dialog[open]'),
            );
            await page.screenshot({ path: path.join(output, `web-${name}.png`) });
        } finally {
            await close();
        }
    }
} finally {
    await server.close();
}
