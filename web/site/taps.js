// @ts-check
// On a touch screen a tap into a field selects its whole text, so that what the runner types
// replaces the preset "0" or "00" instead of joining it; a mouse click keeps placing the caret, as
// in the desktop programs. The selection is made on the tap's click, after the browser has placed
// the caret: iOS places it on the tap's mouseup, which would undo a selection made on focus.
/** @param {HTMLInputElement} field */
export function selectWholeTextOnTap(field) {
    let tappedIn = false;
    field.addEventListener('pointerdown', (event) => {
        tappedIn = event.pointerType !== 'mouse' && document.activeElement !== field;
    });
    field.addEventListener('click', () => {
        if (tappedIn) {
            tappedIn = false;
            field.setSelectionRange(0, field.value.length);
        }
    });
}
