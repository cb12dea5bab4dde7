// The page: its controls are in the HTML already, so they show before the module is there. A
// press reads its section's fields, waits for the module if it is still loading, and applies the
// effects; presses are applied one after another. The build puts this module and those it
// imports into the HTML as one script (web/build/bundle.mjs).
import { applyEffects, parseEffects } from './effects.js';
import { cycleFocus, pressOnceWhenHeld } from './keys.js';
import { loadModule, pressThrough } from './module.js';
import { selectWholeTextOnTap } from './taps.js';
import { keepWholeCharacters } from './whole_characters.js';

const moduleUrl = new URL('kadenzo.wasm', import.meta.url);
const notLoaded = [
    {
        kind: 'message',
        icon: 'error',
        title: document.title,
        text: 'De rekenmodule kon niet worden geladen. Controleer de verbinding en probeer het opnieuw.',
    },
];

let calculator = null;
// The module, loading at most once at a time; after a failed load the next press tries again.
function loadCalculator() {
    calculator ??= loadModule(moduleUrl)
        .then((instance) => {
            // From here a press computes at once; the load benchmark reads this mark.
            performance.mark('kadenzo-ready');
            return pressThrough(instance.exports);
        })
        .catch((error) => {
            calculator = null;
            throw error;
        });
    return calculator;
}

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

// The module first: the page's preload is fetching it already.
loadCalculator().catch(() => {});

let pressing = Promise.resolve();
for (const button of document.querySelectorAll('button[data-section]')) {
    button.addEventListener('click', () => {
        const texts = button.dataset.inputs.split(' ').map((id) => document.getElementById(id).value);
        // A press that went wrong is reported, and does not hold up the presses after it.
        pressing = pressing.then(() => press(Number(button.dataset.section), texts)).catch(reportError);
    });
    pressOnceWhenHeld(button);
}
pressOnceWhenHeld(document.querySelector('#melding button'));

for (const field of document.querySelectorAll('input[maxlength]')) {
    keepWholeCharacters(field);
}
for (const field of document.querySelectorAll('main input')) {
    selectWholeTextOnTap(field);
}
const focusable = [...document.querySelectorAll('main input, main button')];
cycleFocus(focusable);

// On a desktop, typing at once replaces the first field's text; a phone would open its keyboard.
if (matchMedia('(pointer: fine)').matches) {
    focusable[0].focus();
    focusable[0].select();
}

if ('serviceWorker' in navigator) {
    addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
