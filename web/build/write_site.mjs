// @ts-check
// Writes the web site, a folder of static files, from the window's description and the module.
//
// Usage: node write_site.mjs <description.json> <kadenzo.wasm> <summary> <icon folder> <output folder>
//
// The icon folder holds the icons the icon writer made for the web (packaging/icon_writer/): each
// icon-<n>.png is listed in the manifest.
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { moduleFile, workerFile } from '../site/names.js';
import { bundleModules } from './bundle.mjs';
import { layoutCss, pageHtml, resolveLayoutQueries } from './page.mjs';
import { siteHeaders, withPolicy } from './policy.mjs';

const [descriptionFile, moduleBuilt, summary, iconFolder, output] = process.argv.slice(2);
const sources = fileURLToPath(new URL('../site/', import.meta.url));

const description = JSON.parse(await readFile(descriptionFile, 'utf8'));
await rm(output, { recursive: true, force: true });
await mkdir(output, { recursive: true });

const css = resolveLayoutQueries(
    (await readFile(path.join(sources, 'kadenzo.css'), 'utf8')) + layoutCss(description),
    description,
);
const script = await bundleModules(sources, ['main.js']);
const page = withPolicy(pageHtml(description, { css, summary, script }));
await writeFile(path.join(output, 'index.html'), page);
await copyFile(moduleBuilt, path.join(output, moduleFile));
const icons = [];
for (const name of (await readdir(iconFolder)).filter((file) => file.endsWith('.png')).sort()) {
    await copyFile(path.join(iconFolder, name), path.join(output, name));
    const side = name.match(/^icon-(\d+)\.png$/)?.[1];
    if (side) {
        icons.push({ src: name, sizes: `${side}x${side}`, type: 'image/png' });
    }
}
icons.sort((a, b) => Number.parseInt(a.sizes, 10) - Number.parseInt(b.sizes, 10));
const manifest = {
    name: description.title,
    short_name: description.title,
    description: summary,
    lang: 'nl',
    start_url: './',
    scope: './',
    display: 'standalone',
    // Before the page, the splash screen cannot follow the scheme: a fixed colour of its own.
    background_color: description.splash,
    theme_color: description.splash,
    icons,
};
await writeFile(path.join(output, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);

// The service worker last: its cache is named after the content of every other file, and it
// knows each file's own hash, by which it checks the module a page hands over. The page itself is
// kept as the site's address.
const files = (await readdir(output)).sort();
const build = createHash('sha256');
/** @type {Record<string, string>} */
const hashes = {};
for (const name of files) {
    const content = await readFile(path.join(output, name));
    build.update(name).update(content);
    hashes[name === 'index.html' ? './' : name] = createHash('sha256').update(content).digest('hex');
}
const worker = (await bundleModules(sources, [workerFile]))
    .replace('%BUILD%', build.digest('hex').slice(0, 16))
    .replace("'%FILES%'", JSON.stringify(hashes));
await writeFile(path.join(output, workerFile), worker);

// What the host sends with every file, the policy among it: not a file of the site, so not in the
// worker's list (static hosts that read a `_headers` file do not serve it).
await writeFile(path.join(output, '_headers'), siteHeaders(page));
