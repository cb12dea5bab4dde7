// Writes Kadenzo's Windows icon file with an image for every size Windows asks for, so that it
// need not scale the picture itself: 16, 20, 24, 32, 40, 48, 64 and 256 pixels.
//
// Below 32 pixels the images are the form's drawings for those sizes. From 32 up each pixel of an
// image takes the pixel of the form's 32 x 32 icon under its centre (nearest neighbour): at 64 and
// 256 every icon pixel becomes a 2 x 2 or 8 x 8 block. At 40 and 48 some rows and columns show
// twice (every fourth of the icon at 40, every other one at 48); as these sizes are larger than
// the icon, every line and key of it stays there in full, in its own colours, only some a pixel
// wider, which a drawing of its own would not improve enough to be worth keeping two more.
// The images up to 64 pixels are 32-bit bitmaps with an alpha channel. The 256 pixel image is a
// PNG, as Windows keeps that size, with a palette of the icon's colours; it is stored without
// compression, which costs about 33 KB and needs no compression library.
//
// Usage: kadenzo_windows_icon <file.ico>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "form/icon.hpp"
#include "form/small_icons.hpp"

namespace {

using kadenzo::IconColour;
using Bytes = std::vector<std::uint8_t>;

constexpr std::array sizes{16, 20, 24, 32, 40, 48, 64, 256};
constexpr int pngSize = 256;

void put16(Bytes& out, std::uint32_t value) {
    out.push_back(value & 0xff);
    out.push_back(value >> 8 & 0xff);
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

void put32BigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(value >> shift & 0xff);
    }
}

// Pixel (x, y) of the image `size` pixels square: the drawing of that size, or else the icon
// pixel under its centre.
IconColour pixelAt(int x, int y, int size) {
    if (const kadenzo::DrawnIcon* drawn = kadenzo::drawnIconOf(size)) {
        return kadenzo::pixelOf(*drawn, x, y);
    }
    static constexpr auto icon = kadenzo::calculatorIcon();
    const auto source = [size](int i) { return (2 * i + 1) * kadenzo::iconSize / (2 * size); };
    return icon[kadenzo::pixelIndex(source(x), source(y))];
}

// A 32-bit bitmap the way an icon holds it: the header's height counts the colour rows and the
// mask rows, both bottom-up; the mask marks the transparent pixels that the alpha channel clears.
Bytes bitmapImage(int size) {
    const int maskStride = (size + 31) / 32 * 4;
    Bytes out;
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, size);
    put32(out, 2 * size);
    put16(out, 1);   // planes
    put16(out, 32);  // bits a pixel
    put32(out, 0);   // BI_RGB
    put32(out, size * size * 4 + maskStride * size);
    for (int unused = 0; unused < 4; ++unused) {  // resolution and palette: none
        put32(out, 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const IconColour colour = pixelAt(x, y, size);
            // Little-endian, so the bytes are blue, green, red, alpha.
            put32(out, colour == IconColour::Transparent ? 0 : 0xff000000 | kadenzo::rgbOf(colour));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < size; ++x) {
            if (pixelAt(x, y, size) == IconColour::Transparent) {
                row[x / 8] |= 0x80 >> x % 8;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::uint32_t crc32(const Bytes& bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? crc >> 1 ^ 0xedb88320 : crc >> 1;
        }
    }
    return ~crc;
}

std::uint32_t adler32(const Bytes& bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return b << 16 | a;
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
    put32BigEndian(out, data.size());
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32BigEndian(out, crc32(typed));
}

// A zlib stream of stored blocks: the data as it is, in blocks of at most 65535 bytes.
Bytes storedZlib(const Bytes& data) {
    constexpr std::ptrdiff_t blockLimit = 65535;
    Bytes out{0x78, 0x01};
    auto next = data.begin();
    do {
        const std::ptrdiff_t length = std::min(blockLimit, data.end() - next);
        out.push_back(next + length == data.end() ? 1 : 0);  // last block or not, stored
        put16(out, static_cast<std::uint32_t>(length));
        put16(out, ~static_cast<std::uint32_t>(length) & 0xffff);
        out.insert(out.end(), next, next + length);
        next += length;
    } while (next != data.end());
    put32BigEndian(out, adler32(data));
    return out;
}

// A PNG of 4 bits a pixel; the palette holds the icon's colours in the order they first appear,
// its transparency table clears the transparent one.
Bytes pngImage(int size) {
    std::vector<IconColour> palette;
    const auto indexOf = [&palette](IconColour colour) {
        const auto found = std::find(palette.begin(), palette.end(), colour);
        if (found == palette.end()) {
            palette.push_back(colour);
            return static_cast<std::uint8_t>(palette.size() - 1);
        }
        return static_cast<std::uint8_t>(found - palette.begin());
    };
    Bytes rows;
    for (int y = 0; y < size; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < size; x += 2) {
            rows.push_back(indexOf(pixelAt(x, y, size)) << 4 | indexOf(pixelAt(x + 1, y, size)));
        }
    }

    Bytes header;
    put32BigEndian(header, size);
    put32BigEndian(header, size);
    header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette, deflate, no interlace
    Bytes colours;
    Bytes alphas;
    for (const IconColour colour : palette) {
        const std::uint32_t rgb = kadenzo::rgbOf(colour);
        colours.insert(colours.end(), {static_cast<std::uint8_t>(rgb >> 16 & 0xff),
                                       static_cast<std::uint8_t>(rgb >> 8 & 0xff),
                                       static_cast<std::uint8_t>(rgb & 0xff)});
        alphas.push_back(colour == IconColour::Transparent ? 0 : 0xff);
    }

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "PLTE", colours);
    putChunk(out, "tRNS", alphas);
    putChunk(out, "IDAT", storedZlib(rows));
    putChunk(out, "IEND", {});
    return out;
}

// The icon file: a directory of the images, then the images.
Bytes iconFile() {
    std::vector<Bytes> images;
    images.reserve(sizes.size());
    for (const int size : sizes) {
        images.push_back(size == pngSize ? pngImage(size) : bitmapImage(size));
    }
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, images.size());
    std::uint32_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(sizes[i] & 0xff);  // 256 is written as 0
        out.push_back(sizes[i] & 0xff);
        out.push_back(0);  // not a palette image
        out.push_back(0);
        put16(out, 1);   // planes
        put16(out, 32);  // bits a pixel, as Windows shows them
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const Bytes& image : images) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "Usage: kadenzo_windows_icon <file.ico>\n";
        return 2;
    }
    const Bytes bytes = iconFile();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "Cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
