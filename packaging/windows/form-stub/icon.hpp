/*
 * Gives the icon's five colours, its 32 x 32 size, its pixels and each colour's RGB value, all
 * constexpr so that the pixels can be built at compile time.
 */
#pragma once
// Stand-in for the form library's icon until that library is on main; the same declarations.

#include <array>
#include <cstdint>

namespace kadenzo {

enum class IconColour : std::uint8_t { Transparent, Black, LightGrey, Yellow, Cyan };

inline constexpr int iconSize = 32;

// Pixels are row-major at y * iconSize + x; only columns 6 to 25 are filled, and the rest stay
// Transparent, the first enumerator and so the value-initialised one.
constexpr std::array<IconColour, iconSize * iconSize> calculatorIcon() {
    std::array<IconColour, iconSize * iconSize> pixels{};
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 6; x < 26; ++x) {
            // Rows 0 and 31 and columns 6 and 25 are black, rows 3 to 7 over columns 8 to 23
            // yellow, and the rest cyan.
            const bool edge = y == 0 || y == iconSize - 1 || x == 6 || x == 25;
            const bool display = y >= 3 && y <= 7 && x >= 8 && x <= 23;
            pixels[y * iconSize + x] = edge      ? IconColour::Black
                                       : display ? IconColour::Yellow
                                                 : IconColour::Cyan;
        }
    }
    return pixels;
}

constexpr std::uint32_t rgbOf(IconColour colour) {
    switch (colour) {
        case IconColour::LightGrey:
            return 0xc0c0c0;
        case IconColour::Yellow:
            return 0xffff00;
        case IconColour::Cyan:
            return 0x00ffff;
        // Black and Transparent both give 0; callers test for Transparent themselves.
        default:
            return 0x000000;
    }
}

}  // namespace kadenzo
