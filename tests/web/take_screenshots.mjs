// Renders the site at desktop and at phone size, each after computing 10 km 000 m in 0:49:45,
// into <folder>/web-desktop.png and <folder>/web-phone.png.
//
// Usage: node take_screenshots.mjs <site folder> <output folder>
import path from 'node:path';

import { startServer } from '../../web/build/static_server.mjs';
import { desktop, launchChromium, phone } from './chromium.mjs';

const [site, output] = process.argv.slice(2);
const typed = { AfgelegdKM_0: '10', AfgelegdMtr_0: '000', KlokTijdHr_1: '0', KlokTijdMin_2: '49', KlokTijdSec_3: '45' };
// The desktop picture shows the window alone, as docs/window.png does.
const sizes = {
    desktop: { ...desktop, viewport: { width: 660, height: 537 } },
    phone,
};

const server = await startServer(site);
try {
    for (const [name, options] of Object.entries(sizes)) {
        const { context, close } = await launchChromium({ ...options, serviceWorkers: 'block' });
        try {
            const page = await context.newPage();
            await page.goto(server.url);
            for (const [field, text] of Object.entries(typed)) {
                await page.locator(`#${field}`).fill(text);
            }
            await page.locator('#BerSnelheid').click();
            await page.waitForFunction(() => document.getElementById('BerSnelheid-antwoord').textContent !== '');
            await page.screenshot({ path: path.join(output, `web-${name}.png`) });
        } finally {
            await close();
        }
    }
} finally {
    await server.close();
}
