// @ts-check
// The page's content security policy, read from the page as written: each inline script and style
// allowed by the hash of its text, the site's own files where the page loads scripts or styles
// from them, the module compiled from the site's own file, and nothing from anywhere else.
import { createHash } from 'node:crypto';

import { moduleFile } from '../site/names.js';

/** @param {string} text */
const hashOf = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The inline scripts' or styles' hashes, the elements read in document order, so that a script's
// text that names a <style> is not taken for one.
/**
 * @param {string} html
 * @param {'script' | 'style'} tag
 */
const inline = (html, tag) =>
    [...html.matchAll(/<(script|style)\b([^>]*)>([\s\S]*?)<\/\1>/gi)]
        .filter(([, name, attributes]) => name.toLowerCase() === tag && !/\bsrc=/i.test(attributes))
        .map(([, , , text]) => hashOf(text));

/**
 * @param {string[]} hashes
 * @param {boolean} external
 */
function sources(hashes, external) {
    return [...(external ? ["'self'"] : []), ...new Set(hashes)];
}

// Each <link>'s rel and as, whatever the order of its attributes.
/** @param {string} html */
const links = (html) =>
    [...html.matchAll(/<link\b([^>]*)>/gi)].map(([, attributes]) => {
        const value = (/** @type {string} */ name) =>
            attributes.match(new RegExp(`\\b${name}="?([\\w-]+)`, 'i'))?.[1].toLowerCase();
        return { rel: value('rel'), as: value('as') };
    });

// The policy as the page's <meta http-equiv> states it; a header may say more (`headerPolicy`).
/** @param {string} html */
export function pagePolicy(html) {
    const linked = links(html);
    const externalScripts =
        /<script\b[^>]*\bsrc=/i.test(html) ||
        linked.some(({ rel, as }) => rel === 'modulepreload' || (rel === 'preload' && as === 'script'));
    const externalStyles = linked.some(({ rel, as }) => rel === 'stylesheet' || (rel === 'preload' && as === 'style'));
    const scripts = sources(inline(html, 'script'), externalScripts);
    const styles = sources(inline(html, 'style'), externalStyles);
    const directives = [
        "default-src 'none'",
        // 'wasm-unsafe-eval' compiles WebAssembly and nothing else: no eval, no new Function.
        `script-src ${[...scripts, "'wasm-unsafe-eval'"].join(' ')}`,
        `style-src ${styles.length ? styles.join(' ') : "'none'"}`,
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ];
    return directives.join('; ');
}

// What a <meta> cannot say: that no other site may frame the page.
/** @param {string} html */
export const headerPolicy = (html) => `${pagePolicy(html)}; frame-ancestors 'none'`;

// The page with its policy first in its head, before any script or style that it governs.
/** @param {string} html */
export function withPolicy(html) {
    const charset = '<meta charset="utf-8">';
    if (!html.includes(charset)) {
        throw new Error(`the page has no ${charset} to put its policy after`);
    }
    const meta = `<meta http-equiv="Content-Security-Policy" content="${pagePolicy(html).replaceAll('"', '&quot;')}">`;
    return html.replace(charset, `${charset}\n${meta}`);
}

// The headers a static host must send with the site, in the form of a `_headers` file that Netlify
// and Cloudflare Pages read, and that tools/serve-web sends too.
/** @param {string} html */
export function siteHeaders(html) {
    return [
        '/*',
        `  Content-Security-Policy: ${headerPolicy(html)}`,
        '  Cache-Control: no-cache',
        '  X-Content-Type-Options: nosniff',
        `/${moduleFile}`,
        '  Content-Type: application/wasm',
        '',
    ].join('\n');
}
