/*
 * Renders the calculator icon into RGBA images. For each pixel, pixelAt uses a hand-drawn icon for
 * that side where drawnIconOf has one. Otherwise it samples the iconSize grid at the centre of the
 * target pixel. iconOnGround lays an iconImage of whole-multiple size over a solid background at a
 * given offset.
 */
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
    // Target pixel i maps to its centre, (2i+1)·iconSize/(2·side), rounded down. At side =
    // 2·iconSize, pixels 0 and 1 give source 0 and pixel 2 gives source 1, so each source pixel
    // becomes a 2 × 2 block.
    const auto source = [side](int i) { return (2 * i + 1) * iconSize / (2 * side); };
    return icon[pixelIndex(source(x), source(y))];
}

void put(std::vector<std::uint8_t>& rgba, std::size_t pixel, std::uint32_t rgb) {
    rgba[4 * pixel] = rgb >> 16 & 0xff;
    rgba[4 * pixel + 1] = rgb >> 8 & 0xff;
    rgba[4 * pixel + 2] = rgb & 0xff;
    // Every pixel written is fully opaque.
    rgba[4 * pixel + 3] = 0xff;
}

std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace

Image iconImage(int side) {
    // The buffer starts all zero, so the pixels skipped below stay transparent black.
    Image image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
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

IconPlace centredIn(int side) {
    // The largest whole scale that fits. The leftover is split with rounding down, so an odd pixel
    // goes to the right and bottom; a leftover of 5 gives 2 before and 3 after.
    const int scale = side / iconSize;
    const int margin = (side - scale * iconSize) / 2;
    return {scale, margin, margin};
}

Image iconOnGround(int width, int height, std::uint32_t background, IconPlace place) {
    const int inner = place.scale * iconSize;
    const Image icon = iconImage(inner);
    Image image{width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t pixel = indexOf(x, y, width);
            put(image.rgba, pixel, background);
            const int iconX = x - place.left;
            const int iconY = y - place.top;
            if (iconX >= 0 && iconX < inner && iconY >= 0 && iconY < inner) {
                const std::size_t from = indexOf(iconX, iconY, inner);
                // iconImage leaves alpha either 0 or 0xff, so a plain copy needs no blending.
                if (icon.rgba[4 * from + 3] != 0) {
                    std::copy_n(&icon.rgba[4 * from], 4, &image.rgba[4 * pixel]);
                }
            }
        }
    }
    return image;
}

}  // namespace kadenzo
