// A field's maximum length counts UTF-16 units, as the browser's maxlength does; where the
// browser cut a character in two to fit, the half is dropped, so no half emoji stays behind.
const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

export function keepWholeCharacters(field) {
    field.addEventListener('input', () => {
        const { value } = field;
        const whole = value.replace(loneSurrogate, '');
        if (whole !== value) {
            const caret = field.selectionEnd ?? value.length;
            const before = value.slice(0, caret).replace(loneSurrogate, '').length;
            field.value = whole;
            field.setSelectionRange(before, before);
        }
    });
}
