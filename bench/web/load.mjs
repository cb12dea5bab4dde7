// Cold loads of the web page in headless Chromium, against a floor page with the same 48 controls
// and no script or module: the time to the first contentful paint and to the first possible press
// (the page: its module ready; the floor page: its document loaded), as medians and as ratios,
// and what a first visit transfers, the service worker's fetches included.
//
// Usage: node bench/web/load.mjs <site folder> [runs]
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch } from '../../tests/web/browsers/chromium.mjs';
import { startServer } from '../../web/build/static_server.mjs';

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 15);
const desktop = { viewport: { width: 800, height: 600 } };
const withoutWorker = async (request, response) =>
    request.url.endsWith('/sw.js') ? !response.writeHead(404).end() : true;

// The floor: the same HTML without the script, its manifest and icon.
async function writeFloor() {
    const folder = await mkdtemp(path.join(tmpdir(), 'kadenzo-floor-'));
    const html = (await readFile(path.join(site, 'index.html'), 'utf8'))
        .replace(/<script[\s\S]*?<\/script>\n/g, '')
        .split('\n')
        .filter((line) => !/rel="(manifest|icon|apple-touch-icon)"/.test(line))
        .join('\n');
    await writeFile(path.join(folder, 'index.html'), html);
    return folder;
}

async function coldLoad(url, readyMark) {
    const browser = await launch(desktop);
    try {
        await browser.page.goto(url);
        return await browser.page.evaluate(async (mark) => {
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
        await browser.close();
    }
}

// Bytes on the wire of a first visit with the service worker, headers included, and each
// request with its answer.
async function firstVisitTransfer(folder) {
    const sockets = new Set();
    const requests = [];
    const server = await startServer(folder, {
        async intercept(request, response) {
            sockets.add(request.socket);
            response.on('finish', () => requests.push(`${request.url} ${response.statusCode}`));
            return true;
        },
    });
    const browser = await launch(desktop);
    try {
        await browser.page.goto(server.url);
        await browser.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    } finally {
        await browser.close();
        await server.close();
    }
    const bytes = [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
    return { bytes, requests };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const floorFolder = await writeFloor();
const page = await startServer(site, { intercept: withoutWorker });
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
        console.log(
            `${name}: page ${mine.toFixed(1)} ms, floor ${bare.toFixed(1)} ms, ratio ${(mine / bare).toFixed(2)}`,
        );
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
    const transfer = await firstVisitTransfer(site);
    console.log(`first visit with the service worker: ${transfer.bytes} bytes on the wire`);
    console.log(`  ${transfer.requests.join('\n  ')}`);
} finally {
    await page.close();
    await floor.close();
    await rm(floorFolder, { recursive: true, force: true });
}
