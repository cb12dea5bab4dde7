// @ts-check
// The calculations, through the WebAssembly module built from the same C++ as the desktop
// programs. The module imports nothing: the page writes a section's input texts into its memory
// as UTF-8 and reads back the effects of the press in their text form.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

/**
 * What the module exports (web/module/): its memory, the buffer for the input texts and their
 * lengths, the press of a section, and the length of the effects' text it wrote.
 * @typedef {{
 *     memory: WebAssembly.Memory,
 *     _initialize: () => void,
 *     inputBuffer: (length: number) => number,
 *     inputLengths: () => number,
 *     press: (section: number) => number,
 *     effectsLength: () => number,
 * }} ModuleExports
 */

// A function that presses a section (0 the speed, 1 the clock time) of an instantiated module
// with the given input texts and returns the effects' text, one effect a line.
/**
 * @param {ModuleExports} exports
 * @returns {(section: number, texts: readonly string[]) => string}
 */
export function pressThrough(exports) {
    exports._initialize();
    return (section, texts) => {
        const encoded = texts.map((text) => encoder.encode(text));
        const total = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
        // The buffer may grow the memory, which detaches every view taken before it.
        let offset = exports.inputBuffer(total);
        const lengths = new Uint32Array(exports.memory.buffer, exports.inputLengths(), texts.length);
        encoded.forEach((bytes, i) => {
            new Uint8Array(exports.memory.buffer, offset, bytes.length).set(bytes);
            lengths[i] = bytes.length;
            offset += bytes.length;
        });
        const start = exports.press(section);
        return decoder.decode(new Uint8Array(exports.memory.buffer, start, exports.effectsLength()));
    };
}

// The module's response from the server, which must be there.
/** @param {URL} url */
export async function fetchModule(url) {
    const response = await fetch(url);
    if (!response.ok) {
        throw new Error(`${url}: ${response.status}`);
    }
    return response;
}
