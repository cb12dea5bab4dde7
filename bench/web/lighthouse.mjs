// Lighthouse at its default, mobile settings on the site served on 127.0.0.1: the four category
// scores, and for any below 100 the audits that cost it points.
//
// Usage: node bench/web/lighthouse.mjs <site folder> [report.json]; Lighthouse is this benchmark's
// own (bench/web/package.json): tools/bench-web installs it.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { chromiumArguments, executablePath } from '../../harness/web/browsers/chromium.mjs';
import { startServer } from '../../web/build/static_server.mjs';

const [site, keep] = process.argv.slice(2);
const cli = createRequire(import.meta.url).resolve('lighthouse/cli/index.js');
const work = await mkdtemp(path.join(tmpdir(), 'kadenzo-lighthouse-'));
const report = keep ?? path.join(work, 'report.json');

const server = await startServer(site);
try {
    // Not a synchronous call: the server answers from this same process.
    await promisify(execFile)(
        'node',
        [
            cli,
            server.url,
            '--output=json',
            `--output-path=${report}`,
            '--quiet',
            `--chrome-flags=--headless ${chromiumArguments.join(' ')} --user-data-dir=${path.join(work, 'profile')}`,
        ],
        { env: { ...process.env, CHROME_PATH: executablePath } },
    );
} finally {
    await server.close();
}

const result = JSON.parse(await readFile(report, 'utf8'));
console.log(`Lighthouse ${result.lighthouseVersion}, ${result.configSettings.formFactor}`);
for (const category of Object.values(result.categories)) {
    console.log(`${category.title}: ${Math.round(category.score * 100)}`);
    for (const { id, weight } of category.auditRefs) {
        const audit = result.audits[id];
        if (weight > 0 && audit.score !== null && audit.score < 1) {
            console.log(`  ${id}: ${audit.score} ${audit.displayValue ?? ''}`);
        }
    }
}
for (const id of [
    'first-contentful-paint',
    'largest-contentful-paint',
    'total-blocking-time',
    'cumulative-layout-shift',
    'speed-index',
]) {
    console.log(`${result.audits[id].title}: ${result.audits[id].displayValue}`);
}
await rm(work, { recursive: true, force: true });
