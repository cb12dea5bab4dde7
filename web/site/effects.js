// The effects of a press, read from the module's text form and applied to the page one after
// another, in their order: a message waits until it is closed before the next effect.
import { answerIdOf } from './ids.js';
import { showMessage } from './message.js';

export function parseEffects(text) {
    return text
        .split('\n')
        .filter((line) => line !== '')
        .map((line) => {
            const [kind, ...parts] = line.split('\t');
            switch (kind) {
                case 'write':
                    return { kind, control: parts[0], text: parts[1] };
                case 'message':
                    return { kind, icon: parts[0], title: parts[1], text: parts[2] };
                case 'select':
                    return { kind, control: parts[0] };
                case 'describe':
                    return { kind, control: parts[0], text: parts[1] };
                default:
                    throw new Error(`unknown effect: ${line}`);
            }
        });
}

export async function applyEffects(effects) {
    for (const effect of effects) {
        switch (effect.kind) {
            case 'write':
                document.getElementById(effect.control).value = effect.text;
                break;
            case 'message':
                await showMessage(effect);
                break;
            case 'select': {
                const field = document.getElementById(effect.control);
                field.focus();
                field.select();
                break;
            }
            case 'describe':
                // The button names this live region as its description; a screen reader speaks
                // the answer when it changes.
                document.getElementById(answerIdOf(effect.control)).textContent = effect.text;
                break;
            default:
                throw new Error(`unknown effect: ${effect.kind}`);
        }
    }
}
