// @ts-check
// Keys as in the desktop window: Tab and Shift+Tab go round the fields and buttons, and a held
// Enter presses a button once, not again on the message that the press may open.

/** @param {readonly HTMLElement[]} controls the focus stops, in their order */
export function cycleFocus(controls) {
    document.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        // From the last stop Tab goes round to the first, from the first Shift+Tab to the last.
        const [end, wrapTo] = event.shiftKey
            ? [controls[0], controls[controls.length - 1]]
            : [controls[controls.length - 1], controls[0]];
        if (wrapTo && document.activeElement === end) {
            event.preventDefault();
            wrapTo.focus();
            if (wrapTo instanceof HTMLInputElement) {
                wrapTo.select();
            }
        }
    });
}

/** @param {HTMLButtonElement} button */
export function pressOnceWhenHeld(button) {
    button.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && event.repeat) {
            event.preventDefault();
        }
    });
}
