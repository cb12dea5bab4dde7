// Writes the web site, a folder of static files, from the window's description and the module.
//
// Usage: node write_site.mjs <description.json> <kadenzo.wasm> <summary> <output folder>
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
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
// The home screen of an iPhone fills transparent pixels black: its icon is opaque, in the page's
// own colour, the icon drawn at a whole multiple of its pixels with a margin.
const touchIconSide = 180;
await writeFile(
    path.join(output, 'apple-touch-icon.png'),
    iconPng(description.icon, Math.floor(touchIconSide / description.icon.size), {
        side: touchIconSide,
        background: description.background.slice(1),
    }),
);
const manifest = {
    name: description.title,
    short_name: description.title,
    description: summary,
    lang: 'nl',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: description.background,
    theme_color: description.background,
    icons: iconSizes.map((side) => ({ src: `icon-${side}.png`, sizes: `${side}x${side}`, type: 'image/png' })),
};
await writeFile(path.join(output, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);

// The service worker last: its cache is named after the content of every other file, and it
// knows each file's own hash, by which it checks the module a page hands over. The page itself is
// kept as the site's address.
const files = (await readdir(output)).sort();
const build = createHash('sha256');
const hashes = {};
for (const name of files) {
    const content = await readFile(path.join(output, name));
    build.update(name).update(content);
    hashes[name === 'index.html' ? './' : name] = createHash('sha256').update(content).digest('hex');
}
const worker = (await readFile(path.join(sources, 'sw.js'), 'utf8'))
    .replace('%BUILD%', build.digest('hex').slice(0, 16))
    .replace("'%FILES%'", JSON.stringify(hashes));
await writeFile(path.join(output, 'sw.js'), worker);
