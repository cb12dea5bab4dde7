// The site's build: its service worker's cache is named after the content of every file, so a
// new build never shares a cache with an old one, and the same build always names it the same.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFile, copyFile, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { siteFolder } from './site.mjs';

const writer = fileURLToPath(new URL('../../web/build/write_site.mjs', import.meta.url));
const work = await mkdtemp(path.join(tmpdir(), 'kadenzo-site-'));
after(() => rm(work, { recursive: true, force: true }));

async function cacheNameOf(moduleFile, folder) {
    const { KADENZO_DESCRIPTION, KADENZO_WEB_ICONS } = process.env;
    execFileSync('node', [writer, KADENZO_DESCRIPTION, moduleFile, 'Kadenzo', KADENZO_WEB_ICONS, folder]);
    return (await readFile(path.join(folder, 'sw.js'), 'utf8')).match(/'kadenzo-([0-9a-f]+)'/)[1];
}

test('a changed file gives a new cache name, an unchanged build the same', async () => {
    const module = path.join(work, 'kadenzo.wasm');
    await copyFile(path.join(siteFolder, 'kadenzo.wasm'), module);
    const first = await cacheNameOf(module, path.join(work, 'a'));
    assert.equal(await cacheNameOf(module, path.join(work, 'b')), first);
    await appendFile(module, Buffer.from([0]));
    assert.notEqual(await cacheNameOf(module, path.join(work, 'c')), first);
});
