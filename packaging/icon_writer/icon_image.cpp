#include "packaging/icon_writer/icon_image.hpp"

#include <algorithm>
#include <cstddef>

#include "form/icon.hpp"
#include "form/small_icons.hpp"

namespace kadenzo {

namespace {

IconColour pixelAt(int x, int y, int side) {
    if (const DrawnIcon* drawn = drawnIconOf(side)) {
        return pixelOf(*drawn, x, y);
    }
    static constexpr IconPixels icon = calculatorIcon();
    const auto source = [side](int i) { return (2 * i + 1) * iconSize / (2 * side); };
    return icon[pixelIndex(source(x), source(y))];
}

void put(std::vector<std::uint8_t>& rgba, std::size_t pixel, std::uint32_t rgb) {
    rgba[4 * pixel] = rgb >> 16 & 0xff;
    rgba[4 * pixel + 1] = rgb >> 8 & 0xff;
    rgba[4 * pixel + 2] = rgb & 0xff;
    rgba[4 * pixel + 3] = 0xff;
}

std::size_t indexOf(int x, int y, int side) {
    return static_cast<std::size_t>(y) * side + x;
}

}  // namespace

Image iconImage(int side) {
    Image image{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const IconColour colour = pixelAt(x, y, side);
            if (colour != IconColour::Transparent) {
                put(image.rgba, indexOf(x, y, side), rgbOf(colour));
            }
        }
    }
    return image;
}

Image iconOnGround(int side, std::uint32_t background) {
    const int inner = side / iconSize * iconSize;
    const int margin = (side - inner) / 2;
    const Image icon = iconImage(inner);
    Image image{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::size_t pixel = indexOf(x, y, side);
            put(image.rgba, pixel, background);
            const bool inside =
                x >= margin && x < margin + inner && y >= margin && y < margin + inner;
            if (inside) {
                const std::size_t from = indexOf(x - margin, y - margin, inner);
                if (icon.rgba[4 * from + 3] != 0) {
                    std::copy_n(&icon.rgba[4 * from], 4, &image.rgba[4 * pixel]);
                }
            }
        }
    }
    return image;
}

}  // namespace kadenzo
