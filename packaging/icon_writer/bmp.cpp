#include "packaging/icon_writer/bmp.hpp"

#include <cstddef>

#include "packaging/icon_writer/little_endian.hpp"

namespace kadenzo {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;

}  // namespace

// The file header, a BITMAPINFOHEADER, then the rows bottom-up, blue, green, red, each row padded
// to whole 4 bytes.
std::vector<std::uint8_t> bmpOf(const Image& image) {
    const std::uint32_t stride = (image.width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelsOffset = fileHeaderSize + infoHeaderSize;
    const std::uint32_t pixelsSize = stride * image.height;
    Bytes out;
    out.reserve(pixelsOffset + pixelsSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelsOffset + pixelsSize);
    put32(out, 0);  // reserved
    put32(out, pixelsOffset);
    put32(out, infoHeaderSize);
    put32(out, image.width);
    put32(out, image.height);  // positive: bottom-up, which every reader takes
    put16(out, 1);             // planes
    put16(out, 24);            // bits a pixel
    put32(out, 0);             // BI_RGB
    put32(out, pixelsSize);
    for (int unused = 0; unused < 4; ++unused) {  // resolution and palette: none
        put32(out, 0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel =
                &image.rgba[4 * (static_cast<std::size_t>(y) * image.width + x)];
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0]});
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}

}  // namespace kadenzo
