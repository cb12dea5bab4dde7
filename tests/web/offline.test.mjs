// Offline and installable: the service worker keeps every file of the site, so that a reload
// without a network still computes, and takes the module over from the page, so that a first
// visit downloads it once; the manifest makes the page an app named Kadenzo.
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import { before, test } from 'node:test';

import { desktop, engineCan } from '../../harness/web/browser.mjs';
import { moduleFile, workerFile } from '../../web/site/names.js';
import { answerOf, fieldValue, pressCase, pressRow, siteFolder, siteFor } from './site.mjs';

// What the server sent of the module on the first visit.
const moduleRequests = [];
const site = siteFor({
    ...desktop,
    serviceWorker: true,
    async intercept(request) {
        if (new URL(request.url, 'http://localhost').pathname === `/${moduleFile}`) {
            moduleRequests.push(request.headers['if-none-match'] ? 'revalidated' : 'downloaded');
        }
        return true;
    },
});
before(async () => {
    const page = await site.open();
    // Ready once a worker is active, which it becomes only after its cache is complete.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
});

test('a first visit downloads the module once, for the page and its service worker', () => {
    assert.deepEqual(moduleRequests, ['downloaded']);
});

test('one cache of this build holds every file of the site', async () => {
    const page = await site.open();
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        const requests = await cache.keys();
        return { names, paths: requests.map((r) => new URL(r.url).pathname).sort() };
    });
    assert.equal(cached.names.length, 1);
    assert.match(cached.names[0], /^kadenzo-[0-9a-f]{16}$/);
    // The page itself is cached as the site's address; `_headers` is for the host.
    const files = (await readdir(siteFolder)).filter((name) => ![workerFile, 'index.html', '_headers'].includes(name));
    assert.deepEqual(cached.paths, ['/', ...files.map((name) => `/${name}`)].sort());
});

test('without a network the page opens by either of its addresses and computes', async () => {
    await site.setOffline(true);
    try {
        let page = await site.open('index.html');
        assert.equal(await page.evaluate(() => document.getElementById('BerSnelheid') !== null), true);
        page = await site.open();
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
        const row = await pressCase('speed half marathon in 1:45');
        await pressRow(page, row);
        assert.equal(await answerOf(page, row.button), row.answer);
        assert.equal(await fieldValue(page, 'BerSnelheidAK_1'), row.results.BerSnelheidAK_1);
    } finally {
        await site.setOffline(false);
    }
});

test('the manifest names the app in Dutch, standalone, with icons of 192 and 512 pixels', async () => {
    const page = await site.open();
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

test("an iPhone's home screen gets an opaque icon of 180 pixels on the splash screen's colour", async () => {
    const page = await site.open();
    const icon = await page.evaluate(async () => {
        const image = new Image();
        image.src = document.querySelector('link[rel="apple-touch-icon"]').href;
        await image.decode();
        const canvas = document.createElement('canvas');
        [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
        return {
            size: `${canvas.width}x${canvas.height}`,
            transparent: data.filter((value, i) => i % 4 === 3 && value !== 255).length,
            corner: `#${[...data.slice(0, 3)].map((c) => c.toString(16).padStart(2, '0')).join('')}`,
            splash: await fetch(document.querySelector('link[rel="manifest"]').href)
                .then((response) => response.json())
                .then((manifest) => manifest.background_color),
        };
    });
    assert.deepEqual(icon, { size: '180x180', transparent: 0, corner: icon.splash, splash: icon.splash });
});

test('the browser finds the page installable', async (t) => {
    if (!engineCan(t, 'installability')) {
        return;
    }
    await site.open();
    assert.deepEqual(await (await site.browser()).installabilityErrors(), []);
});
