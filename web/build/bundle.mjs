// @ts-check
// The page's modules as one script for the HTML, so that no module is fetched before a press can
// be answered: each module once, after those it imports, its imports and export keywords taken
// out. The modules keep to what makes that sound: one-line imports from files beside them, and
// top-level names that no other module uses, which the syntax check below enforces.
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

const localImport = /^import [^;]+ from '\.\/([\w.]+)';\n/gm;

/**
 * @param {string} folder
 * @param {string[]} entries
 */
export async function bundleModules(folder, entries) {
    /** @type {string[]} */
    const parts = [];
    const visited = new Set();
    /** @param {string} name */
    async function visit(name) {
        if (visited.has(name)) {
            return;
        }
        visited.add(name);
        const source = await readFile(path.join(folder, name), 'utf8');
        for (const [, imported] of source.matchAll(localImport)) {
            await visit(imported);
        }
        const body = source.replace(localImport, '').replace(/^export /gm, '');
        if (/^\s*(import|export)\b/m.test(body)) {
            throw new Error(`${name}: an import or export the bundle cannot take out`);
        }
        parts.push(`// ${name}\n${body}`);
    }
    for (const entry of entries) {
        await visit(entry);
    }
    const bundle = parts.join('\n');
    // A name declared twice is an early error, which node finds without running anything.
    const work = await mkdtemp(path.join(tmpdir(), 'kadenzo-bundle-'));
    try {
        await writeFile(path.join(work, 'page.mjs'), bundle);
        execFileSync(process.execPath, ['--check', path.join(work, 'page.mjs')], { stdio: 'inherit' });
    } finally {
        await rm(work, { recursive: true, force: true });
    }
    return bundle;
}
