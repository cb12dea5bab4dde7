// @ts-check
// The element ids that the page's markup, its scripts and its tests share.
export const messageId = 'melding';
export const messageTitleId = 'melding-titel';
export const messageTextId = 'melding-tekst';

// The live region that holds a button's answer in words, which the button names as its
// description.
/** @param {string} button */
export function answerIdOf(button) {
    return `${button}-antwoord`;
}

/**
 * The element of that id, of the kind the page's markup gives it; a page without it is broken,
 * and says so here rather than at its first use.
 * @template {Element} T
 * @param {string} id
 * @param {{ new (): T, name: string }} kind
 * @returns {T}
 */
export function elementOf(id, kind) {
    const element = document.getElementById(id);
    if (!(element instanceof kind)) {
        throw new Error(`#${id} is no ${kind.name}`);
    }
    return element;
}
