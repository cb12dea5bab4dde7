// @ts-check
// A field's maximum length counts UTF-16 units, as the browser's maxlength does; where the
// browser cut a character in two to fit, the half is dropped, so no half emoji stays behind.
// A pair of surrogates is one character, a surrogate alone half of one. (No lookbehind: the
// baseline's Safari cannot parse one.)
const surrogates = /[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g;
/** @param {string} text */
export const wholeOnly = (text) => text.replace(surrogates, (found) => (found.length === 2 ? found : ''));

/** @param {HTMLInputElement} field */
export function keepWholeCharacters(field) {
    field.addEventListener('input', () => {
        const { value } = field;
        const whole = wholeOnly(value);
        if (whole !== value) {
            const caret = field.selectionEnd ?? value.length;
            const before = wholeOnly(value.slice(0, caret)).length;
            field.value = whole;
            field.setSelectionRange(before, before);
        }
    });
}
