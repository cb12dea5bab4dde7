// @ts-check
// The message box: a modal alert dialog with title, icon, text and OK. Closing it, by OK or Escape,
// gives the focus back to where it was before the promise resolves.
import { elementOf, messageId, messageTextId, messageTitleId } from './ids.js';

/** @param {import('./effects.js').Message} message */
export function showMessage({ icon, title, text }) {
    const dialog = elementOf(messageId, HTMLDialogElement);
    elementOf(messageTitleId, HTMLElement).textContent = title;
    elementOf(messageTextId, HTMLElement).textContent = text;
    dialog.dataset.icon = icon;
    return new Promise((resolve) => {
        dialog.addEventListener('close', resolve, { once: true });
        dialog.showModal();
    });
}
