// Cold loads of the web page in headless Chromium, against a floor page with the same 48 controls
// and no script or module: the time to the first contentful paint and to the first possible press
// (the page: its module ready; the floor page: its document loaded), as medians and as ratios,
// and what a first visit transfers, gzipped, the service worker's fetches included.
//
// Usage: node bench/web/load.mjs <site folder> [runs]
import { copyFile, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { startServer } from '../../web/build/static_server.mjs';
import { desktop, launchChromium } from '../../tests/web/chromium.mjs';

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 15);

// The floor: the same HTML without the script, its preloads, manifest and icon.
async function writeFloor() {
    const folder = await mkdtemp(path.join(tmpdir(), 'kadenzo-floor-'));
    const html = (await readFile(path.join(site, 'index.html'), 'utf8'))
        .replace(/<script[\s\S]*?<\/script>\n/g, '')
        .split('\n')
        .filter((line) => !/rel="(preload|manifest|icon|apple-touch-icon)"/.test(line))
        .join('\n');
    await writeFile(path.join(folder, 'index.html'), html);
    return folder;
}

async function coldLoad(url, readyMark) {
    const { context, close } = await launchChromium({ ...desktop, serviceWorkers: 'block' });
    try {
        const page = await context.newPage();
        await page.goto(url, { waitUntil: 'load' });
        return await page.evaluate(async (mark) => {
            const paint = () => performance.getEntriesByName('first-contentful-paint')[0];
            while (!paint() || (mark && performance.getEntriesByName(mark).length === 0)) {
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
            // A press needs the button on screen and, on the page, the module.
            const loaded = mark
                ? performance.getEntriesByName(mark)[0].startTime
                : performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd;
            return { paint: paint().startTime, ready: Math.max(paint().startTime, loaded) };
        }, readyMark);
    } finally {
        await close();
    }
}

// Bytes on the wire of a first visit with the service worker: bodies as sent plus headers.
async function firstVisitTransfer(url) {
    const { context, close } = await launchChromium({ ...desktop, serviceWorkers: 'allow' });
    let bytes = 0;
    const requests = [];
    try {
        context.on('requestfinished', async (request) => {
            const sizes = await request.sizes();
            bytes += sizes.responseBodySize + sizes.responseHeadersSize;
            requests.push(`${new URL(request.url()).pathname} ${sizes.responseBodySize}`);
        });
        const page = await context.newPage();
        await page.goto(url);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
        await page.waitForTimeout(500);
    } finally {
        await close();
    }
    return { bytes, requests };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const floorFolder = await writeFloor();
const page = await startServer(site);
const floor = await startServer(floorFolder);
try {
    const pageRuns = [];
    const floorRuns = [];
    for (let run = 0; run < runs; run += 1) {
        pageRuns.push(await coldLoad(page.url, 'kadenzo-ready'));
        floorRuns.push(await coldLoad(floor.url, null));
    }
    const report = (name, pick) => {
        const mine = median(pageRuns.map(pick));
        const bare = median(floorRuns.map(pick));
        console.log(`${name}: page ${mine.toFixed(1)} ms, floor ${bare.toFixed(1)} ms, ratio ${(mine / bare).toFixed(2)}`);
    };
    console.log(`${runs} cold loads each, medians`);
    report('first contentful paint', (r) => r.paint);
    report('first possible press', (r) => r.ready);

    let gzipped = 0;
    for (const name of await readdir(site)) {
        const body = await readFile(path.join(site, name));
        gzipped += name.endsWith('.png') ? body.length : gzipSync(body, { level: 9 }).length;
    }
    const module = await readFile(path.join(site, 'kadenzo.wasm'));
    console.log(`module: ${module.length} bytes, ${gzipSync(module, { level: 9 }).length} gzipped`);
    console.log(`site: ${gzipped} bytes gzipped (pictures as they are)`);
    const transfer = await firstVisitTransfer(page.url);
    console.log(`first visit with the service worker: ${transfer.bytes} bytes on the wire`);
    console.log(`  ${transfer.requests.join('\n  ')}`);
} finally {
    await page.close();
    await floor.close();
    await rm(floorFolder, { recursive: true, force: true });
}
