// The message box: a modal dialog with title, icon, text and OK. Closing it, by OK or Escape,
// gives the focus back to where it was before the promise resolves.
const dialog = document.getElementById('melding');

export function showMessage({ icon, title, text }) {
    dialog.querySelector('#melding-titel').textContent = title;
    dialog.querySelector('#melding-tekst').textContent = text;
    dialog.dataset.icon = icon;
    return new Promise((resolve) => {
        dialog.addEventListener('close', resolve, { once: true });
        dialog.showModal();
    });
}
