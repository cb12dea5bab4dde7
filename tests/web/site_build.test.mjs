// The site's build: its service worker's cache is named after the content of every file, so a
// new build never shares a cache with an old one, and the same build always names it the same.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFile, copyFile, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { withPolicy } from '../../web/build/policy.mjs';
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

// The policy follows the page as written: inline scripts and styles by the SHA-256 of their text
// (worked out with openssl), the site's own files where the page loads scripts or styles from
// them, and nothing else for either.
test('the policy allows what the page holds and loads, by hash or from the site', () => {
    const script = "'sha256-D6IGS8VMvCoyaR/l0h9tERrBTATY01CoPS7l6xDv0kI='"; // x()
    const style = "'sha256-7yqHVAesot11p6HczDsgKRipvI5UPgs97z80zNXlans='"; // b{}
    const rows = [
        ['<script type="module">x()</script><style>b{}</style>', `${script} 'wasm-unsafe-eval'`, style],
        ['<script type="module" src="main.js"></script>', "'self' 'wasm-unsafe-eval'", "'none'"],
        ['<link href="a.js" rel="modulepreload"><script>x()</script>', `'self' ${script} 'wasm-unsafe-eval'`, "'none'"],
        ['<link as="style" rel="preload" href="a.css"><style>b{}</style>', "'wasm-unsafe-eval'", `'self' ${style}`],
        [
            '<script>const a = "<style>b{}</style>";</script>',
            "'sha256-YPpCZ94Iiok8tHIhB8sPqS94GqsYQVvLt2Z2utej59A=' 'wasm-unsafe-eval'",
            "'none'",
        ],
    ];
    for (const [body, scripts, styles] of rows) {
        const page = withPolicy(`<!doctype html>\n<meta charset="utf-8">\n${body}`);
        const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
        assert.ok(page.indexOf(policy) < page.search(/<(script|style|link)/), 'the policy comes first');
        assert.match(policy, new RegExp(`; script-src ${scripts.replace(/[+/]/g, '\\$&')};`), body);
        assert.match(policy, new RegExp(`; style-src ${styles.replace(/[+/]/g, '\\$&')};`), body);
    }
});
