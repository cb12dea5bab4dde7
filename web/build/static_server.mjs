// @ts-check
// Serves a folder of static files on 127.0.0.1, as any static host would: each file with its
// type and the headers the folder's `_headers` file names (the content security policy, no
// caching without revalidation), gzipped for a client that accepts it, revalidated on every load
// by its entity tag.
//
// As a program: node static_server.mjs <folder> [port]; prints the address and serves until
// stopped. Port 0 (the default) takes a free port.
import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

/** @type {Record<string, string>} */
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
};

// The headers the site's `_headers` file names, by path: a line with a path ("/*" for every
// file), then its headers indented beneath it, as static hosts read that file.
/**
 * @param {string} text
 * @returns {(pathname: string) => Record<string, string>}
 */
export function parseHeaders(text) {
    /** @type {{ path: string, headers: Record<string, string> }[]} */
    const rules = [];
    for (const line of text.split('\n')) {
        if (/^\S/.test(line)) {
            rules.push({ path: line.trim(), headers: {} });
        } else if (line.trim() !== '') {
            const [, name, value] = line.match(/^\s+([\w-]+):\s*(.*)$/) ?? [];
            const rule = rules.at(-1);
            if (!name || !rule) {
                throw new Error(`_headers: cannot read "${line}"`);
            }
            rule.headers[name.toLowerCase()] = value;
        }
    }
    return (pathname) =>
        Object.assign(
            {},
            ...rules.filter((rule) => rule.path === '/*' || rule.path === pathname).map((r) => r.headers),
        );
}

// Every file is read once at the start: the site is small, and a test sees one build throughout.
// The `_headers` file is the host's, not a file of the site: its headers go with the others.
/** @param {string} folder */
async function readSite(folder) {
    const names = await readdir(folder);
    const headersOf = names.includes('_headers')
        ? parseHeaders(await readFile(path.join(folder, '_headers'), 'utf8'))
        : () => ({ 'cache-control': 'no-cache' });
    const files = new Map();
    for (const name of names.filter((file) => file !== '_headers')) {
        const body = await readFile(path.join(folder, name));
        const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
        const headers = {
            'content-type': types[path.extname(name)] ?? 'application/octet-stream',
            ...headersOf(`/${name}`),
        };
        files.set(`/${name}`, { body, gzipped: gzipSync(body, { level: 9 }), headers, etag });
    }
    files.set('/', files.get('/index.html'));
    return files;
}

// `intercept`, for tests, sees each request first and serves it (it returns true), or answers it
// itself, later, or never.
/**
 * @typedef {(request: import('node:http').IncomingMessage, response: import('node:http').ServerResponse)
 *     => Promise<boolean>} Intercept
 * @param {string} folder
 * @param {{ port?: number, intercept?: Intercept }} options
 */
export async function startServer(folder, { port = 0, intercept = async () => true } = {}) {
    const files = await readSite(folder);
    const server = createServer(async (request, response) => {
        if (!(await intercept(request, response))) {
            return;
        }
        // A request line that is no address at all finds no file, as any unknown path.
        const target = request.url ?? '';
        const address = URL.canParse(target, 'http://localhost') ? new URL(target, 'http://localhost') : null;
        const file = address && files.get(address.pathname);
        if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(file ? 405 : 404, { 'content-type': 'text/plain; charset=utf-8' });
            response.end(file ? 'Niet toegestaan\n' : 'Niet gevonden\n');
            return;
        }
        const { 'content-type': type, ...siteHeaders } = file.headers;
        const cacheHeaders = { ...siteHeaders, etag: file.etag, vary: 'accept-encoding' };
        if (request.headers['if-none-match'] === file.etag) {
            response.writeHead(304, cacheHeaders);
            response.end();
            return;
        }
        const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && type !== 'image/png';
        const body = gzip ? file.gzipped : file.body;
        response.writeHead(200, {
            'content-type': type,
            'content-length': body.length,
            ...cacheHeaders,
            ...(gzip ? { 'content-encoding': 'gzip' } : {}),
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    /** @type {import('node:net').AddressInfo} */
    const bound = await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () =>
            resolve(/** @type {import('node:net').AddressInfo} */ (server.address())),
        );
    });
    return {
        url: `http://127.0.0.1:${bound.port}/`,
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
