// @ts-check
// The page: its controls are in the HTML already, so they show before the module is there. A
// press reads its section's fields, waits for the module if it is still loading, and applies the
// effects; presses are applied one after another. The build puts this module and those it
// imports into the HTML as one script (web/build/bundle.mjs).
import { applyEffects, parseEffects } from './effects.js';
import { elementOf, messageId } from './ids.js';
import { cycleFocus, pressOnceWhenHeld } from './keys.js';
import { fetchModule, pressThrough } from './module.js';
import { moduleFile, readyMark } from './names.js';
import { handOverModule, workOffline } from './offline.js';
import { selectWholeTextOnTap } from './taps.js';
import { keepWholeCharacters } from './whole_characters.js';

const moduleUrl = new URL(moduleFile, import.meta.url);
/** @type {import('./effects.js').Effect[]} */
const notLoaded = [
    {
        kind: 'message',
        icon: 'error',
        title: document.title,
        text: elementOf(messageId, HTMLDialogElement).dataset.notLoaded ?? '',
    },
];

// Once the browser has drawn the page's first frame. The page's own work (compiling the module,
// focusing the first field, which lays the page out) waits for it, so that the controls show when
// a static page's would; the module's download does not wait.
const drawn = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

/** @type {Promise<(section: number, texts: string[]) => string> | null} */
let calculator = null;
let handedOver = Promise.resolve();
// The module, loading at most once at a time; after a failed load the next press tries again.
function loadCalculator() {
    calculator ??= fetchModule(moduleUrl)
        .then(async (response) => {
            const bytes = await response.arrayBuffer();
            await drawn;
            const { instance } = await WebAssembly.instantiate(bytes);
            // From here a press computes at once; the load benchmark reads this mark.
            performance.mark(readyMark);
            // The service worker's copy, handed over only once a press can compute: a first
            // visit's first use of the cache storage is slow, and the first press does not need it.
            handedOver = handOverModule(moduleUrl, new Response(bytes, { headers: response.headers })).catch(() => {});
            return pressThrough(/** @type {import('./module.js').ModuleExports} */ (instance.exports));
        })
        .catch((error) => {
            calculator = null;
            throw error;
        });
    return calculator;
}

/**
 * @param {number} section 0 the speed, 1 the clock time
 * @param {string[]} texts its input fields' texts, in their order
 */
async function press(section, texts) {
    let pressText;
    try {
        pressText = await loadCalculator();
    } catch {
        await applyEffects(notLoaded);
        return;
    }
    await applyEffects(parseEffects(pressText(section, texts)));
}

// The module first, so that a press finds it there; then the service worker, which takes it over.
// (A preload in the page's head would start the download sooner, but WebKit's fetch does not take
// the preloaded response, and a first visit there would download the module twice.)
const firstLoad = loadCalculator().catch(() => {});
addEventListener('load', () => firstLoad.then(() => handedOver).then(workOffline));

/** @type {Promise<void>} */
let pressing = Promise.resolve();
for (const button of document.querySelectorAll('button[data-section]')) {
    if (!(button instanceof HTMLButtonElement)) {
        continue;
    }
    button.addEventListener('click', () => {
        const inputs = (button.dataset.inputs ?? '').split(' ');
        const texts = inputs.map((id) => elementOf(id, HTMLInputElement).value);
        // A press that went wrong is reported, and does not hold up the presses after it.
        pressing = pressing.then(() => press(Number(button.dataset.section), texts)).catch(reportError);
    });
    pressOnceWhenHeld(button);
}
for (const button of elementOf(messageId, HTMLDialogElement).querySelectorAll('button')) {
    pressOnceWhenHeld(button);
}

for (const field of document.querySelectorAll('input[maxlength]')) {
    keepWholeCharacters(/** @type {HTMLInputElement} */ (field));
}
for (const field of document.querySelectorAll('main input')) {
    selectWholeTextOnTap(/** @type {HTMLInputElement} */ (field));
}
const focusable = /** @type {(HTMLInputElement | HTMLButtonElement)[]} */ ([
    ...document.querySelectorAll('main input, main button'),
]);
cycleFocus(focusable);

// With a mouse or a keyboard alone, typing at once replaces the first field's text; on a touch
// screen the focus would open the on-screen keyboard over the page. Not where the runner has
// already put the focus.
const [first] = focusable;
if (!matchMedia('(pointer: coarse)').matches && first instanceof HTMLInputElement) {
    drawn.then(() => {
        if (document.activeElement === document.body) {
            first.focus();
            first.select();
        }
    });
}
