// The server that the tests, the benchmarks and tools/serve-web use: each file with its type and
// the headers of the site's `_headers` file, gzipped when asked, revalidated by its entity tag; unknown paths, other methods and request
// lines that are no address are answered, and the server goes on.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { startServer } from '../../web/build/static_server.mjs';
import { siteFolder } from './site.mjs';

let server;
before(async () => {
    server = await startServer(siteFolder);
});
after(() => server?.close());

// A raw request, so that a path the URL classes would refuse can be sent as it is.
function get(path, { method = 'GET', headers = {} } = {}) {
    const { hostname, port } = new URL(server.url);
    return new Promise((resolve, reject) => {
        const sent = request({ hostname, port, path, method, headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () =>
                resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }),
            );
        });
        sent.on('error', reject);
        sent.end();
    });
}

test('files with their types; the site address is the page', async () => {
    const rows = [
        ['/', 'text/html; charset=utf-8'],
        ['/sw.js', 'text/javascript; charset=utf-8'],
        ['/kadenzo.wasm', 'application/wasm'],
        ['/manifest.webmanifest', 'application/manifest+json'],
        ['/icon-192.png', 'image/png'],
    ];
    for (const [path, type] of rows) {
        const response = await get(path);
        assert.equal(response.status, 200, path);
        assert.equal(response.headers['content-type'], type, path);
    }
    assert.deepEqual((await get('/')).body, (await get('/index.html')).body);
});

test('gzipped when asked, and the same bytes unpacked', async () => {
    const plain = await get('/kadenzo.wasm');
    const packed = await get('/kadenzo.wasm', { headers: { 'accept-encoding': 'gzip, br' } });
    assert.equal(packed.headers['content-encoding'], 'gzip');
    assert.deepEqual(gunzipSync(packed.body), plain.body);
    assert.ok(packed.body.length < plain.body.length);
});

test('an unchanged file is not sent again', async () => {
    const { headers } = await get('/sw.js');
    const again = await get('/sw.js', { headers: { 'if-none-match': headers.etag } });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal((await get('/sw.js', { headers: { 'if-none-match': '"other"' } })).status, 200);
});

test('unknown paths, other methods and no address at all are refused, and the server goes on', async () => {
    const rows = [
        ['/nothing.js', 'GET', 404],
        ['/../CMakeLists.txt', 'GET', 404],
        ['http://[', 'GET', 404],
        ['/index.html', 'POST', 405],
        ['/index.html', 'HEAD', 200],
    ];
    for (const [path, method, status] of rows) {
        assert.equal((await get(path, { method })).status, status, `${method} ${path}`);
    }
    assert.equal((await get('/')).status, 200);
});

// The headers of a `_headers` file as Netlify and Cloudflare Pages read it: "/*" for every file,
// a path for its file alone, the later rule's value where both name a header.
test('each file with the headers its folder names, which the host keeps to itself', async () => {
    const folder = await mkdtemp(path.join(tmpdir(), 'kadenzo-headers-'));
    try {
        await writeFile(path.join(folder, 'a.js'), 'a');
        await writeFile(path.join(folder, 'b.wasm'), 'b');
        await writeFile(
            path.join(folder, '_headers'),
            '/*\n  X-Everywhere: 1\n  Cache-Control: no-cache\n/b.wasm\n  Content-Type: application/x-b\n  Cache-Control: no-store\n',
        );
        const own = await startServer(folder);
        try {
            const headersOf = async (name) => {
                const response = await fetch(`${own.url}${name}`);
                return [
                    response.status,
                    ...['content-type', 'cache-control', 'x-everywhere'].map((h) => response.headers.get(h)),
                ];
            };
            assert.deepEqual(await headersOf('a.js'), [200, 'text/javascript; charset=utf-8', 'no-cache', '1']);
            assert.deepEqual(await headersOf('b.wasm'), [200, 'application/x-b', 'no-store', '1']);
            assert.equal((await headersOf('_headers'))[0], 404);
        } finally {
            await own.close();
        }
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
    const page = await get('/');
    const policy = (await readFile(path.join(siteFolder, '_headers'), 'utf8')).match(
        /Content-Security-Policy: (.*)/,
    )[1];
    assert.equal(page.headers['content-security-policy'], policy);
    assert.equal((await get('/sw.js')).headers['cache-control'], 'no-cache');
});
