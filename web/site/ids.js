// The element ids that the page's markup, its scripts and its tests share.
export const messageId = 'melding';
export const messageTitleId = 'melding-titel';
export const messageTextId = 'melding-tekst';

// The live region that holds a button's answer in words, which the button names as its
// description.
export function answerIdOf(button) {
    return `${button}-antwoord`;
}
