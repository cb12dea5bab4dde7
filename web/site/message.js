// The message box: a modal dialog with title, icon, text and OK. Closing it, by OK or Escape,
// gives the focus back to where it was before the promise resolves.
import { messageId, messageTextId, messageTitleId } from './ids.js';

const dialog = document.getElementById(messageId);

export function showMessage({ icon, title, text }) {
    document.getElementById(messageTitleId).textContent = title;
    document.getElementById(messageTextId).textContent = text;
    dialog.dataset.icon = icon;
    return new Promise((resolve) => {
        dialog.addEventListener('close', resolve, { once: true });
        dialog.showModal();
    });
}
