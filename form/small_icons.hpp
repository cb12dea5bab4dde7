#pragma once

#include <array>
#include <span>
#include <string_view>

#include "form/icon.hpp"

// The icon drawn anew for sizes below 32 pixels, where leaving out rows and columns of the 32 x 32
// pixels would cut the outline and the keys into stripes. The same calculator in the same colours:
// the outline, the yellow display and fewer, smaller keys. One letter a pixel, rows from the top:
// '.' transparent, '#' black, '-' light grey, 'y' yellow, 'c' cyan.

namespace kadenzo {

struct DrawnIcon {
    int size;
    std::span<const std::string_view> rows;
};

constexpr IconColour colourOfLetter(char letter) {
    switch (letter) {
        case '#':
            return IconColour::Black;
        case '-':
            return IconColour::LightGrey;
        case 'y':
            return IconColour::Yellow;
        case 'c':
            return IconColour::Cyan;
        default:
            return IconColour::Transparent;
    }
}

namespace detail {

// clang-format off
inline constexpr std::array<std::string_view, 16> icon16{
    "..############..",
    "..#cccccccccc#..",
    "..#c########c#..",
    "..#c#yyyyyy#c#..",
    "..#c#yyyyyy#c#..",
    "..#c########c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..############..",
};

inline constexpr std::array<std::string_view, 20> icon20{
    "...##############...",
    "...#cccccccccccc#...",
    "...#c##########c#...",
    "...#c#yyyyyyyy#c#...",
    "...#c#yyyyyyyy#c#...",
    "...#c##########c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...##############...",
};

inline constexpr std::array<std::string_view, 24> icon24{
    "....###############.....",
    "....#ccccccccccccc##....",
    "....#c###########c##....",
    "....#c#yyyyyyyyy#c##....",
    "....#c#yyyyyyyyy#c##....",
    "....#c###########c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....################....",
    ".....###############....",
};
// clang-format on

}  // namespace detail

inline constexpr std::array drawnIcons{
    DrawnIcon{16, detail::icon16},
    DrawnIcon{20, detail::icon20},
    DrawnIcon{24, detail::icon24},
};

// The drawing of that size; nullptr if there is none.
constexpr const DrawnIcon* drawnIconOf(int size) {
    for (const DrawnIcon& icon : drawnIcons) {
        if (icon.size == size) {
            return &icon;
        }
    }
    return nullptr;
}

constexpr IconColour pixelOf(const DrawnIcon& icon, int x, int y) {
    return colourOfLetter(icon.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
}

// Every drawing square, and every letter one of the colours.
constexpr bool wellDrawn(const DrawnIcon& icon) {
    if (icon.rows.size() != static_cast<std::size_t>(icon.size)) {
        return false;
    }
    for (std::string_view row : icon.rows) {
        if (row.size() != static_cast<std::size_t>(icon.size) ||
            row.find_first_not_of(".#-yc") != std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(wellDrawn(drawnIcons[0]) && wellDrawn(drawnIcons[1]) && wellDrawn(drawnIcons[2]));

}  // namespace kadenzo
