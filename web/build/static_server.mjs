// Serves a folder of static files on 127.0.0.1, as any static host would: each file with its
// type, gzipped for a client that accepts it, revalidated on every load by its entity tag.
//
// As a program: node static_server.mjs <folder> [port]; prints the address and serves until
// stopped. Port 0 (the default) takes a free port.
import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
};

// Every file is read once at the start: the site is small, and a test sees one build throughout.
async function readSite(folder) {
    const files = new Map();
    for (const name of await readdir(folder)) {
        const body = await readFile(path.join(folder, name));
        const type = types[path.extname(name)] ?? 'application/octet-stream';
        const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
        files.set(`/${name}`, { body, gzipped: gzipSync(body, { level: 9 }), type, etag });
    }
    files.set('/', files.get('/index.html'));
    return files;
}

// `intercept`, for tests, sees each request first and serves it (it returns true), or answers it
// itself, later, or never.
export async function startServer(folder, { port = 0, intercept = async () => true } = {}) {
    const files = await readSite(folder);
    const server = createServer(async (request, response) => {
        if (!(await intercept(request, response))) {
            return;
        }
        // A request line that is no address at all finds no file, as any unknown path.
        const address = URL.canParse(request.url, 'http://localhost') ? new URL(request.url, 'http://localhost') : null;
        const file = address && files.get(address.pathname);
        if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(file ? 405 : 404, { 'content-type': 'text/plain; charset=utf-8' });
            response.end(file ? 'Niet toegestaan\n' : 'Niet gevonden\n');
            return;
        }
        const cacheHeaders = { 'cache-control': 'no-cache', etag: file.etag, vary: 'accept-encoding' };
        if (request.headers['if-none-match'] === file.etag) {
            response.writeHead(304, cacheHeaders);
            response.end();
            return;
        }
        const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && file.type !== 'image/png';
        const body = gzip ? file.gzipped : file.body;
        response.writeHead(200, {
            'content-type': file.type,
            'content-length': body.length,
            ...cacheHeaders,
            ...(gzip ? { 'content-encoding': 'gzip' } : {}),
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => {
            // Also a request held back, and a browser's connection kept alive.
            server.closeAllConnections();
            return new Promise((resolve) => server.close(resolve));
        },
    };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    const { url } = await startServer(folder, { port: Number(port ?? 0) });
    console.log(`Kadenzo: ${url}`);
}
