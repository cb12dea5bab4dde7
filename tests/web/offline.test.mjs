// Offline and installable: the service worker keeps every file of the site, so that a reload
// without a network still computes; the manifest makes the page an app named Kadenzo.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { desktop } from './chromium.mjs';
import { answerOf, siteFolder, startSite, valueOf } from './site.mjs';

let site;
let page;
before(async () => {
    site = await startSite({ ...desktop, serviceWorkers: 'allow' });
    page = await site.open();
    // Ready once a worker is active, which it becomes only after its cache is complete.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
});
after(() => site?.close());

test('one cache of this build holds every file of the site', async () => {
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        const requests = await cache.keys();
        return { names, paths: requests.map((r) => new URL(r.url).pathname).sort() };
    });
    assert.equal(cached.names.length, 1);
    assert.match(cached.names[0], /^kadenzo-[0-9a-f]{16}$/);
    // The page itself is cached as the site's address.
    const files = (await readdir(siteFolder)).filter((name) => !['sw.js', 'index.html'].includes(name));
    assert.deepEqual(cached.paths, ['/', ...files.map((name) => `/${name}`)].sort());
});

test('without a network the page opens by either of its addresses and computes', async () => {
    await site.context.setOffline(true);
    try {
        const byName = await site.context.newPage();
        await byName.goto(`${site.url}index.html`);
        assert.equal(await byName.locator('#BerSnelheid').isVisible(), true);
        await byName.close();
        await page.reload();
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
        const texts = { AfgelegdKM_0: '10', AfgelegdMtr_0: '000', KlokTijdHr_1: '0', KlokTijdMin_2: '49', KlokTijdSec_3: '45' };
        for (const [field, text] of Object.entries(texts)) {
            await page.locator(`#${field}`).fill(text);
        }
        await page.locator('#BerSnelheid').click();
        assert.equal(await answerOf(page, 'BerSnelheid'), 'Snelheid: 12,06 km per uur');
        assert.equal(await valueOf(page, 'BerSnelheidAK_1'), '06');
    } finally {
        await site.context.setOffline(false);
    }
});

test('the manifest names the app in Dutch, standalone, with icons of 192 and 512 pixels', async () => {
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const read = await (await fetch(link.href)).json();
        const sizes = await Promise.all(
            read.icons.map(async (icon) => {
                const image = new Image();
                image.src = new URL(icon.src, link.href);
                await image.decode();
                return `${icon.sizes} ${image.naturalWidth}x${image.naturalHeight}`;
            }),
        );
        return { name: read.name, lang: read.lang, display: read.display, startUrl: read.start_url, sizes };
    });
    assert.deepEqual(manifest, {
        name: 'Kadenzo',
        lang: 'nl',
        display: 'standalone',
        startUrl: './',
        sizes: ['192x192 192x192', '512x512 512x512'],
    });
});

test('Chromium finds the page installable', async () => {
    const session = await site.context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
});
