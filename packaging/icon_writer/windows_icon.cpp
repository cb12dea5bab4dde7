#include "packaging/icon_writer/windows_icon.hpp"

#include <cstddef>

#include "packaging/icon_writer/icon_image.hpp"
#include "packaging/icon_writer/little_endian.hpp"
#include "packaging/icon_writer/png.hpp"

namespace kadenzo {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Windows keeps its largest size as a PNG; the smaller ones are bitmaps.
constexpr int pngSide = 256;

// A 32-bit bitmap the way an icon holds it: the header's height counts the colour rows and the
// mask rows, both bottom-up; the mask marks the transparent pixels that the alpha channel clears.
Bytes bitmapOf(const Image& image) {
    const int side = image.width;
    const int maskStride = (side + 31) / 32 * 4;
    const auto alphaAt = [&image](int x, int y) {
        return image.rgba[4 * (static_cast<std::size_t>(y) * image.width + x) + 3];
    };
    Bytes out;
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1);   // planes
    put16(out, 32);  // bits a pixel
    put32(out, 0);   // BI_RGB
    put32(out, side * side * 4 + maskStride * side);
    for (int unused = 0; unused < 4; ++unused) {  // resolution and palette: none
        put32(out, 0);
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const std::uint8_t* pixel = &image.rgba[4 * (static_cast<std::size_t>(y) * side + x)];
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});  // BGRA
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < side; ++x) {
            if (alphaAt(x, y) == 0) {
                row[x / 8] |= 0x80 >> x % 8;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

// A directory of the images, then the images.
std::vector<std::uint8_t> windowsIcon(std::span<const int> sides) {
    std::vector<Bytes> images;
    images.reserve(sides.size());
    for (const int side : sides) {
        const Image image = iconImage(side);
        images.push_back(side == pngSide ? pngOf(image) : bitmapOf(image));
    }
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, images.size());
    std::uint32_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(sides[i] & 0xff);  // 256 is written as 0
        out.push_back(sides[i] & 0xff);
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

}  // namespace kadenzo
