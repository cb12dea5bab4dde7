// Cold loads of the web page in Chromium, Firefox and WebKit, through the engines' adapters
// (harness/web/), against a floor page with the same 48 controls and no script or module. Per
// engine: the first contentful paint of the page and of the floor, as medians, and their ratio
// (when the page shows, against a static page); the time from the page's first paint to its
// module's readiness (from when a press computes at once), as the median of each load's; the page's
// own timeline, as medians; and what a first visit transfers in Chromium, the service worker's
// fetches included. In each engine the page's and the floor's cold loads take turns, each in a
// fresh browser on a server of its own. What an engine cannot report is said in its place.
//
// Usage: node bench/web/load.mjs <site folder> [runs] [engine ...]   (engines: chromium firefox webkit)
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { desktop, engineNamed, engineNames } from '../../harness/web/browser.mjs';
import { startServer } from '../../web/build/static_server.mjs';
import { readyMark } from '../../web/site/names.js';

const [site, runsText, ...chosen] = process.argv.slice(2);
const runs = Number(runsText ?? 21);
const engines = chosen.length > 0 ? chosen : engineNames;
// A runner opens the page in a browser that has long started: each load waits this long after
// its browser's launch, whose own start-up work would otherwise fall on the load at random.
const settleMs = 1000;
// The bench measures a first load as such: no worker takes over the page.
const withoutWorker = async (request, response) =>
    request.url.endsWith('/sw.js') ? !response.writeHead(404).end() : true;

// The floor: the same HTML without the script, the module's preload, the manifest and the icons.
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

// One cold load, read in the page: its timeline in milliseconds from the navigation's start, with
// null for what the engine did not report within a few seconds of the load.
async function coldLoad(engine, folder, readyMark) {
    // A server of its own for each load: a new origin, which no engine's cache has seen.
    const server = await startServer(folder, { intercept: withoutWorker });
    const browser = await engine.launch(desktop);
    try {
        await new Promise((resolve) => setTimeout(resolve, settleMs));
        await browser.page.goto(server.url);
        const timeline = await browser.page.evaluate(async (mark) => {
            const entry = (name) => performance.getEntriesByName(name)[0];
            const awaited = [mark, 'first-contentful-paint'].filter(
                (name) => name && (name === mark || PerformanceObserver.supportedEntryTypes?.includes('paint')),
            );
            // Until the page has loaded and what is awaited is there, or five seconds after the load.
            let loadedAt = null;
            for (;;) {
                if (performance.getEntriesByType('navigation')[0]?.loadEventEnd > 0) {
                    if (awaited.every(entry)) {
                        break;
                    }
                    loadedAt ??= performance.now();
                    if (performance.now() - loadedAt > 5000) {
                        break;
                    }
                }
                await new Promise((resolve) => setTimeout(resolve, 10));
            }
            const navigation = performance.getEntriesByType('navigation')[0];
            const module = performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'));
            return {
                htmlIn: navigation.responseEnd,
                moduleAsked: module?.startTime ?? null,
                moduleIn: module?.responseEnd ?? null,
                parsed: navigation.domInteractive,
                contentLoaded: navigation.domContentLoadedEventEnd,
                paint: entry('first-contentful-paint')?.startTime ?? null,
                ready: mark ? (entry(mark)?.startTime ?? null) : navigation.domContentLoadedEventEnd,
                load: navigation.loadEventEnd,
            };
        }, readyMark);
        return { version: browser.version, ...timeline };
    } finally {
        await browser.close();
        await server.close();
    }
}

function median(values) {
    const known = values.filter((value) => value !== null).sort((a, b) => a - b);
    return known.length === values.length ? known[Math.floor(known.length / 2)] : null;
}

async function measure(name, floorFolder) {
    const engine = await engineNamed(name);
    const pageRuns = [];
    const floorRuns = [];
    // In turn, the page first in every other run, so that a change of the machine's load
    // falls on both alike.
    for (let run = 0; run < runs; run += 1) {
        const page = () => coldLoad(engine, site, readyMark);
        const floor = () => coldLoad(engine, floorFolder, null);
        if (run % 2 === 0) {
            pageRuns.push(await page());
            floorRuns.push(await floor());
        } else {
            floorRuns.push(await floor());
            pageRuns.push(await page());
        }
    }
    console.log(`${name} (${pageRuns[0].version}):`);
    const paint = median(pageRuns.map((r) => r.paint));
    const floorPaint = median(floorRuns.map((r) => r.paint));
    if (paint === null || floorPaint === null) {
        console.log(`  first contentful paint: ${name} cannot report a first contentful paint`);
    } else {
        const ratio = (paint / floorPaint).toFixed(2);
        console.log(
            `  first contentful paint: page ${paint.toFixed(1)} ms, floor ${floorPaint.toFixed(1)} ms, ratio ${ratio}`,
        );
    }
    // Negative where the module was ready before the page first showed.
    const readyAfterPaint = median(
        pageRuns.map((r) => (r.paint === null || r.ready === null ? null : r.ready - r.paint)),
    );
    if (readyAfterPaint === null) {
        console.log(
            `  module ready after the first paint: ${name} cannot report a first paint or the mark ${readyMark}`,
        );
    } else {
        console.log(`  module ready after the first paint: ${readyAfterPaint.toFixed(1)} ms`);
    }
    const steps = [
        ['HTML in', 'htmlIn'],
        ['module asked', 'moduleAsked'],
        ['module in', 'moduleIn'],
        ['parsed', 'parsed'],
        ['DOMContentLoaded', 'contentLoaded'],
        ['painted', 'paint'],
        ['ready', 'ready'],
        ['loaded', 'load'],
    ].map(([title, key]) => {
        const value = median(pageRuns.map((r) => r[key]));
        return value === null ? `${title} (not reported)` : `${title} ${value.toFixed(0)}`;
    });
    console.log(`  page timeline, medians in ms: ${steps.join(', ')}`);
}

// Bytes on the wire of a first visit with the service worker in Chromium, headers included, and
// each request with its answer.
async function firstVisitTransfer(folder) {
    const { launch } = await engineNamed('chromium');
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

const floorFolder = await writeFloor();
try {
    console.log(`${runs} cold loads each of the page and the floor in each engine, in turn; medians`);
    for (const name of engines) {
        await measure(name, floorFolder);
    }

    let gzipped = 0;
    for (const name of await readdir(site)) {
        const body = await readFile(path.join(site, name));
        gzipped += name.endsWith('.png') ? body.length : gzipSync(body, { level: 9 }).length;
    }
    const module = await readFile(path.join(site, 'kadenzo.wasm'));
    console.log(`module: ${module.length} bytes, ${gzipSync(module, { level: 9 }).length} gzipped`);
    console.log(`site: ${gzipped} bytes gzipped (pictures as they are)`);
    const transfer = await firstVisitTransfer(site);
    console.log(`first visit with the service worker (chromium): ${transfer.bytes} bytes on the wire`);
    console.log(`  ${transfer.requests.join('\n  ')}`);
} finally {
    await rm(floorFolder, { recursive: true, force: true });
}
