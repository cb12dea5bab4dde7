// Keys as in the desktop window: Tab and Shift+Tab go round the fields and buttons, and a held
// Enter presses a button once, not again on the message that the press may open.

export function cycleFocus(controls) {
    document.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const first = controls[0];
        const last = controls[controls.length - 1];
        const wrapTo = event.shiftKey ? (document.activeElement === first ? last : null)
                                      : (document.activeElement === last ? first : null);
        if (wrapTo) {
            event.preventDefault();
            wrapTo.focus();
            if (wrapTo instanceof HTMLInputElement) {
                wrapTo.select();
            }
        }
    });
}

export function pressOnceWhenHeld(button) {
    button.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && event.repeat) {
            event.preventDefault();
        }
    });
}
