// @ts-check
// The page's HTML, written from the window's description: every control in the markup, so that
// the window shows before any script has run, nested as the frames hold them.
import { answerIdOf, messageId, messageTextId, messageTitleId } from '../site/ids.js';

/**
 * A control of the window's description (web/build/describe.cpp); sizes in twips.
 * @typedef {{
 *     kind: 'frame' | 'label' | 'textBox' | 'button',
 *     name: string,
 *     container: string | null,
 *     left: number,
 *     top: number,
 *     width: number,
 *     height: number,
 *     points: number,
 *     bold: boolean,
 *     text: string,
 *     role: string,
 *     maxLength: number,
 *     accessibleName: string,
 *     heading: number,
 * }} Control
 */
/** @typedef {{ button: string, inputs: string[], results: string[] }} Section */
/**
 * The window's description, as web/build/describe.cpp prints it.
 * @typedef {{
 *     title: string,
 *     fontFace: string,
 *     standInFontFace: string,
 *     twipsPerPixel: number,
 *     clientWidth: number,
 *     clientHeight: number,
 *     splash: string,
 *     barLight: string,
 *     barDark: string,
 *     notLoadedText: string,
 *     message: { button: string, warningIcon: string, errorIcon: string },
 *     controls: Control[],
 *     sections: Section[],
 * }} Description
 */

/** @type {Record<string, string>} */
const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
/** @param {string | number} text */
const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => escapes[c]);

/**
 * @param {number} twips
 * @param {number} twipsPerPixel
 */
const px = (twips, twipsPerPixel) => `${+(twips / twipsPerPixel).toFixed(4)}px`;

/** @param {{ points: number, bold: boolean }} font */
export function fontClass({ points, bold }) {
    return `font-${Math.round(points * 100)}${bold ? 'b' : ''}`;
}

// The two layouts. The window's own, at its full width, is for a mouse or touchpad; on a narrower
// screen, and on a touch screen whatever its width (a phone held sideways is as wide as a window),
// the sections stack and everything is large enough to touch. The two queries cover every screen
// between them, and no screen is in both.
/**
 * @param {Pick<Description, 'clientWidth' | 'twipsPerPixel'>} description
 * @returns {Record<string, string>}
 */
export function layoutQueries(description) {
    const width = description.clientWidth / description.twipsPerPixel;
    const wide = `(min-width: ${width}px)`;
    return {
        desktop: `${wide} and (pointer: fine), ${wide} and (pointer: none)`,
        touch: `(max-width: ${width - 0.02}px), (pointer: coarse)`,
    };
}

// The style sheet's `@media (--desktop)` and `@media (--touch)` (custom media, which no browser
// reads yet) as the queries above.
/**
 * @param {string} css
 * @param {Pick<Description, 'clientWidth' | 'twipsPerPixel'>} description
 */
export function resolveLayoutQueries(css, description) {
    const queries = layoutQueries(description);
    return css.replace(/@media \(--(\w+)\)/g, (rule, name) => {
        if (!(name in queries)) {
            throw new Error(`unknown layout ${rule}`);
        }
        return `@media ${queries[name]}`;
    });
}

// The fonts by class, and each control's place from its frame's outer corner at desktop size.
/** @param {Description} description */
export function layoutCss(description) {
    const fonts = new Map();
    for (const control of description.controls) {
        fonts.set(fontClass(control), control);
    }
    const fontRules = [...fonts].map(
        ([name, { points, bold }]) => `.${name}{font-size:${points}pt;font-weight:${bold ? 700 : 400}}`,
    );
    const places = description.controls.map((c) => {
        const at = (/** @type {number} */ twips) => px(twips, description.twipsPerPixel);
        // A result's one line in the middle of its box, between its borders.
        const line = c.role === 'result' ? `;line-height:calc(${at(c.height)} - 2px)` : '';
        return `#${c.name}{left:${at(c.left)};top:${at(c.top)};width:${at(c.width)};height:${at(c.height)}${line}}`;
    });
    // Stacked on a touch screen, the same sizes follow the browser's text size: in rem, of 16 px.
    const touchFontRules = [...fonts].map(
        ([name, { points }]) => `.${name}{font-size:${+(points / 12).toFixed(6)}rem}`,
    );
    const width = px(description.clientWidth, description.twipsPerPixel);
    const height = px(description.clientHeight, description.twipsPerPixel);
    // Stacked, the sections take no more than the window's width either.
    // The window's face, or the one that stands in for it, or one of the same widths.
    const face = [description.fontFace, description.standInFontFace]
        .map((name) => `"${name}"`)
        .concat('Arial', 'Helvetica', 'sans-serif')
        .join(', ');
    return `:root{--face:${face}}\n${fontRules.join('\n')}\n.window{max-width:${width}}\n@media (--touch) {\n${touchFontRules.join('\n')}\n}\n@media (--desktop) {\n.window{width:${width};height:${height}}\n${places.join('\n')}\n}\n`;
}

/** @param {Record<string, string | number | boolean | undefined>} list */
function attributes(list) {
    return Object.entries(list)
        .map(([name, value]) => {
            if (value === undefined || value === false) {
                return '';
            }
            return value === true ? ` ${name}` : ` ${name}="${escapeHtml(value)}"`;
        })
        .join('');
}

/**
 * @param {Control} control
 * @param {Map<string, Control[]>} childrenOf
 * @param {Map<string, Section & { index: number }>} sectionOf
 * @returns {string}
 */
function controlMarkup(control, childrenOf, sectionOf) {
    const common = { id: control.name, 'aria-label': control.accessibleName || undefined };
    const classes = (/** @type {string[]} */ ...names) => ['control', ...names, fontClass(control)].join(' ');
    const children = () =>
        (childrenOf.get(control.name) ?? []).map((child) => controlMarkup(child, childrenOf, sectionOf)).join('\n');
    switch (control.kind) {
        case 'frame': {
            const named = control.text !== '' || control.accessibleName !== '';
            const tag = named ? 'fieldset' : 'div';
            const legend = control.text ? `<legend>${escapeHtml(control.text)}</legend>` : '';
            // A frame with a caption says so: the baseline browsers cannot select it by its legend.
            const kind = control.text ? ['frame', 'captioned'] : ['frame'];
            return `<${tag}${attributes({ ...common, class: classes(...kind) })}>${legend}${children()}</${tag}>`;
        }
        case 'label': {
            const tag = control.heading ? `h${control.heading}` : 'span';
            return `<${tag}${attributes({ id: control.name, class: classes('label') })}>${escapeHtml(control.text)}</${tag}>`;
        }
        case 'textBox':
            if (control.role === 'result') {
                return `<output${attributes({ ...common, class: classes() })}>${escapeHtml(control.text)}</output>`;
            }
            return `<input${attributes({
                ...common,
                class: classes(),
                type: 'text',
                inputmode: 'numeric',
                value: control.text,
                maxlength: control.maxLength || undefined,
                autocomplete: 'off',
                spellcheck: 'false',
            })}>`;
        case 'button': {
            const section = sectionOf.get(control.name);
            if (!section) {
                throw new Error(`${control.name}: the button of no section`);
            }
            const answer = answerIdOf(control.name);
            return (
                `<button${attributes({
                    ...common,
                    class: classes(),
                    type: 'button',
                    'data-section': section.index,
                    'data-inputs': section.inputs.join(' '),
                    'aria-describedby': answer,
                })}>${escapeHtml(control.text)}</button>` +
                `<p${attributes({ id: answer, class: 'answer', role: 'status' })}></p>`
            );
        }
        default:
            throw new Error(`unknown control kind ${control.kind}`);
    }
}

// The message's icons, named as its words in the description say.
/** @param {string} name */
const warningIcon = (name) =>
    `<svg class="icon icon-warning" role="img" aria-label="${escapeHtml(name)}" viewBox="0 0 32 32">` +
    '<path d="M16 2 31 29H1z" fill="#ffd200" stroke="#000"/><path d="M14.5 10h3l-.6 11h-1.8zM14.5 23h3v3h-3z"/></svg>';
/** @param {string} name */
const errorIcon = (name) =>
    `<svg class="icon icon-error" role="img" aria-label="${escapeHtml(name)}" viewBox="0 0 32 32">` +
    '<circle cx="16" cy="16" r="15" fill="#d00000"/><path d="m10 10 12 12m0-12L10 22" stroke="#fff" stroke-width="3.5"/></svg>';

/**
 * @param {Description} description
 * @param {{ css: string, summary: string, script: string }} parts
 */
export function pageHtml(description, { css, summary, script }) {
    if (/<\/script/i.test(script)) {
        throw new Error('the page script would end its element early');
    }
    /** @type {Map<string, Control[]>} */
    const childrenOf = new Map();
    for (const control of description.controls) {
        const key = control.container ?? '';
        childrenOf.set(key, [...(childrenOf.get(key) ?? []), control]);
    }
    const sectionOf = new Map(description.sections.map((section, index) => [section.button, { ...section, index }]));
    const controls = (childrenOf.get('') ?? [])
        .map((control) => controlMarkup(control, childrenOf, sectionOf))
        .join('\n');
    return `<!doctype html>
<html lang="nl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(description.title)}</title>
<meta name="description" content="${escapeHtml(summary)}">
<meta name="theme-color" media="(prefers-color-scheme: light)" content="${description.barLight}">
<meta name="theme-color" media="(prefers-color-scheme: dark)" content="${description.barDark}">
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" type="image/png" sizes="192x192" href="icon-192.png">
<link rel="apple-touch-icon" href="apple-touch-icon.png">
<style>
${css}</style>
</head>
<body>
<main class="window">${controls}</main>
<dialog id="${messageId}" role="alertdialog" data-not-loaded="${escapeHtml(description.notLoadedText)}" aria-labelledby="${messageTitleId}" aria-describedby="${messageTextId}">
<h2 id="${messageTitleId}"></h2>
<div class="message">${warningIcon(description.message.warningIcon)}${errorIcon(description.message.errorIcon)}<p id="${messageTextId}"></p></div>
<form class="buttons" method="dialog"><button autofocus>${escapeHtml(description.message.button)}</button></form>
</dialog>
<script type="module">
${script}</script>
</body>
</html>
`;
}
