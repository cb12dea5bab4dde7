// @ts-check
// The effects of a press, read from the module's text form and applied to the page one after
// another, in their order: a message waits until it is closed before the next effect.
import { answerIdOf, elementOf } from './ids.js';
import { showMessage } from './message.js';

/**
 * A message as the page shows it: its icon, title and text.
 * @typedef {{ icon: 'warning' | 'error', title: string, text: string }} Message
 */
/**
 * One effect of a press, as form/effects_text.cpp writes it: a field's new text, a message, the
 * field to correct, or a button's answer in words (empty when there is none).
 * @typedef {{ kind: 'write', control: string, text: string }
 *     | ({ kind: 'message' } & Message)
 *     | { kind: 'select', control: string }
 *     | { kind: 'describe', control: string, text: string }} Effect
 */

/**
 * @param {string} text the effects' text form: one effect a line, its parts split by tabs
 * @returns {Effect[]}
 */
export function parseEffects(text) {
    return text
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => {
            const [kind, first = '', second = '', third = ''] = line.split('\t');
            switch (kind) {
                case 'write':
                    return { kind: 'write', control: first, text: second };
                case 'message':
                    if (first !== 'warning' && first !== 'error') {
                        throw new Error(`unknown icon: ${line}`);
                    }
                    return { kind: 'message', icon: first, title: second, text: third };
                case 'select':
                    return { kind: 'select', control: first };
                case 'describe':
                    return { kind: 'describe', control: first, text: second };
                default:
                    throw new Error(`unknown effect: ${line}`);
            }
        });
}

/**
 * A field that a press writes: an input it rewrites, or a result.
 * @param {string} id
 */
function writtenField(id) {
    const field = document.getElementById(id);
    if (!(field instanceof HTMLInputElement || field instanceof HTMLOutputElement)) {
        throw new Error(`#${id} is no field`);
    }
    return field;
}

/**
 * Puts a button's answer in words into the live region that the button names as its description,
 * which a screen reader speaks when it changes; and into the button's own description, which it
 * reads when the runner comes back to the button. (Firefox keeps the description that a named
 * element gave when the button was first read, and takes an own description instead.)
 * @param {string} button
 * @param {string} text
 */
function describe(button, text) {
    elementOf(answerIdOf(button), HTMLElement).textContent = text;
    elementOf(button, HTMLButtonElement).setAttribute('aria-description', text);
}

/** @param {readonly Effect[]} effects */
export async function applyEffects(effects) {
    for (const effect of effects) {
        switch (effect.kind) {
            case 'write':
                writtenField(effect.control).value = effect.text;
                break;
            case 'message':
                await showMessage(effect);
                break;
            case 'select': {
                const field = elementOf(effect.control, HTMLInputElement);
                field.focus();
                field.select();
                break;
            }
            case 'describe':
                describe(effect.control, effect.text);
                break;
            default:
                throw new Error(`unknown effect: ${JSON.stringify(effect)}`);
        }
    }
}
