// Writes the web site, a folder of static files, from the window's description and the module.
//
// Usage: node write_site.mjs <description.json> <kadenzo.wasm> <summary> <output folder>
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { bundleModules } from './bundle.mjs';
import { layoutCss, pageHtml, resolveLayoutQueries } from './page.mjs';
import { iconPng } from './png.mjs';

const [descriptionFile, moduleFile, summary, output] = process.argv.slice(2);
const sources = fileURLToPath(new URL('../site/', import.meta.url));
const iconSizes = [192, 512];

const description = JSON.parse(await readFile(descriptionFile, 'utf8'));
await rm(output, { recursive: true, force: true });
await mkdir(output, { recursive: true });

const css = resolveLayoutQueries(
    (await readFile(path.join(sources, 'kadenzo.css'), 'utf8')) + layoutCss(description),
    description,
);
const script = await bundleModules(sources, ['main.js']);
await writeFile(path.join(output, 'index.html'), pageHtml(description, { css, summary, script }));
await copyFile(moduleFile, path.join(output, 'kadenzo.wasm'));
for (const side of iconSizes) {
    await writeFile(path.join(output, `icon-${side}.png`), iconPng(description.icon, side / description.icon.size));
}
const manifest = {
    name: description.title,
    short_name: description.title,
    description: summary,
    lang: 'nl',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#ececec',
    theme_color: '#ececec',
    icons: iconSizes.map((side) => ({ src: `icon-${side}.png`, sizes: `${side}x${side}`, type: 'image/png' })),
};
await writeFile(path.join(output, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);

// The service worker last: its cache is named after the content of every other file.
const files = (await readdir(output)).sort();
const hash = createHash('sha256');
for (const name of files) {
    hash.update(name).update(await readFile(path.join(output, name)));
}
const worker = (await readFile(path.join(sources, 'sw.js'), 'utf8'))
    .replace('%BUILD%', hash.digest('hex').slice(0, 16))
    .replace('%FILES%', JSON.stringify(['./', ...files.filter((name) => name !== 'index.html')]));
await writeFile(path.join(output, 'sw.js'), worker);
