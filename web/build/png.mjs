// A PNG of the icon's pixels, each pixel a square block of `scale` × `scale`, so that the pixel
// art stays sharp; transparent where the icon is.
import { deflateSync } from 'node:zlib';

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) {
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) {
        c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const typed = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, crc]);
}

// `pixels`: size × size entries, "rrggbb" or null for transparent, row by row. With a
// `background` ("rrggbb"), the picture is `side` pixels square, opaque, the icon in its middle.
export function iconPng({ size, pixels }, scale, { background = null, side = size * scale } = {}) {
    const margin = Math.floor((side - size * scale) / 2);
    const rows = Buffer.alloc(side * (1 + side * 4));
    for (let y = 0; y < side; y += 1) {
        const row = y * (1 + side * 4);
        rows[row] = 0; // no filter
        for (let x = 0; x < side; x += 1) {
            const [iconX, iconY] = [Math.floor((x - margin) / scale), Math.floor((y - margin) / scale)];
            const inside = iconX >= 0 && iconX < size && iconY >= 0 && iconY < size;
            const pixel = (inside ? pixels[iconY * size + iconX] : null) ?? background;
            if (pixel !== null) {
                rows.writeUInt32BE(((parseInt(pixel, 16) << 8) | 0xff) >>> 0, row + 1 + x * 4);
            }
        }
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(side, 0);
    header.writeUInt32BE(side, 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', deflateSync(rows, { level: 9 })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}
