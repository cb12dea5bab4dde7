#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The program's icon: a 32 x 32 cyan pocket calculator in four colours of the standard 16-colour
// palette on a transparent ground. The title bar, the desktop's icon files and the Windows icon
// all take their pixels from here.

namespace kadenzo {

enum class IconColour : std::uint8_t { Transparent, Black, LightGrey, Yellow, Cyan };

inline constexpr int iconSize = 32;

// The pixels row by row from the top-left corner.
using IconPixels = std::array<IconColour, static_cast<std::size_t>(iconSize) * iconSize>;

constexpr std::size_t pixelIndex(int x, int y) {
    return static_cast<std::size_t>(y) * iconSize + static_cast<std::size_t>(x);
}

// 0xRRGGBB of a colour; transparent pixels have none and give 0.
constexpr std::uint32_t rgbOf(IconColour colour) {
    switch (colour) {
        case IconColour::Black:
            return 0x000000;
        case IconColour::LightGrey:
            return 0xc0c0c0;
        case IconColour::Yellow:
            return 0xffff00;
        case IconColour::Cyan:
            return 0x00ffff;
        case IconColour::Transparent:
            break;
    }
    return 0;
}

namespace detail {

// A filled rectangle, corners inclusive. Later rectangles paint over earlier ones.
struct Patch {
    int left;
    int top;
    int right;
    int bottom;
    IconColour colour;
};

constexpr void paint(IconPixels& pixels, const Patch& patch) {
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) {
            pixels[pixelIndex(x, y)] = patch.colour;
        }
    }
}

}  // namespace detail

// Body and outline first, then the display; the keys of the 4 x 4 grid follow, and last the keys
// that break the grid: the tall key over the grid's bottom-right one, the wide and the last key
// of the bottom row.
constexpr IconPixels calculatorIcon() {
    using enum IconColour;
    using detail::Patch;
    constexpr std::array bodyAndDisplay{
        Patch{6, 1, 24, 28, Cyan},   Patch{6, 29, 23, 29, Cyan},    // body
        Patch{5, 0, 25, 0, Black},   Patch{5, 0, 5, 30, Black},     // outline, top and left
        Patch{25, 1, 26, 28, Black}, Patch{24, 29, 26, 29, Black},  // outline, right
        Patch{5, 30, 26, 30, Black}, Patch{6, 31, 25, 31, Black},   // outline, bottom
        Patch{8, 3, 22, 7, Black},   Patch{10, 5, 21, 6, Yellow},   // display
    };
    constexpr int keySize = 3;
    constexpr std::array keyColumns{8, 12, 16, 20};
    constexpr std::array keyRows{9, 13, 17, 21};
    constexpr std::array irregularKeys{
        Patch{20, 21, 22, 27, Black}, Patch{21, 22, 21, 26, LightGrey},  // tall key
        Patch{8, 25, 14, 27, Black},  Patch{9, 26, 13, 26, LightGrey},   // wide key
        Patch{16, 25, 18, 27, Black}, Patch{17, 26, 17, 26, LightGrey},  // last key
    };

    IconPixels pixels{};
    for (const Patch& patch : bodyAndDisplay) {
        detail::paint(pixels, patch);
    }
    for (int top : keyRows) {
        for (int left : keyColumns) {
            detail::paint(pixels, {left, top, left + keySize - 1, top + keySize - 1, Black});
            detail::paint(pixels, {left + 1, top + 1, left + 1, top + 1, LightGrey});
        }
    }
    for (const Patch& patch : irregularKeys) {
        detail::paint(pixels, patch);
    }
    return pixels;
}

}  // namespace kadenzo
